#pragma once
// For the tests that read the program's own sources (the include rule, the colour rule): the
// source files under some folders, and a small tree written in a temporary folder to show a
// rule what it must find.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

// The program's source folders, bottom up (tests/, bench/ and tools/ are not the program).
inline const QStringList& ProgramFolders()
{
    static const QStringList folders = {"database", "platform", "startup",   "employee",  "history", "timepay",
                                        "positions", "reports", "appraisal", "mainwindow", "app"};
    return folders;
}

// Every .h and .cpp below the folders, relative to root.
inline QStringList SourceFiles(const QString& root, const QStringList& folders)
{
    const QDir dir(root);
    QStringList files;
    for (const QString& folder : folders) {
        QDirIterator it(dir.filePath(folder), {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << dir.relativeFilePath(it.next());
    }
    return files;
}

inline void WriteSourceFile(const QTemporaryDir& dir, const QString& path, const QByteArray& text)
{
    QDir(dir.path()).mkpath(QFileInfo(path).path());
    QFile f(dir.filePath(path));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}
