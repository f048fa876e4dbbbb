#pragma once
// The sample's dice: whole numbers, chances, picks and dates from one seeded generator, so the
// same seed always draws the same sample.

#include <QDate>
#include <QList>
#include <QRandomGenerator>
#include <QString>

class Dice {
public:
    explicit Dice(quint32 seed) : rng_(seed) {}
    int between(int low, int high) { return low + int(rng_.bounded(quint32(high - low + 1))); }
    bool chance(int percent) { return between(1, 100) <= percent; }
    template <class T> const T& pick(const QList<T>& list) { return list.at(between(0, int(list.size()) - 1)); }
    QDate dateBetween(const QDate& from, const QDate& to)
    {
        return to <= from ? from : from.addDays(between(0, int(from.daysTo(to))));
    }
    QString digits(int n)
    {
        QString s;
        for (int i = 0; i < n; ++i)
            s += QChar(u'0' + between(0, 9));
        return s;
    }

private:
    QRandomGenerator rng_;
};
