#pragma once
// The one file dialog every window uses: a caption and a filter ("JPEG Files (*.jpg)"),
// the full path of the file chosen, or "" when the dialog was cancelled; to open a file, or
// to name one to write (starting at a suggested path). Like ShowMessage it is one replaceable
// call, so records can ask for a file without a widget and tests answer it
// (tests/support/ScriptedFileDialog.h). Whether a file to write may replace one that exists
// is the caller's question, asked once after the dialog (the dialog itself does not ask).

#include <QString>

class OpenFileService {
public:
    virtual ~OpenFileService() = default;
    virtual QString choose(const QString& caption, const QString& filter) = 0;
    virtual QString chooseToSave(const QString& caption, const QString& suggestedPath, const QString& filter) = 0;
};

QString ChooseFileToOpen(const QString& caption, const QString& filter);
QString ChooseFileToSave(const QString& caption, const QString& suggestedPath, const QString& filter);

// Replaces the service (nullptr restores the real dialog); returns the one replaced.
OpenFileService* SetOpenFileService(OpenFileService* service);
