// The attendance records' save and delete. A record is named by its own id (the list's last
// column but one): the window sends 0 for a new record, which the table's identity numbers,
// and the id of the row it shows for an edit, which changes that row only while it is the
// same employee's. Both report the rows they changed, so the window can tell a record that
// another user removed meanwhile.

#include "../DatabaseError.h"
#include "../DateText.h"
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
        throw DatabaseError(s.procedure(), QStringLiteral("\"%1\" is not a record id").arg(value.asText()));
    return id;
}

Recordset saveAttendance(Database& db, const Statement& s)
{
    const auto& v = s.values();
    if (v.size() != 22)
        throw DatabaseError(s.procedure(), QStringLiteral("was given %1 values").arg(v.size()));
    const QDate payDate = v[1].kind() == SqlValue::Kind::Date ? v[1].asDate() : DateText::toDate(v[1].asText());
    if (!payDate.isValid())
        throw DatabaseError(s.procedure(), QStringLiteral("the pay date is empty or names no day"));
    const qlonglong id = recordIdOf(s, v[2]);
    QVariantMap params{{S("Empnum"), db.bindable(v[0])}, {S("PayDate"), db.bindable(SqlValue::date(payDate))},
                       {S("AttendMonth"), db.bindable(v[3])}, {S("AttendDay"), db.bindable(v[4])}};
    for (int i = 0; i < figureColumns().size(); ++i)
        params.insert(figureColumns()[i], qlonglong(ProcedureSql::amountOf(v[5 + i]).raw()));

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
    if (id == 0)
        return db.query(s.procedure(), insert, params);
    params.insert(S("RecordId"), id);
    return db.query(s.procedure(), update, params);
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
    c.add(S("sp_SaveEmployeeAttendance"), saveAttendance);
    // 'employee', record id.
    c.add(S("sp_DeleteEmployeeAttendance"), deleteAttendance);
}
