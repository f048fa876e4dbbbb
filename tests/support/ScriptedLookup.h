#pragma once
// The scripted pick list: a test queues, per list, the code the "user" picks (or a cancel);
// while it lives it stands in for the pick dialog. A pick of a code the offered rows lack
// (say, an employee of another company) answers "cancelled" and is reported by problems(),
// as is a pick list shown with nothing queued for it.

#include "platform/lookup/LookupPicker.h"

#include <QHash>
#include <QList>
#include <QStringList>

class ScriptedLookup final : public LookupPicker {
public:
    ScriptedLookup() { previous_ = SetLookupPicker(this); }
    ~ScriptedLookup() override { SetLookupPicker(previous_); }

    // The next pick of listName ("objGender") chooses code.
    ScriptedLookup& pick(const QString& listName, const QString& code);
    // The next pick of listName is given up.
    ScriptedLookup& cancel(const QString& listName);

    std::optional<QString> pick(const LookupPickRequest& request) override;

    // Every pick list shown so far, as "listName|startText".
    const QStringList& shown() const { return shown_; }
    // The codes offered by the last pick list shown.
    const QStringList& lastOffered() const { return lastOffered_; }
    QStringList problems() const;

private:
    QHash<QString, QList<std::optional<QString>>> script_;   // by upper-cased list name
    QStringList shown_;
    QStringList lastOffered_;
    QStringList mismatches_;
    LookupPicker* previous_ = nullptr;
};
