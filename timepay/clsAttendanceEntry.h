#pragma once
// The absence entry of the attendance window, without widgets: the panel's boxes as texts
// (by their index in the window's box array), the record id of the row shown, the figures
// computed from the boxes after every change, the checks before a save, and the save and
// delete of one record. The window copies a box's text in after each edit and shows the
// texts the entry holds afterwards.

#include "database/Statement.h"
#include "platform/ui/EntryStatement.h"
#include "platform/ui/FormRecord.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class Database;
class clsEmployeeProfile;

namespace AttendanceBox {
enum : int {
    HourlyRate = 7,
    DailyRate = 8,
    PERA = 9,
    Subsistence = 10,
    HazardPay = 11,
    Laundry = 12,
    MonthRate = 13,
    Longevity = 14,
    AdCom = 15,
    LeavesAvailable = 16,
    BasicAmount = 17,
    AllowanceAmount = 18,
    TotalAmount = 19,
    Month = 20,
    Day = 21,
    CalendarDays = 22,
    PaidDays = 23,
    PaidHours = 24,
    PaidMinutes = 25,
    UnpaidDays = 26,
    UnpaidHours = 27,
    UnpaidMinutes = 28,
    First = HourlyRate,
    Last = UnpaidMinutes,
    // The pay date box, named in a refusal.
    PayDate = 100,
};
// The box's label, for messages ("Monthly Rate").
QString Label(int box);
// The box as a field, by name ("MonthRate", "PayDate": the enumerators' names), as a refusal
// names the box it refused; the box a name names, -1 for none.
QString FieldName(int box);
int BoxNamed(const QString& field);
} // namespace AttendanceBox

class clsAttendanceEntry {
public:
    // ---- the rules, as the window applies them ----

    // A count (days, hours, minutes, the month): the number the text begins with, thousands
    // separators ignored ("1,250.00" reads 1250); a text that begins with no number reads 0.
    static double ReadCount(const QString& text);
    // A rate in the computation: the text as "0.00" shows it, read back (rounded to cents);
    // an empty text or one that is no number reads 0.
    static double ReadAmount(const QString& text);
    // Days of the month the text names (1 to 12), February's by the year of the attendance
    // date; 0 for a text that names no month.
    static int CalendarDaysOf(const QString& monthText, const QString& attendanceDate);
    // The deduction from basic pay, longevity and hazard pay for the time absent without pay.
    static double ComputeBasicAmount(quint8 calendarDays, double withoutPayDays, double withoutPayHours,
                                     double withoutPayMinutes, double totalDays, double monthlyRate,
                                     double longevityPay, double hazardPay);
    // The allowances (PERA, additional compensation, subsistence, laundry) for the days absent.
    static double ComputeAllowanceAmount(quint8 calendarDays, double withoutPayDays, double totalDays,
                                         double subsistence, double pera, double adCom, double laundry);
    // A computed value as the boxes show it, "#,##0.00", rounded once, half away from zero.
    static QString AmountText(double value);

    // ---- the panel ----

    // The company's attendance date ("MM/dd/yyyy"): the year of February and the month whose
    // days the daily rate divides by, and a new entry's pay date.
    void setAttendanceDate(const QString& date) { attendanceDate_ = date; }
    const QString& attendanceDate() const { return attendanceDate_; }

    QString text(int box) const { return boxes_.at(std::size_t(box - AttendanceBox::First)); }
    // A box's text changes (typed or written): marks the entry unsaved, derives the daily and
    // hourly rates from a new monthly rate and the calendar days from a new month, and
    // recomputes the amounts. Writing the text a box holds changes nothing; false then.
    bool setText(int box, const QString& text);
    // The pay date box's text as it shows it ("MM/dd/yyyy", "" or partly typed).
    const QString& PayDate() const { return payDate_; }
    bool setPayDate(const QString& text);
    // The id of the record shown; 0 for a new entry.
    int RecordId() const { return recordId_; }

    // The Save button's state: on after any change of a box, off after a save.
    bool Unsaved() const { return unsaved_; }
    void setUnsaved(bool unsaved) { unsaved_ = unsaved; }
    // Changes the user made (typing, a rate taken from the salary history) since the entry was
    // last cleared, shown from a row or saved: what closing the window would lose.
    bool Edited() const { return edited_; }
    void setEdited(bool edited) { edited_ = edited; }

    // The basic amount, the allowance amount and their total from the boxes.
    void UpdateComputation();
    // Every number box but the month, the day and the calendar days as "#,##0.00".
    void FormatNumerics();
    // Empties the entry (the rates other than the monthly rate, longevity and additional
    // compensation stay) and forgets the record shown.
    void ClearDataEntry();
    // Shows a listed record: its cells as the list's grid holds them (columns 0 to 20 of the
    // attendance list: month, day, the six counts, the monthly rate, the two amounts, the rates,
    // the record id, the pay date), and the row as the list read it, which a save of the record
    // must still find on file (LoadedRow).
    void ShowRow(const QStringList& cells, const LoadedRow& loaded = {});
    // The list whose rows ShowRow takes.
    static inline const QString ListProcedure = QStringLiteral("sp_GetEmployeeAttendance");
    // The employee's current rates and the attendance date as pay date (reads the employee
    // record into `profile`).
    void AllowanceData(clsEmployeeProfile& profile, const QString& empnum);
    // Rates picked from the salary history, in the picker's order: monthly rate, longevity,
    // hazard pay, PERA, additional compensation, subsistence, laundry. An empty monthly rate
    // means nothing was picked and changes nothing. Either way the numbers are reformatted.
    void TakePreviousRates(const QStringList& rates);

    // The checks before a save, in order; none when the entry may be saved. A refusal names
    // its box by AttendanceBox::FieldName.
    std::optional<RecordRefusal> ValidateAttendance() const;
    // "sp_SaveEmployeeAttendance": the 22 values of the entry for the employee.
    Statement SaveStatement(const QString& empnum) const;
    // Writes the entry; the number of rows written (0: the record shown is no longer on file).
    // A record shown from a row is saved only while that row is on file as it was read: one
    // another user changed or removed since raises DatabaseError (a refusal) and nothing is
    // written. The entry is left as it was, the saved row its loaded row.
    int Save(Database& db, const QString& empnum);
    // Deletes the record shown (none for a new entry); the number of rows removed.
    std::optional<Statement> DeleteStatement(const QString& empnum) const;
    int Delete(Database& db, const QString& empnum);

private:
    QString& box(int index) { return boxes_[std::size_t(index - AttendanceBox::First)]; }
    bool write(int index, const QString& text);
    void deriveRates();

    std::array<QString, AttendanceBox::Last - AttendanceBox::First + 1> boxes_{};
    QString payDate_;
    QString attendanceDate_;
    int recordId_ = 0;
    LoadedRow loaded_;
    bool unsaved_ = false;
    bool edited_ = false;
};
