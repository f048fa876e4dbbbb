#pragma once
// The scripted file dialog: while it lives it stands in for ChooseFileToOpen and
// ChooseFileToSave and answers both with the paths queued, in order ("" is a cancelled
// dialog); it records the caption and filter of every dialog asked for, and the path a
// dialog to save started at.

#include "platform/ui/OpenFileDialog.h"

#include <QStringList>

class ScriptedFileDialog final : public OpenFileService {
public:
    ScriptedFileDialog() { previous_ = SetOpenFileService(this); }
    ~ScriptedFileDialog() override { SetOpenFileService(previous_); }

    ScriptedFileDialog& answer(const QString& path)
    {
        answers_ << path;
        return *this;
    }
    QString choose(const QString& caption, const QString& filter) override
    {
        asked << caption + QLatin1Char('|') + filter;
        return answers_.isEmpty() ? QString() : answers_.takeFirst();
    }

    QString chooseToSave(const QString& caption, const QString& suggestedPath, const QString& filter) override
    {
        suggested << suggestedPath;
        return choose(caption, filter);
    }

    QStringList asked;
    QStringList suggested;   // where each dialog to save started

private:
    QStringList answers_;
    OpenFileService* previous_ = nullptr;
};
