// The attendance records' save and delete. A record is named by its own id (the list's last
// column but one): the window sends 0 for a new record, which the table's identity numbers,
// and the id of the row it shows for an edit, which changes that row only while it is the
// same employee's. Both report the rows they changed, so the window can tell a record that
// another user removed meanwhile.

#include "../DatabaseError.h"
#include "../ProcedureCatalogue.h"
#include "ProcedureAreas.h"
#include "ProcedureSql.h"

namespace {

QString S(const char* text) { return QString::fromLatin1(text); }

// The 17 figures after employee, pay date, record id, month and day, in the statement's order.
const QStringList& figureColumns()
{
    static const QStringList columns = {
        S("PaidDays"), S("PaidHours"), S("PaidMinutes"), S("UnpaidDays"), S("UnpaidHours"), S("UnpaidMinutes"),
        S("MonthRate"), S("BasicAmount"), S("Allowance"), S("DayRate"), S("HourRate"), S("Longevity"),
        S("Subsistence"), S("PERA"), S("AdCom"), S("Laundry"), S("HazardPay")};
    return columns;
}

// A record id as the window sends it ('57' or 57): a whole number, never negative.
qlonglong recordIdOf(const Statement& s, const SqlValue& value)
{
    bool ok = false;
    const qlonglong id = value.kind() == SqlValue::Kind::Number ? value.value().toLongLong(&ok)
                                                                : value.asText().trimmed().toLongLong(&ok);
    if (!ok || id < 0)
        throw DatabaseError(s.procedure(), QStringLiteral("%1 is not a record id").arg(DatabaseError::quoted(value.asText())));
    return id;
}

// A whole number of the text and nothing else ("06"), from 1 to `most`; 0 for anything else.
int wholeNumberUpTo(const QString& text, int most)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 2)
        return 0;
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    const int n = t.toInt();
    return n <= most ? n : 0;
}

Recordset saveAttendance(Database& db, const Statement& s)
{
    const auto& v = s.values();
    if (v.size() != 22)
        throw DatabaseError(s.procedure(), QStringLiteral("was given %1 values").arg(v.size()));
    const QDate payDate = ProcedureSql::dateOf(v[1], s.procedure(), S("PayDate"));
    if (!payDate.isValid())
        throw DatabaseError(s.procedure(), QStringLiteral("the pay date is empty"));
    const qlonglong id = recordIdOf(s, v[2]);
    // The month a record counts in and its day in that month (the 29th of February in any year).
    const int month = wholeNumberUpTo(v[3].asText(), 12);
    if (month == 0)
        throw DatabaseError(s.procedure(), QStringLiteral("the month %1 is no month from 1 to 12").arg(DatabaseError::quoted(v[3].asText())));
    const int monthDays = QDate(2000, month, 1).daysInMonth();
    if (wholeNumberUpTo(v[4].asText(), monthDays) == 0)
        throw DatabaseError(s.procedure(),
                            QStringLiteral("the day %1 is no day from 1 to %2").arg(DatabaseError::quoted(v[4].asText())).arg(monthDays));
    QVariantMap params{{S("Empnum"), db.bindable(v[0])}, {S("PayDate"), db.bindable(SqlValue::date(payDate))},
                       {S("AttendMonth"), db.bindable(v[3])}, {S("AttendDay"), db.bindable(v[4])}};
    // Each figure as given: one that reads as no amount is refused, never stored as 0.
    for (int i = 0; i < figureColumns().size(); ++i)
        params.insert(figureColumns()[i], qlonglong(ProcedureSql::amountOf(v[5 + i], s.procedure(), figureColumns()[i]).raw()));

    static const QString insert = [] {
        const QStringList columns = QStringList{S("Empnum"), S("PayDate"), S("AttendMonth"), S("AttendDay")} + figureColumns();
        return S("INSERT INTO tbpEmployeeAttendance (") + columns.join(S(", ")) + S(") VALUES (:")
             + columns.join(S(", :")) + S(")");
    }();
    static const QString update = [] {
        QStringList set;
        for (const QString& c : QStringList{S("PayDate"), S("AttendMonth"), S("AttendDay")} + figureColumns())
            set << c + S(" = :") + c;
        return S("UPDATE tbpEmployeeAttendance SET ") + set.join(S(", "))
             + S(" WHERE RecordId = :RecordId AND Empnum = :Empnum");
    }();
    // The employee's 201 file was found first, in the transaction the catalogue runs the save in.
    if (id != 0)
        params.insert(S("RecordId"), id);
    return db.query(s.procedure(), id == 0 ? insert : update, params);
}

Recordset deleteAttendance(Database& db, const Statement& s)
{
    const auto& v = s.values();
    if (v.size() != 2)
        throw DatabaseError(s.procedure(), QStringLiteral("was given %1 values").arg(v.size()));
    return db.query(s.procedure(), S("DELETE FROM tbpEmployeeAttendance WHERE Empnum = :Empnum AND RecordId = :RecordId"),
                    {{S("Empnum"), db.bindable(v[0])}, {S("RecordId"), recordIdOf(s, v[1])}});
}

} // namespace

void registerAttendanceProcedures(ProcedureCatalogue& c)
{
    // 'employee','pay date','record id','month','day', then the six counts and the eleven
    // rates and amounts of the attendance list, in its order from the monthly rate.
    ProcedureValues values;
    values.date(1, S("PayDate")).ownedByEmployee(0, S("attendance record"));
    for (int i = 0; i < figureColumns().size(); ++i)
        values.amount(5 + i, figureColumns()[i]);
    c.add(S("sp_SaveEmployeeAttendance"), saveAttendance, values);
    // 'employee', record id.
    c.add(S("sp_DeleteEmployeeAttendance"), deleteAttendance);
}
