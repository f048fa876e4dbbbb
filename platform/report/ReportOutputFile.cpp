/*
 * Rename does not replace an existing file, so commit removes the target first. The part file is
 * deleted on destruction unless commit succeeded.
 */
#include "ReportOutputFile.h"

#include "ReportDefinition.h"

#include <QDir>
#include <QFile>

ReportOutputFile::ReportOutputFile(QString target) : target_(std::move(target)), part_(target_ + QStringLiteral(".part"))
{
}

ReportOutputFile::~ReportOutputFile()
{
    if (!committed_)
        QFile::remove(part_);
}

void ReportOutputFile::commit()
{
    if (QFile::exists(target_) && !QFile::remove(target_))
        throw ReportError(QStringLiteral("The file %1 could not be replaced.").arg(QDir::toNativeSeparators(target_)));
    if (!QFile::rename(part_, target_))
        throw ReportError(QStringLiteral("The file %1 could not be written.").arg(QDir::toNativeSeparators(target_)));
    committed_ = true;
}
