#pragma once
// The one file-open dialog every window uses: a caption and a filter ("JPEG Files (*.jpg)"),
// the full path of the file chosen, or "" when the dialog was cancelled. Like ShowMessage
// it is one replaceable call, so records can ask for a file without a widget and tests
// answer it (tests/support/ScriptedFileDialog.h).

#include <QString>

class OpenFileService {
public:
    virtual ~OpenFileService() = default;
    virtual QString choose(const QString& caption, const QString& filter) = 0;
};

QString ChooseFileToOpen(const QString& caption, const QString& filter);

// Replaces the service (nullptr restores the real dialog); returns the one replaced.
OpenFileService* SetOpenFileService(OpenFileService* service);
