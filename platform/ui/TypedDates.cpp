/*
 * Scans the window's enabled, non-empty date boxes and returns a refusal for the first whose date
 * is invalid, naming that box.
 */
#include "TypedDates.h"

#include "DateBox.h"

#include <QWidget>

std::optional<SaveRefusal> RefuseDateNamingNoDay(QWidget* window)
{
    for (DateBox* box : window->findChildren<DateBox*>()) {
        if (!box->isEnabled() || box->isEmpty() || box->date().isValid())
            continue;
        QString caption = box->accessibleName().trimmed();
        // Trailing colons are stripped, so a caption "Hire date:" reads "Hire date is not a valid
        // date".
        while (caption.endsWith(QLatin1Char(':')))
            caption.chop(1);
        if (caption.isEmpty())
            caption = QStringLiteral("The date");
        return SaveRefusal{QStringLiteral("%1 is not a valid date (MM/DD/YYYY).").arg(caption), MessageFlags::Exclamation,
                           {}, box};
    }
    return std::nullopt;
}
