#pragma once
// The department / report-group access rows of one user as the user settings window edits
// them: each row a department scope and a report group, each one code or "*" for all.
// The list always holds at least one row; a row whose cells are all empty is a blank row
// that stands for nothing and is never written. Add and Delete follow the window's rules
// and say what they refuse in message boxes.

#include <QString>
#include <QVector>

struct AccessRow {
    QString Empnum;
    QString DeptCode;
    QString Department;
    QString RepGroup;
    QString ReportGroup;
    QString Status;

    bool isBlank() const;
    // Only rows naming the user, a department scope and a report group are written.
    bool isComplete() const { return !Empnum.isEmpty() && !DeptCode.isEmpty() && !RepGroup.isEmpty(); }
    bool operator==(const AccessRow&) const = default;
};

class clsAccessRows {
public:
    enum class AddResult { Added, UnknownDepartment, UnknownGroup, Refused, Cancelled };

    clsAccessRows() { clear(); }

    // One blank row.
    void clear();
    // The loaded rows; a blank row when there are none.
    void setRows(QVector<AccessRow> rows);
    const QVector<AccessRow>& rows() const { return rows_; }
    int currentRow() const { return current_; }
    void setCurrentRow(int row) { current_ = row; }

    // Adds the access to department D and report group G (codes as typed, with the
    // descriptions shown beside them) for the user. Codes are compared and stored
    // trimmed and upper-cased. Ends with a blank row after the added one.
    AddResult Add(const QString& userId, const QString& departmentCode, const QString& departmentDescription,
                  const QString& groupCode, const QString& groupDescription);
    // Removes the current row; the only row is emptied instead.
    void Delete();

private:
    QVector<AccessRow> rows_;
    int current_ = 0;
};

// What Save writes: every settings row shown (user, right's code, status) and the user's
// access rows, which replace all the user's access rows in the database. Everything is
// written in one transaction: a failure leaves the user's former rights whole.
struct SettingsRowValues {
    QString userId;
    QString code;
    QString status;
};
void SaveSettingsAndRights(const QString& userId, const QVector<SettingsRowValues>& settings,
                           const QVector<AccessRow>& accessRows);
