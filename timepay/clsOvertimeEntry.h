#pragma once
// One overtime entry of one employee, without widgets: the boxes of the entry window as
// texts, the change rules (hours from the start and stop times, the projected amount), the
// checks before a save in their order, and the save, which replaces the row the entry was
// opened on in one transaction while it is still on file as it was loaded.
//
// Hours are counted in minutes and kept as decimal hours: 22:00 to 02:00 is 4 hours, 08:00 to
// 08:59 is 0.98. A stored entry opens with its stored hours; only a change of the start or
// stop time computes them again.

#include "database/Currency.h"
#include "platform/ui/EntryStatement.h"
#include "platform/ui/FormRecord.h"

#include <QString>
#include <QStringList>
#include <optional>

class Database;

namespace Overtime {
inline const QString MessageTitle = QStringLiteral("Employee Overtime File");
inline const QString ListTitle = QStringLiteral("Employee Overtime");
inline const QString Scheduled = QStringLiteral("S - Scheduled");
inline const QString Emergency = QStringLiteral("E - Emergency");
inline const QString InvalidCode = QStringLiteral("Invalid Overtime CODE. Please check.");
inline const QString InvalidEntry = QStringLiteral("WARNING: This entry for OVERTIME is invalid! Data not saved.");
inline const QString InvalidHours = QStringLiteral("Invalid Hours. Please check.");
inline const QString HoursBeyondADay = QStringLiteral("Invalid Hours: an overtime entry is of one day, 0 to 24 hours. Please check.");
inline const QString HoursTooFine =
    QStringLiteral("Invalid Hours: hours are kept to two decimals (type the minutes and H: 20H gives 0.33). Please check.");
inline const QString SaveQuestion = QStringLiteral("Are you sure you want to save?");
inline const QString SavedMessage = QStringLiteral("Overtime File(s) has been successfully saved.");
// A new entry (or one given another code, date or hours) named as one on file: "%1" the code's
// description, "%2" the date rendered, "%3" the hours.
inline const QString OnFileMessage = QStringLiteral(
    "Nothing was saved: the overtime %1 of %2, %3 hours, is already on file for this employee.\n\n"
    "Select it in the overtime list to change it.");

// The hours from start to stop ("HH:mm" each), in minutes, past midnight when the stop is
// earlier, as decimal hours rounded to two places half to even ("1.75", "4"); none when
// either is no time.
std::optional<QString> HoursBetween(const QString& start, const QString& stop);
// The hours box's "H": its number taken as minutes, in hours rounded to two places half to
// even, without trailing zeros (90 gives "1.5").
QString MinutesToHours(const QString& text);
// The number a text begins with (blanks before it, a sign, digits, a point and decimals; a
// thousands comma ends it: "1,200" reads 1); 0 when it begins with none.
Currency LeadingNumber(const QString& text);
// The hours times the hourly rate, "#,##0.00".
QString ProjectedAmount(const QString& hourlyRate, const QString& hours);
} // namespace Overtime

// The boxes of the entry, by the window's names.
namespace OvertimeBox {
inline const QString PayrollDate = QStringLiteral("dtpFileValue(0)");
inline const QString Start = QStringLiteral("dtpFileValue(1)");
inline const QString DateRendered = QStringLiteral("dtpFileValue(2)");
inline const QString Stop = QStringLiteral("dtpFileValue(3)");
inline const QString Code = QStringLiteral("txtFileValue(2)");
inline const QString Hours = QStringLiteral("txtFileValue(1)");
inline const QString DailyRate = QStringLiteral("txtFileValue(0)");
inline const QString HourlyRate = QStringLiteral("txtFileValue(4)");
inline const QString Projected = QStringLiteral("txtFileValue(3)");
inline const QString Type = QStringLiteral("cmbFileValue");   // "S" or "E"
inline const QString Status = QStringLiteral("Status");
} // namespace OvertimeBox

// What the list hands to the entry window.
struct OvertimeOpening {
    QString empnum;
    QString code;
    QString dateRendered;   // "MM/dd/yyyy"
    QString startTime;      // "HH:mm"
    QString endTime;
    QString type;           // "S" scheduled, anything else emergency
    QString payrollDate;
    QString status;
    QString hours;
    QStringList originalKey;   // employee, code, date rendered, hours of the row; empty for a new entry
    LoadedRow loaded = {};     // the row as the list gave it, which a save checks is still on file as it was
};

class clsOvertimeEntry {
public:
    explicit clsOvertimeEntry(ListOf lists);

    // Fills the boxes; the rates are the employee's. Not unsaved after.
    void load(const OvertimeOpening& opening, const QString& dayRate, const QString& hourRate);

    QString text(const QString& box) const { return entry_.value(box); }
    // A change of a box by the user: unsaved, and the rules follow (a change of the start or
    // stop time gives the hours; of a rate, the code or the hours, the projected amount).
    void setText(const QString& box, const QString& text);
    bool unsaved() const { return unsaved_; }
    void setUnsaved(bool unsaved) { unsaved_ = unsaved; }
    const QString& empnum() const { return empnum_; }

    // The checks before the question, in order: the payroll date (required) and the start,
    // date rendered and stop boxes for their form, the code against the overtime codes, the
    // boxes a save needs, the hours for a number of one day (0 to 24) with two decimals at
    // most. A refusal names its box (OvertimeBox).
    std::optional<RecordRefusal> check() const;
    // The statements of a save: the entry, after the delete of the row it was opened on when
    // that row's key differs; an entry under a key it was not opened on (a new one, or the key
    // changed) is added only while no entry of that key is on file.
    QVector<Statement> saveStatements() const;
    // Writes them in one transaction; the entry then names the row it wrote. A new entry whose
    // key is on file already is refused (onFileMessage), and so is an edit of a row another
    // user changed or removed since it was loaded (a DatabaseError refusal); nothing written.
    void save(Database& db);
    // The key of the row the list shows after the entry (employee, code, date rendered, hours):
    // the row written, the row on file a refusal named, else the row the entry was opened on.
    const QStringList& rowToShow() const { return rowToShow_; }
    QString onFileMessage() const;

private:
    void computeProjected();

    ListOf lists_;
    FormRecord entry_;
    QString empnum_;
    QStringList originalKey_;
    LoadedRow loaded_;
    QStringList rowToShow_;
    bool unsaved_ = false;
};
