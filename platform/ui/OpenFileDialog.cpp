#include "OpenFileDialog.h"

#include "platform/ReplaceableService.h"

#include <QApplication>
#include <QFileDialog>

namespace {

class FileDialogService final : public OpenFileService {
public:
    QString choose(const QString& caption, const QString& filter) override
    {
        return QFileDialog::getOpenFileName(QApplication::activeWindow(), caption, QString(), filter);
    }
    QString chooseToSave(const QString& caption, const QString& suggestedPath, const QString& filter) override
    {
        return QFileDialog::getSaveFileName(QApplication::activeWindow(), caption, suggestedPath, filter, nullptr,
                                            QFileDialog::DontConfirmOverwrite);
    }
};

FileDialogService realService;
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
