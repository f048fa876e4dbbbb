/*
 * Runs database work and turns a DatabaseError into a critical message box. The box's text puts
 * the caller's description of what failed before the error. Its title falls back to the nearest
 * window with a title, or else to the program's name.
 */
#include "DatabaseGuard.h"

#include "ShowMessage.h"
#include "database/DatabaseError.h"

#include <QApplication>
#include <QWidget>

namespace DatabaseGuard {

// Only DatabaseError is caught here, and any other exception goes on to the caller.
bool run(const std::function<void()>& action, const QString& failed, const QString& title)
{
    try {
        action();
        return true;
    } catch (const DatabaseError& e) {
        tell(e, failed, title);
        return false;
    }
}

QString text(const DatabaseError& error, const QString& failed)
{
    // With an empty description the error's own text shows alone; otherwise it follows the
    // description and a colon.
    return failed.isEmpty() ? DatabaseFailureText(error) : failed + QStringLiteral(": ") + DatabaseFailureText(error, false);
}

void tell(const DatabaseError& error, const QString& failed, const QString& title)
{
    const QString shown = text(error, failed);
    ShowMessage(shown, MessageFlags::Critical, title.isEmpty() ? windowTitle() : title);
}

QString listUnread(const QString& caption)
{
    return QStringLiteral("The %1 list could not be read").arg(caption);
}

QString windowTitle()
{
    // A window in the main window's area has its title on its own widget, not on the main window.
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (!w->windowTitle().isEmpty())
            return w->windowTitle();
    if (const QWidget* active = QApplication::activeWindow(); active && !active->windowTitle().isEmpty())
        return active->windowTitle();
    return QApplication::applicationDisplayName();
}

} // namespace DatabaseGuard
