#pragma once
// The program's file dialogs (open and save). They list a folder by the files' names alone:
// Qt's own dialog and icon provider would open every file of the folder shown to guess its
// type from its contents, and when that folder holds the SQLite database, closing such a read
// drops the locks SQLite holds on the database, its -wal and -shm files for this process, so
// another program can take them for unused and delete them while this one still writes.

#include <QString>

class QWidget;

// The path chosen, or "" when the dialog was cancelled.
QString AskOpenFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter);
QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& suggested, const QString& filter);
