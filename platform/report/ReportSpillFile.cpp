#include "ReportSpillFile.h"

ReportSpillFile::ReportSpillFile()
{
    usable_ = file_.open();
}

qint64 ReportSpillFile::append(const std::function<bool(QIODevice&)>& write)
{
    if (!usable_)
        return -1;
    // A read since the last record has moved the file away from its end.
    if ((file_.pos() != end_ && !file_.seek(end_)) || !write(file_)) {
        usable_ = false;
        return -1;
    }
    const qint64 at = end_;
    end_ = file_.pos();
    return at;
}

QIODevice* ReportSpillFile::at(qint64 offset)
{
    return file_.seek(offset) ? &file_ : nullptr;
}
