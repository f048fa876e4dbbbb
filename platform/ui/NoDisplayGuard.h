#pragma once
// Qt ends a program whose window system cannot be reached (no display on a headless machine,
// a display that refuses the connection) with an abort and a message about reinstalling.
// While a NoDisplayGuard lives, that ending says instead what is missing and what works
// without a display, and the program exits with NoDisplayExitCode.

inline constexpr int NoDisplayExitCode = 3;

class NoDisplayGuard {
public:
    NoDisplayGuard();
    ~NoDisplayGuard();
    NoDisplayGuard(const NoDisplayGuard&) = delete;
    NoDisplayGuard& operator=(const NoDisplayGuard&) = delete;
};
