#include "ReportPaths.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString findUnder(const QString& base, const QStringList& parts)
{
    QDir dir(base);
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts.at(i);
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            if (!dir.cdUp())
                return QString();
            continue;
        }
        QString name;
        if (QFileInfo::exists(dir.filePath(part))) {
            name = part;
        } else {
            const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            for (const QString& e : entries) {
                if (e.compare(part, Qt::CaseInsensitive) == 0) {
                    name = e;
                    break;
                }
            }
        }
        if (name.isEmpty())
            return QString();
        const QFileInfo info(dir.filePath(name));
        if (i == parts.size() - 1)
            return info.isFile() ? info.absoluteFilePath() : QString();
        if (!info.isDir() || !dir.cd(name))
            return QString();
    }
    return QString();
}

} // namespace

QString FindFileIgnoringCase(const QString& path, const QStringList& baseFolders)
{
    QString p = path.trimmed();
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (p.isEmpty())
        return QString();
    const QStringList parts = p.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (QDir::isAbsolutePath(p))
        return findUnder(QStringLiteral("/"), parts);
    for (const QString& base : baseFolders) {
        if (base.isEmpty())
            continue;
        const QString found = findUnder(base, parts);
        if (!found.isEmpty())
            return found;
    }
    return QString();
}
