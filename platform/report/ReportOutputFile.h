#pragma once
// A file a report writes whole or not at all (a PDF, a workbook). The writer writes
// partPath(), a file beside the one asked for; commit() then puts it in that one's place.
// Dropped without commit() (the writing failed, or the clerk cancelled it) the part goes, and
// a file the clerk chose to replace stays as it was: no half-written file is left looking whole.

#include <QString>

class ReportOutputFile {
public:
    explicit ReportOutputFile(QString target);
    ~ReportOutputFile();
    ReportOutputFile(const ReportOutputFile&) = delete;
    ReportOutputFile& operator=(const ReportOutputFile&) = delete;

    const QString& partPath() const { return part_; }
    // Raises ReportError naming the file when it cannot take the target's place.
    void commit();

private:
    QString target_;
    QString part_;
    bool committed_ = false;
};
