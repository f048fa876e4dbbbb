#include "PasswordInput.h"

#include <QByteArray>

#include <csignal>
#include <termios.h>
#include <unistd.h>

namespace {

// The terminal as it was, for a signal that ends the program while echo is off.
int quietTerminal = -1;
termios savedSettings{};

void restoreAndEnd(int signal)
{
    ::tcsetattr(quietTerminal, TCSANOW, &savedSettings);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n <= 0)
            return;
        done += n;
    }
}

// Byte by byte, so nothing after the line is taken from the input.
QByteArray readLine(int fd)
{
    QByteArray line;
    char c = 0;
    while (::read(fd, &c, 1) == 1 && c != '\n')
        line += c;
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

} // namespace

QString ReadPasswordLine(int input, int promptTo, const QString& prompt)
{
    termios saved{};
    const bool terminal = ::isatty(input) && ::tcgetattr(input, &saved) == 0;
    if (!terminal) {
        QByteArray line = readLine(input);
        const QString password = QString::fromUtf8(line);
        line.fill(' ');
        return password;
    }
    writeAll(promptTo, prompt.toUtf8());
    termios quiet = saved;
    quiet.c_lflag &= ~tcflag_t(ECHO);
    quiet.c_lflag |= ECHONL;   // the Enter that ends the line still moves to the next one
    quietTerminal = input;
    savedSettings = saved;
    const auto previousInt = std::signal(SIGINT, restoreAndEnd);
    const auto previousTerm = std::signal(SIGTERM, restoreAndEnd);
    const auto previousHup = std::signal(SIGHUP, restoreAndEnd);
    ::tcsetattr(input, TCSAFLUSH, &quiet);
    QByteArray line = readLine(input);
    ::tcsetattr(input, TCSANOW, &saved);
    std::signal(SIGINT, previousInt);
    std::signal(SIGTERM, previousTerm);
    std::signal(SIGHUP, previousHup);
    quietTerminal = -1;
    const QString password = QString::fromUtf8(line);
    line.fill(' ');
    return password;
}
