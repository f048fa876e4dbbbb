#pragma once
// The scripted message box: a test lists the boxes it expects (prompt, flags, title) and
// the answer to each; while it lives it stands in for ShowMessage. A box that was not
// expected, or one that differs from the next expected, fails the test; so does an
// expected box that never came (checked by done()). So does a box whose prompt holds the
// database driver's own text (DriverText.h): that belongs in its Details part.

#include "platform/ui/ShowMessage.h"

#include <QList>
#include <QString>
#include <QStringList>

class ScriptedMessages final : public MessageService {
public:
    ScriptedMessages() { previous_ = SetMessageService(this); }
    ~ScriptedMessages() override { SetMessageService(previous_); }

    ScriptedMessages& expect(const QString& prompt, int flags, const QString& title, int answer = MessageResult::OK)
    {
        script_.push_back({prompt, flags, title, answer, false});
        return *this;
    }

    // The same for a box whose prompt begins with `start` (the rest is a database's own words).
    ScriptedMessages& expectStartingWith(const QString& start, int flags, const QString& title,
                                         int answer = MessageResult::OK)
    {
        script_.push_back({start, flags, title, answer, true});
        return *this;
    }

    // A save refused (the box begins with `refusal`), then the question on leaving the window with
    // its input unsaved, No its default, answered Yes: the window closes on the row on file.
    ScriptedMessages& expectRefusalThenExit(const QString& refusal, const QString& title)
    {
        return expectStartingWith(refusal, MessageFlags::Critical, title)
            .expect(QStringLiteral("File has not been saved. Do you wish to exit?"),
                    MessageFlags::YesNo | MessageFlags::DefaultButton2, title, MessageResult::Yes);
    }

    int show(const QString& prompt, int flags, const QString& title) override;
    int showWithDetails(const QString& prompt, int flags, const QString& title, const QString& details) override
    {
        details_ << details;
        return show(prompt, flags, title);
    }
    // The Details part of every box that had one, in order.
    const QStringList& details() const { return details_; }

    // Every box shown so far, as "title|flags|prompt".
    const QStringList& shown() const { return shown_; }
    // Differences found so far; empty when every box matched and none is still expected.
    QStringList problems() const;
    bool done() const { return problems().isEmpty(); }

private:
    struct Expected { QString prompt; int flags; QString title; int answer; bool prefix = false; };
    QList<Expected> script_;
    QStringList shown_;
    QStringList details_;
    QStringList mismatches_;
    MessageService* previous_ = nullptr;
};
