#pragma once
// Reading a password for a command-line set-up (--create-user). From a terminal the person is
// asked for it and the terminal does not show what they type; from a pipe or a file the line
// is read as it comes, with nothing written, so scripts see no change.

#include <QString>

// One line from the file descriptor `input` (without its line end). When `input` is a
// terminal, `prompt` is written to the descriptor `promptTo` first, echo is off while the
// line is typed and back on afterwards, also when Ctrl+C or a termination signal ends the
// program meanwhile (the line end itself still shows).
QString ReadPasswordLine(int input, int promptTo, const QString& prompt);
