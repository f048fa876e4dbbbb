#include "ReportDefinitionCache.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// What tells a file changed without reading it: its size and times (milliseconds since the
// epoch). A file is kept only once its last change is two seconds old (recent()), so a change
// within one tick of the clock is told as well.
struct FileStamp {
    QString path;
    bool exists = false;
    qint64 size = 0;
    qint64 modified = 0;
    qint64 changed = 0;

    static FileStamp of(const QString& path)
    {
#ifdef Q_OS_UNIX
        // Asked of the system directly: the times stay as it keeps them, where QFileInfo would
        // turn each into a local date and time, reading the time zone again every time (more
        // than the rest of the check together).
        struct stat st {};
        if (::stat(QFile::encodeName(path).constData(), &st) != 0)
            return {path};
        const auto ms = [](const timespec& t) { return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000; };
        return {path, true, qint64(st.st_size), ms(st.st_mtim), ms(st.st_ctim)};
#else
        const QFileInfo info(path);
        return {path, info.exists(), info.size(), info.lastModified().toMSecsSinceEpoch(),
                info.metadataChangeTime().toMSecsSinceEpoch()};
#endif
    }
    bool operator==(const FileStamp&) const = default;
};

struct Kept {
    ReportDefinition definition;
    // The folder the definition is in (a shared file put beside it later changes the folder)
    // and the files read.
    FileStamp folder;
    QVector<FileStamp> files;
};

QMutex keptLock;
QHash<QString, Kept>& kept()
{
    static QHash<QString, Kept> byPath;
    return byPath;
}

bool unchanged(const Kept& k)
{
    if (!(FileStamp::of(k.folder.path) == k.folder))
        return false;
    for (const FileStamp& s : k.files) {
        if (!(FileStamp::of(s.path) == s))
            return false;
    }
    return true;
}

// Whether a file read changed in the last moments.
bool recent(const QVector<FileStamp>& files)
{
    const qint64 settled = QDateTime::currentMSecsSinceEpoch() - 2000;
    for (const FileStamp& s : files) {
        if (s.modified > settled)
            return true;
    }
    return false;
}

} // namespace

ReportDefinition ReportDefinitionCache::load(const QString& path)
{
    const QString key = QFileInfo(path).absoluteFilePath();
    {
        QMutexLocker lock(&keptLock);
        const auto found = kept().constFind(key);
        if (found != kept().cend() && unchanged(*found))
            return found->definition;
    }
    QStringList read;
    ReportDefinition definition = ReportDefinition::load(path, &read);
    QVector<FileStamp> files;
    for (const QString& f : read)
        files << FileStamp::of(f);
    // A file changed in the last moments may still be being written, or changed between its
    // reading and its stamp: not kept, so the next opening reads it again.
    if (!recent(files)) {
        QMutexLocker lock(&keptLock);
        kept().insert(key, Kept{definition, FileStamp::of(QFileInfo(path).absolutePath()), std::move(files)});
    }
    return definition;
}
