#pragma once
// The save cycle of a form that edits one record (or one set of rows): the checks, the
// question, the write, and what the user is told at each step. Every such form runs this one
// cycle and says, in a table, only what is its own: its checks, its question and messages,
// how a failure reads, the box a refusal puts the focus on and what follows a save.
//
//   check (a refusal is told and focuses its box; everything typed stays)
//   -> beforeQuestion (false stops quietly)
//   -> question (none when empty; with askFirst it comes before the check)
//   -> write (a DatabaseError is told; the form stays as it was, unsaved)
//   -> the saved message (none when empty) -> afterSave (a DatabaseError in what follows the
//      save is told as such: the save stands)
//
// The unsaved-edits question before a close is the other half of the shape (MayDropEdits).

#include "ShowMessage.h"

#include <QString>
#include <functional>
#include <optional>

class DatabaseError;
class QWidget;

// A check that refused the save: what the user is told and the box to go back to.
struct SaveRefusal {
    QString message{};
    int flags = MessageFlags::Exclamation;
    QString title{};           // empty: the cycle's title
    QWidget* focus = nullptr;  // the box to go back to, its tab brought forward (left alone when disabled)
    std::function<void()> then{};   // after the message, for a form that finds its box itself
};

struct SaveCycle {
    QString title{};
    // The checks before anything is written; the first refusal, or none. A DatabaseError it
    // raises is told as checkFailure (or failure) says.
    std::function<std::optional<SaveRefusal>()> check{};
    // The question, asked after the check (before it with askFirst); an empty text asks nothing.
    // A DatabaseError it raises (a count the question names) is told as a failed save.
    std::function<QString()> question{};
    int questionFlags = MessageFlags::YesNo | MessageFlags::Question;
    QString questionTitle{};      // empty: the title
    bool askFirst = false;
    // Between the check and the question (a pick the question is about); false stops the
    // cycle without a word, as a question answered No does.
    std::function<bool()> beforeQuestion{};
    // Writes the record. A DatabaseError is told as failure says; a SaveRefusal it throws (the
    // record is no longer on file, nothing written) is told as a refused check is.
    std::function<void()> write{};
    // How a failure reads; empty: the reason alone (DatabaseFailureText).
    std::function<QString(const DatabaseError&)> failure{};
    std::function<QString(const DatabaseError&)> checkFailure{};
    QString failureTitle{};       // empty: the title
    std::function<void()> beforeFailureMessage{};   // a failed save: what the window shows again first
    QString saved{};              // the message after a save; empty: none
    int savedFlags = MessageFlags::Information;
    QString savedTitle{};         // empty: the title
    // What follows a save: before the saved message is shown, and after it. A DatabaseError
    // either raises is told after savedThough, so the clerk reads that the save stands.
    std::function<void()> beforeSavedMessage{};
    std::function<void()> afterSave{};
    QString savedThough = QStringLiteral("The changes were saved, but the window could not go on after the save.");

    // A question that is always the same text.
    static std::function<QString()> ask(const QString& text);
    // A failure told as the window's sentence, a blank line, then the reason (DatabaseFailureText).
    static std::function<QString(const DatabaseError&)> failureSaying(const QString& sentence);
};

enum class SaveOutcome { Saved, Refused, NotConfirmed, Failed };

SaveOutcome RunSaveCycle(const SaveCycle& cycle);

// Whether a form holding unsaved edits may drop them: none held, or the user answered Yes
// (No is the question's default button).
bool MayDropEdits(bool unsaved, const QString& question, int flags, const QString& title);

// The question a window asks before Close or Esc drops what was typed and not saved.
inline const QString DropEditsQuestion = QStringLiteral("File has not been saved. Do you wish to exit?");

// The question a window asks before a command that keeps it open (Add, New, Clear, another row,
// another employee) empties or replaces an entry holding what was typed and not saved.
inline const QString IgnoreEditsQuestion = QStringLiteral("File has not been saved. Do you wish to ignore the changes?");
// MayDropEdits with that question (Yes and No, No its default).
bool MayIgnoreEdits(bool unsaved, const QString& title);

class QCloseEvent;
// A window's close event while it may hold edits not saved: the question (Yes and No, under the
// window's title); any answer but Yes ignores the event, and the window stays as it was. True
// when the window may close.
bool MayCloseDroppingEdits(QCloseEvent* event, bool unsaved, const QString& title);
