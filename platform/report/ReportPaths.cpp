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

// The file the path names as written. The walk above takes an exact part first, so it finds
// the same file; asking once spares a look at every folder on the way, which is most of the
// time a small report takes to open. Paths stepping through "." or ".." are left to the walk,
// which reads them by their letters, as the system does, rather than through links.
QString findExactly(const QString& base, const QStringList& parts)
{
    if (parts.contains(QLatin1String(".")) || parts.contains(QLatin1String("..")))
        return QString();
    const QFileInfo info(QDir(base).filePath(parts.join(QLatin1Char('/'))));
    return info.isFile() ? info.absoluteFilePath() : QString();
}

QString find(const QString& base, const QStringList& parts)
{
    const QString exact = findExactly(base, parts);
    return exact.isEmpty() ? findUnder(base, parts) : exact;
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
        return find(QStringLiteral("/"), parts);
    for (const QString& base : baseFolders) {
        if (base.isEmpty())
            continue;
        const QString found = find(base, parts);
        if (!found.isEmpty())
            return found;
    }
    return QString();
}
