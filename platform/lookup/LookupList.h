#pragma once
// One named code list of the lookup component (objGender, objdepartment, objEmployee, ...):
// a description for a code and back, a silent match, and the pick list. It reads the
// database every time, so a code added anywhere shows at once. No widget here: the pick
// and upkeep dialogs are reached through LookupPicker, which tests replace.

#include "LookupItem.h"
#include "platform/ui/RecordCodeList.h"
#include "database/CodeLists.h"
#include "database/Recordset.h"

#include <QString>
#include <QVariant>
#include <QVector>
#include <optional>

class Database;

class LookupList final : public RecordCodeList {
public:
    // What backs a list: the shared code table, or a table of its own (database/CodeLists.h).
    using Source = CodeListSource;

    LookupList(Database& connection, QString listName, QString caption, Source source);

    const QString& listName() const { return listName_; }   // "objGender"
    const QString& caption() const override { return caption_; }   // "Gender", the dialogs' title
    Source source() const { return source_; }
    // Whether the upkeep dialog may add, edit and delete codes (not employees or companies,
    // which have windows of their own).
    bool editable() const { return source_ == Source::Codes || source_ == Source::ZipCodes || source_ == Source::Positions; }

    // The whole list, in the pick dialog with its upkeep buttons; true when a row was picked.
    bool ShowList();
    // show true: the pick dialog, filtered by startText at first; true when a row was picked.
    // show false: no dialog; true when startText is a code of the list, or else one of its
    // descriptions (letter case aside), and that row becomes the pick.
    bool ShowList(const QString& startText, bool show) override;
    // The employee forms: the list offered to the user userCode; with scopeByCompany and a
    // non-empty companyCode, only that company's employees. reserved and listMode are taken
    // as callers pass them ("" and "1" or 0) and change nothing. The list's procedure keeps to
    // the employees the user's access rows (departments, report groups) let the user see.
    bool ShowList(const QString& startText, bool show, const QString& reserved, const QVariant& listMode,
                  const QString& userCode, bool scopeByCompany = false, const QString& companyCode = QString());

    // The last pick: code and description (for employees, Name is the last name).
    QString Code() const override { return picked_.code; }
    QString Name() const { return source_ == Source::Employees ? picked_.lastname : picked_.description; }
    QString Firstname() const { return picked_.firstname; }
    QString Middlename() const { return picked_.middlename; }

    // The description of a code, or "UNKNOWN" when the list lacks it.
    QString GetItem(const QString& code) const override;
    // With column 2: the code of a description, or "UNKNOWN". Any other column reads as GetItem(text).
    QString GetItem(const QString& text, int column) const;

    // The rows, in description order, whose code or description contains filter (letter
    // case aside); the employee list scoped as ShowList scopes it.
    QVector<LookupItem> items(const QString& filter = QString(), const QString& companyCode = QString(),
                              const QString& userCode = QString()) const;
    // The descriptions of items(), in their order.
    QStringList descriptions() const override;

    // One block of the rows the pick dialog shows, in their order: those whose code or
    // description holds the search text (letter case aside), scoped as items() scopes them,
    // but for the row of code `except` (shown first on its own). The search runs in the
    // database, its text bound. The rows come in tiers, each row's in its column Rank: for a
    // code list those whose code or description begins with the text, then the others; for
    // employees those whose number begins with it, whose name (last name first) does, whose
    // first name does, then the others (database/procedures/LookupProcedures.cpp).
    Recordset page(const QString& search, const QString& companyCode, const QString& userCode, int offset, int count,
                   const QString& except = QString()) const;
    // The block that follows `row` (a row of page()'s, every column as text) in the same order.
    Recordset pageAfter(const QString& search, const QString& companyCode, const QString& userCode, const QStringList& row,
                        int count, const QString& except = QString()) const;
    // The row whose code is the search text exactly (letter case aside), scoped as items()
    // scopes them, with page()'s columns; no rows when there is none.
    Recordset exactRow(const QString& search, const QString& companyCode, const QString& userCode) const;

    // Upkeep. Each raises LookupError with a message for the user on empty input, a duplicate
    // code or description, an unknown code, or a list that cannot be edited here.
    void addItem(const QString& code, const QString& description);
    void updateItem(const QString& oldCode, const QString& code, const QString& description);
    void deleteItem(const QString& code);

private:
    std::optional<LookupItem> find(const QString& code) const;
    std::optional<LookupItem> findDescription(const QString& description) const;
    void requireEditable() const;
    LookupItem requireExisting(const QString& code) const;
    // The trimmed entry (code in upper case) when no other row holds its code or description.
    LookupItem checkedEntry(const QString& code, const QString& description, const QString& ownCode) const;
    bool pick(const QString& startText, bool allowUpkeep, const QString& companyCode = QString(),
              const QString& userCode = QString());

    Database& connection_;
    QString listName_;
    QString caption_;
    Source source_;
    LookupItem picked_;
};
