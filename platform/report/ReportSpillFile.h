#pragma once
// A temporary file that records are appended to and read back by their offset: where a long
// report keeps what it need not hold in memory. Only appended to, so an offset stays true for
// every holder sharing the file. Once the file refuses a record (it could not be made, or the
// disk is full) it takes no more: what was written stays readable, and the holder keeps that
// record and every later one in memory. Each holder writes and reads its own record format.

#include <QTemporaryFile>

#include <functional>

class ReportSpillFile {
public:
    ReportSpillFile();

    // Writes one record at the end of the file through `write`, which says whether the file took
    // all of it. The record's offset, or -1 when the file refused it or an earlier one.
    qint64 append(const std::function<bool(QIODevice&)>& write);
    // The file placed at `offset`, to read one record from; nullptr when it cannot be placed there.
    QIODevice* at(qint64 offset);

private:
    QTemporaryFile file_;
    qint64 end_ = 0;
    bool usable_ = false;
};
