#include "LookupPicker.h"

#include "frmLookupList.h"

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

DialogPicker dialogPicker;
LookupPicker* current = &dialogPicker;

} // namespace

LookupPicker* SetLookupPicker(LookupPicker* picker)
{
    LookupPicker* previous = current;
    current = picker ? picker : &dialogPicker;
    return previous == &dialogPicker ? nullptr : previous;
}

LookupPicker& CurrentLookupPicker()
{
    return *current;
}
