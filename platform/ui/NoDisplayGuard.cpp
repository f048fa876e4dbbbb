/*
 * Installs a Qt message handler for the guard's lifetime. Non-fatal messages go to the handler it
 * displaced, and a fatal one becomes a plain explanation on stderr and an exit. The destructor
 * puts the displaced handler back.
 */
#include "NoDisplayGuard.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler previousHandler = nullptr;

void explainMissingDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        if (previousHandler)
            previousHandler(type, context, message);
        return;
    }
    std::fprintf(stderr,
                 "The personnel program needs a display for its windows, and none could be reached.\n"
                 "Start it in a desktop session (or with ssh -X); DISPLAY or WAYLAND_DISPLAY names the display.\n"
                 "Without a display, users can still be set up: personnel --database URL --create-user CODE ...\n");
    std::fflush(stderr);
    // Returning from the handler would let Qt abort. _Exit ends the process at once, without
    // atexit handlers, so the exit code is the guard's.
    std::_Exit(NoDisplayExitCode);
}

} // namespace

NoDisplayGuard::NoDisplayGuard()
{
    previousHandler = qInstallMessageHandler(explainMissingDisplay);
}

NoDisplayGuard::~NoDisplayGuard()
{
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
}
