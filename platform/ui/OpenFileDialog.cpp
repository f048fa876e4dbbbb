/*
 * Routes both file choices through a ReplaceableService that starts on the real dialog, parented
 * to whichever window is active at the call. SetOpenFileService swaps in another implementation
 * and hands back the one it replaced.
 */
#include "OpenFileDialog.h"

#include "FileDialogs.h"
#include "platform/ReplaceableService.h"

#include <QApplication>

namespace {

class FileDialogService final : public OpenFileService {
public:
    QString choose(const QString& caption, const QString& filter) override
    {
        // An empty QString is passed as the starting path when opening, leaving the start to
        // AskOpenFileName.
        return AskOpenFileName(QApplication::activeWindow(), caption, QString(), filter);
    }
    QString chooseToSave(const QString& caption, const QString& suggestedPath, const QString& filter) override
    {
        return AskSaveFileName(QApplication::activeWindow(), caption, suggestedPath, filter);
    }
};

FileDialogService realService;
// Defined after realService in the same file, so the real service is constructed before this takes
// it.
ReplaceableService<OpenFileService> service(realService);

} // namespace

QString ChooseFileToOpen(const QString& caption, const QString& filter)
{
    return service.current().choose(caption, filter);
}

QString ChooseFileToSave(const QString& caption, const QString& suggestedPath, const QString& filter)
{
    return service.current().chooseToSave(caption, suggestedPath, filter);
}

OpenFileService* SetOpenFileService(OpenFileService* replacement)
{
    return service.replace(replacement);
}
