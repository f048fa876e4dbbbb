/*
 * A box is marked when the clerk edits it. When the focus leaves a marked box, the mark is cleared
 * and the look-up runs.
 */
#include "TypedCode.h"

#include "EntryKeys.h"

#include <QLineEdit>
#include <QPointer>

namespace TypedCode {

void lookUpOnLeaving(QLineEdit* box, std::function<void()> lookUp)
{
    static const char* const typed = "typedCodeNotLookedUp";
    QObject::connect(box, &QLineEdit::textEdited, box, [box] { box->setProperty(typed, true); });
    // Once the box is destroyed, the pointer reads null and the look-up is skipped.
    QPointer<QLineEdit> guarded(box);
    EntryKeys::onFocusLeft(box, [guarded, lookUp = std::move(lookUp)] {
        if (!guarded || !guarded->property(typed).toBool())
            return;
        guarded->setProperty(typed, false);
        lookUp();
    });
}

} // namespace TypedCode
