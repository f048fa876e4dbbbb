#pragma once
// The one message box service every window uses: a prompt, the window system's button
// and icon flags (added together), a title; it gives back the button pressed.
// Tests replace the service with a scripted one (tests/support/ScriptedMessages.h).

#include <QString>

namespace MessageFlags {
constexpr int OKOnly = 0;
constexpr int OKCancel = 1;
constexpr int AbortRetryIgnore = 2;
constexpr int YesNoCancel = 3;
constexpr int YesNo = 4;
constexpr int RetryCancel = 5;
constexpr int Critical = 16;
constexpr int Question = 32;
constexpr int Exclamation = 48;
constexpr int Information = 64;
// Enter's button, counted as the window system counts them: the first unless one of these is added.
constexpr int DefaultButton2 = 256;
constexpr int DefaultButton3 = 512;
} // namespace MessageFlags

namespace MessageResult {
constexpr int OK = 1;
constexpr int Cancel = 2;
constexpr int Abort = 3;
constexpr int Retry = 4;
constexpr int Ignore = 5;
constexpr int Yes = 6;
constexpr int No = 7;
} // namespace MessageResult

class MessageService {
public:
    virtual ~MessageService() = default;
    virtual int show(const QString& prompt, int flags, const QString& title) = 0;
    // The same box with a Details part the user may open: what the database driver or the
    // system said of a failure the prompt tells in the program's words. A service without a
    // place for it shows the prompt alone.
    virtual int showWithDetails(const QString& prompt, int flags, const QString& title, const QString& details)
    {
        static_cast<void>(details);
        return show(prompt, flags, title);
    }
};

// Shows the message box and returns the button pressed (MessageResult).
int ShowMessage(const QString& prompt, int flags, const QString& title);

// A question whose Yes drops or deletes the clerk's work ("File has not been saved. Do you wish
// to exit?", "Are you sure you want to delete all the records?"): No is its default button, so an
// Enter typed ahead, or meant for the window, keeps the work. True when the answer is Yes.
bool AskBeforeLosingWork(const QString& prompt, int flags, const QString& title);

class DatabaseError;
// A database failure as the user reads it: why it failed, without the program's own step or
// procedure name ("begin transaction", "sp_SaveEmployeeIdentification"), which goes to the
// log with the rest of the failure instead.
// A sentence of its own begins with a capital; otherwise the text goes on the window's own
// words ("The employee could not be saved: the connection ... was lost").
// The driver's or the system's own text goes to the Details part of the next box whose prompt
// holds these words (TellDetailsWith), never into the prompt.
QString DatabaseFailureText(const DatabaseError& error, bool ownSentence = true);

// Keeps `details` (what the driver or the system said: its messages, a file's path) for the next
// box whose prompt holds `words`, the failure as the program tells it: that box shows them in
// its Details part. Only the last few failures' details are kept for a box to come.
void TellDetailsWith(const QString& words, const QString& details);

// Replaces the service (nullptr restores the real message box). Returns the one it replaced
// (nullptr for the real one), so handing that back restores it.
MessageService* SetMessageService(MessageService* service);
