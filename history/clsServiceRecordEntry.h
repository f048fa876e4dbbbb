#pragma once
// What the service record entry window knows without its widgets: the public properties the
// list window sets, the boxes in their tab order with the descriptions beside the code boxes,
// the rules that tie boxes together (an end date empties and locks the end status; the free
// remarks box shows only for the service remarks "OTHERS"), the checks before a save, the
// save itself (replacing the listed row when its start date or salary was changed) and the
// unsaved-changes flag, which only a save that succeeded clears.

#include "employee/ServiceRecordRow.h"
#include "platform/ui/FormRecord.h"

#include <QHash>
#include <QStringList>
#include <QVariant>
#include <optional>

class Database;

class clsServiceRecordEntry {
public:
    // The boxes in tab order; Remarks is the free remarks box that lies over the remarks
    // description (no tab place of its own).
    enum Box {
        Empnum, DateStart, DateEnd, EndStatus, PositionCode, CompanyCode, Department, EmpTypeCode, Salary,
        SalCycleCode, Allowance, AllowCycleCode, RemarksCode, MonthRate, Longevity, HazardPay, Masteral, PERA,
        Subsistence, AddCom, Laundry, Remarks, BoxCount
    };

    clsServiceRecordEntry(Database& db, ListOf lists);

    // The boxes as fields, by name ("DateStart", "PositionCode", ...: the enumerators' names),
    // as a refusal names the box it refused; BoxCount for a name that is no box's.
    static QString FieldName(Box b);
    static Box BoxNamed(const QString& field);

    // The public properties (ServiceRecordEmpnum, ..., Department, Remarks, ActionMade): set by
    // the list window before the load, read only by it.
    static const QStringList& PropertyNames();
    QVariant Property(const QString& name) const { return properties_.value(name); }
    void SetProperty(const QString& name, const QVariant& value);
    // The listed row the window was opened on (employee, start date, salary as listed; and the
    // row as the list gave it, which a save checks is still on file as it was); empty for a
    // new row.
    void SetOriginalKey(const QStringList& key, const LoadedRow& loaded = {})
    {
        originalKey_ = rowToShow_ = key;
        loaded_ = key.isEmpty() ? LoadedRow() : loaded;
    }
    // The key of the row the list shows after the entry (employee, start date, salary): the
    // row written, the row on file a refusal named, else the row the entry was opened on.
    const QStringList& rowToShow() const { return rowToShow_; }

    // The descriptions beside the code boxes, by the code's property, as the list showed them.
    void SetDescriptions(const QHash<QString, QString>& descriptions) { listedDescriptions_ = descriptions; }

    // Fills the boxes from the properties: a code as its property holds it (never looked up
    // from a description) with the description the list showed, amounts "#,##0.00", dates
    // "MM/dd/yyyy"; then clean, the end status rule, the remarks box for "OTHERS", details hidden.
    void Load();

    QString box(Box b) const { return boxes_.value(b); }
    // A change of a box's text (typed, picked or cleared): unsaved when the text differs; an
    // end date applies the end status rule.
    void setBox(Box b, const QString& text);
    QString description(Box codeBox) const { return descriptions_.value(codeBox); }
    // The list behind a code box (none for the other boxes).
    static std::optional<CodeList> listOf(Box b);
    // F3 opens the pick list in every code box, the department's too, as its list button does.
    static bool pickByF3(Box b);
    // A box that holds a figure (a rate, an amount), which a save reads strictly.
    static bool isFigure(Box b);

    // A pick from a code box's list: the code and its description; the remarks box follows the
    // description read without regard to letter case.
    void picked(Box codeBox, const QString& code);
    // Leaving a box: a code box (not the department) shows its code's description; the rates
    // of salary and allowance are rewritten "#,##0.00" when they are numbers.
    void left(Box b);

    bool endStatusEnabled() const { return endStatusEnabled_; }
    bool remarksVisible() const { return remarksVisible_; }
    bool unsaved() const { return unsaved_; }
    bool detailsShown() const { return detailsShown_; }
    void setDetailsShown(bool shown) { detailsShown_ = shown; }

    // The checks in order: the two dates, then the position, both pay cycles, the employment
    // type, the company, the service remarks and the department against their lists. A
    // refusal names its box by FieldName.
    std::optional<RecordRefusal> ValidateEntry() const;
    static QString MessageTitle() { return QStringLiteral("Employee Service Record File"); }

    ServiceRecordRow Row(const QString& userCode) const;
    // The statements a save sends: the listed row's delete first when its start date or salary
    // was changed, then the row; a row under a start date and salary the entry was not opened
    // on (a new entry, or those changed) is added only while no row of them is on file.
    QVector<Statement> SaveStatements(const QString& userCode) const;
    // Writes them in one transaction; only when that succeeded does the flag clear and the row
    // written become the one a next save replaces (a DatabaseError leaves everything as it was;
    // a new row whose start date and salary are on file already is refused by OnFileMessage).
    void Save(const QString& userCode);
    // The refusal of a new row whose start date and salary another row of the employee has.
    QString OnFileMessage() const;

    // Empties every box but the employee number, and the descriptions.
    void ClearFields();

private:
    bool keyChanged() const;

    Database& db_;
    ListOf lists_;
    QHash<QString, QVariant> properties_;
    QHash<QString, QString> listedDescriptions_;
    QStringList originalKey_;
    LoadedRow loaded_;
    QStringList rowToShow_;
    QStringList boxes_;
    QHash<int, QString> descriptions_;
    bool endStatusEnabled_ = true;
    bool remarksVisible_ = false;
    bool unsaved_ = false;
    bool detailsShown_ = false;
};
