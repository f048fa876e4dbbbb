/*
 * Holds the picker that code lists ask. By default this is DialogPicker, which runs the modal pick
 * dialog over the active window and gives a code only when the dialog is accepted. SetLookupPicker
 * swaps it through ReplaceableService.
 */
#include "LookupPicker.h"

#include "frmLookupList.h"

#include "platform/ReplaceableService.h"

#include <QApplication>

namespace {

class DialogPicker final : public LookupPicker {
public:
    std::optional<QString> pick(const LookupPickRequest& request) override
    {
        frmLookupList dialog(request, QApplication::activeWindow());
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.pickedCode();
    }
};

// Defined before picker, so it is already constructed when picker takes it.
DialogPicker dialogPicker;
ReplaceableService<LookupPicker> picker(dialogPicker);

} // namespace

LookupPicker* SetLookupPicker(LookupPicker* replacement)
{
    return picker.replace(replacement);
}

LookupPicker& CurrentLookupPicker()
{
    return picker.current();
}
