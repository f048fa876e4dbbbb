/*
 * Wraps every event delivery so that a DatabaseError escaping a handler is told through
 * DatabaseGuard and counted as handled.
 */
#include "ProgramApplication.h"

#include "database/DatabaseError.h"
#include "platform/ui/DatabaseGuard.h"

ProgramApplication::ProgramApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool ProgramApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const DatabaseError& e) {
        DatabaseGuard::tell(e);
        return true;
    }
}
