#pragma once
// What a clerk's key, click or opening of a window sets going, run so that a database failure
// in it never leaves the event handler (out of which it would end the program): the failure is
// told in a message box in the clerk's words (what could not be done, and why: "The Department
// list could not be read: the connection to the database server was lost; it is opened again
// at the next try"; never the program's step or procedure name, which goes to the log), and
// the window, what was typed into it and every other window stay as they were.
//
// The shared shapes run their handlers through it (EntryKeys' keys, the code boxes' lookups
// and pick lists, the catalogue's opening of a window); the application object tells a failure
// that still reaches it the same way (TellEscapedFailure), as a last resort.

#include <QString>

#include <functional>

class DatabaseError;
class QWidget;

namespace DatabaseGuard {

// Runs `action`. A DatabaseError it raises is told (Tell) and false is returned.
bool run(const std::function<void()>& action, const QString& failed = QString(), const QString& title = QString());

// Tells a failure: "<failed>: <why>", or the reason alone when `failed` is empty; titled
// `title`, else the title of the window the clerk works in.
void tell(const DatabaseError& error, const QString& failed = QString(), const QString& title = QString());

// The text tell() shows.
QString text(const DatabaseError& error, const QString& failed = QString());

// "The <caption> list could not be read": a code list's lookup or pick list that failed.
QString listUnread(const QString& caption);

// The title of the window the clerk works in (the one holding the focus, else the active one).
QString windowTitle();

} // namespace DatabaseGuard
