#include "ReportOutline.h"

void ReportOutline::append(int level, const QString& label, int page)
{
    labels_ += label.toUtf8();
    ends_ << qint32(labels_.size());
    pages_ << page;
    levels_ << qint16(level);
}

QString ReportOutline::label(int i) const
{
    const qint32 start = i == 0 ? 0 : ends_[i - 1];
    return QString::fromUtf8(labels_.constData() + start, ends_[i] - start);
}
