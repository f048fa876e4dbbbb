#pragma once
// What a record's code field asks of its code list: a code's description, a pick (the list
// shown, the code picked) and the descriptions the list holds, so a box can keep room for them.
// The lookup lists (platform/lookup, above the window helpers) give it; the shapes here know
// only this.

#include <QString>
#include <QStringList>

class RecordCodeList {
public:
    // "Gender": the pick dialog's title, and the list named in a message that it cannot be read.
    virtual const QString& caption() const = 0;
    // The description of a code, or "UNKNOWN" when the list lacks it.
    virtual QString GetItem(const QString& code) const = 0;
    // show true: the pick dialog, filtered by startText at first; true when a row was picked.
    // show false: no dialog; true when startText is a code or a description of the list.
    virtual bool ShowList(const QString& startText, bool show) = 0;
    // The code of the last pick.
    virtual QString Code() const = 0;
    // Every description, in the list's order.
    virtual QStringList descriptions() const = 0;

protected:
    ~RecordCodeList() = default;
};
