#pragma once
// The median of a bench's rounds: the middle value, or the mean of the two middle ones for an
// even count.

#include <QList>

#include <algorithm>

template <typename T>
double Median(QList<T> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 ? double(values.at(middle)) : (double(values.at(middle - 1)) + double(values.at(middle))) / 2;
}
