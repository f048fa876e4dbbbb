// The saves and deletes of the personal history rows the history windows edit: the service
// record, education, memberships and accomplishments.
//
// Each save carries the row's values in their traditional order and, when the window edits a
// listed row, that row's id as one more value: the edited row is then updated in place, so
// changing the fields that name it (a start date, a salary, a level) never leaves the old row
// behind; another row of the employee that already has the new name gives way to it, as a new
// row with that name would replace it. Without an id a save adds the row, or replaces the one
// with the same name. Each delete takes the traditional values and, when the window names the
// listed row, its id; the result counts the rows removed.

#include "../DatabaseError.h"
#include "../DateText.h"
#include "../ProcedureCatalogue.h"
#include "../Transaction.h"
#include "ProcedureAreas.h"
#include "ProcedureSql.h"

#include <QSet>

namespace {

QString S(const char* text) { return QString::fromLatin1(text); }

// One kind of history row: its table, the parameters in the order of the save statement
// (named as the columns), which of them name a row, and which are dates and amounts.
struct HistoryRow {
    QString table;
    QStringList columns;
    QStringList key;
    QSet<int> dates;
    QSet<int> amounts;
};

const HistoryRow& serviceRecord()
{
    static const HistoryRow row{
        S("tbpEmployeeServiceRecord"),
        {S("Empnum"), S("DateStart"), S("DateEnd"), S("PositionCode"), S("Salary"), S("SalCycleCode"), S("Allowance"),
         S("AllowCycleCode"), S("EmpTypeCode"), S("CompanyCode"), S("RemarksCode"), S("MonthRate"), S("Longevity"),
         S("HazardPay"), S("PERA"), S("AddCom"), S("Laundry"), S("Subsistence"), S("MasteralRate"), S("Source"),
         S("UserCode"), S("Department"), S("Remarks"), S("EndStatus")},
        {S("Empnum"), S("DateStart"), S("Salary")},
        {1, 2},
        {4, 6, 11, 12, 13, 14, 15, 16, 17, 18}};
    return row;
}

const HistoryRow& education()
{
    static const HistoryRow row{
        S("tbpEmployeeEducation"),
        {S("Empnum"), S("LevelCode"), S("SchoolCode"), S("CourseCode"), S("YearFrom"), S("YearTo"), S("Remarks")},
        {S("Empnum"), S("LevelCode"), S("YearFrom")},
        {},
        {}};
    return row;
}

const HistoryRow& membership()
{
    static const HistoryRow row{
        S("tbpEmployeeMembership"),
        {S("Empnum"), S("AssociationCode"), S("MemberPosition"), S("DateStart"), S("DateEnd"), S("Remarks")},
        {S("Empnum"), S("AssociationCode"), S("DateStart")},
        {3, 4},
        {}};
    return row;
}

const HistoryRow& accomplishment()
{
    static const HistoryRow row{S("tbpEmployeeAccomp"),
                                {S("Empnum"), S("AccompCode"), S("DateGranted")},
                                {S("Empnum"), S("AccompCode"), S("DateGranted")},
                                {2},
                                {}};
    return row;
}

// A date value: a date as it is; a text (the traditional "MM/dd/yyyy", or empty for NULL) is
// read strictly, and one that names no day is refused before anything is written.
QVariant dateParam(Database& db, const QString& procedure, const SqlValue& v)
{
    if (v.kind() != SqlValue::Kind::Text)
        return db.bindable(v);
    const QString text = v.asText().trimmed();
    if (text.isEmpty())
        return QVariant();
    const QDate d = DateText::toDate(text);
    if (!d.isValid())
        throw DatabaseError(procedure, QStringLiteral("\"%1\" is not a date").arg(v.asText()));
    return db.bindable(SqlValue::date(d));
}

// The statement's values bound under the row's column names; columns the statement does not
// reach are bound empty.
QVariantMap rowParams(Database& db, const Statement& s, const HistoryRow& row)
{
    const auto& v = s.values();
    QVariantMap params;
    for (int i = 0; i < row.columns.size(); ++i) {
        const QString& name = row.columns[i];
        if (i >= v.size())
            params.insert(name, QStringLiteral(""));
        else if (row.amounts.contains(i))
            params.insert(name, qlonglong(ProcedureSql::amountOf(v[i]).raw()));
        else if (row.dates.contains(i))
            params.insert(name, dateParam(db, s.procedure(), v[i]));
        else
            params.insert(name, db.bindable(v[i]));
    }
    return params;
}

qint64 rowIdOf(const Statement& s, int at)
{
    bool ok = false;
    const qint64 id = s.values().at(at).value().toLongLong(&ok);
    if (!ok || id < 0)
        throw DatabaseError(s.procedure(), QStringLiteral("the row id \"%1\" is no row id").arg(s.values().at(at).asText()));
    return id;
}

// The row's name matched with its parameters; an empty date matches an empty date (NULL would
// match nothing), so a row saved without a date is still found again by its name.
QString keyMatches(const HistoryRow& row)
{
    QStringList terms;
    for (const QString& k : row.key) {
        const bool isDate = row.dates.contains(int(row.columns.indexOf(k)));
        terms << (isDate ? QStringLiteral("(%1 = :%1 OR COALESCE(:%1, %1) IS NULL)").arg(k) : k + S(" = :") + k);
    }
    return terms.join(S(" AND "));
}

// Writes a row: the listed row rowId when it is above 0 and still there, else the row of the
// same name, else a new row. keep names columns that only a new row takes from the statement.
Recordset writeRow(Database& db, const Statement& s, const HistoryRow& row, QVariantMap params, qint64 rowId,
                   const QStringList& keep = {})
{
    QStringList columns = row.columns;
    for (const QString& k : keep)
        columns.removeOne(k);
    QStringList sets;
    for (const QString& c : columns.mid(1))
        sets << c + S(" = :") + c;
    const QString update = QStringLiteral("UPDATE %1 SET %2 WHERE ").arg(row.table, sets.join(S(", ")));

    Transaction tx(db);
    Recordset written;
    if (rowId > 0) {
        params.insert(S("RecordId"), rowId);
        db.query(s.procedure(), QStringLiteral("DELETE FROM %1 WHERE RecordId <> :RecordId AND %2").arg(row.table, keyMatches(row)),
                 params);
        written = db.query(s.procedure(), update + S("RecordId = :RecordId AND Empnum = :Empnum"), params);
    }
    if (written.affectedRows() == 0)
        written = db.query(s.procedure(), update + keyMatches(row), params);
    if (written.affectedRows() == 0) {
        QStringList names;
        for (const QString& c : row.columns)
            names << QLatin1Char(':') + c;
        written = db.query(s.procedure(), QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                              .arg(row.table, row.columns.join(S(", ")), names.join(S(", "))),
                           params);
    }
    tx.commit();
    return written;
}

void expectValues(const Statement& s, std::initializer_list<int> counts)
{
    for (int n : counts)
        if (s.values().size() == n)
            return;
    throw DatabaseError(s.procedure(), QStringLiteral("was given %1 values").arg(s.values().size()));
}

// A save of n values, or of n values and the id of the listed row it replaces.
NativeProcedure saveOf(const HistoryRow& (*row)())
{
    return [row](Database& db, const Statement& s) {
        const int n = int(row().columns.size());
        expectValues(s, {n, n + 1});
        const qint64 id = s.values().size() == n + 1 ? rowIdOf(s, n) : 0;
        return writeRow(db, s, row(), rowParams(db, s, row()), id);
    };
}

// A delete by the traditional name of a row, or, with one value more, by the listed row's id.
NativeProcedure deleteOf(const HistoryRow& (*row)())
{
    return [row](Database& db, const Statement& s) {
        const HistoryRow& r = row();
        const int n = int(r.key.size());
        expectValues(s, {n, n + 1});
        QVariantMap params;
        for (int i = 0; i < n; ++i) {
            const int column = int(r.columns.indexOf(r.key[i]));
            const SqlValue& v = s.values().at(i);
            if (r.amounts.contains(column))
                params.insert(r.key[i], qlonglong(ProcedureSql::amountOf(v).raw()));
            else if (r.dates.contains(column))
                params.insert(r.key[i], dateParam(db, s.procedure(), v));
            else
                params.insert(r.key[i], db.bindable(v));
        }
        if (s.values().size() == n + 1) {
            params.insert(S("RecordId"), rowIdOf(s, n));
            return db.query(s.procedure(),
                            QStringLiteral("DELETE FROM %1 WHERE RecordId = :RecordId AND Empnum = :Empnum").arg(r.table),
                            params);
        }
        return db.query(s.procedure(), QStringLiteral("DELETE FROM %1 WHERE %2").arg(r.table, keyMatches(r)), params);
    };
}

// The service record row: 24 values from the service record window (25 when it edits a listed
// row), the first 22 from the employee file, whose row keeps the remarks and end status that
// a row of the same name already has.
Recordset saveServiceRecord(Database& db, const Statement& s)
{
    expectValues(s, {22, 24, 25});
    const HistoryRow& row = serviceRecord();
    const QVariantMap params = rowParams(db, s, row);
    if (s.values().size() == 22)
        return writeRow(db, s, row, params, 0, {S("Remarks"), S("EndStatus")});
    return writeRow(db, s, row, params, s.values().size() == 25 ? rowIdOf(s, 24) : 0);
}

} // namespace

void registerHistoryRowProcedures(ProcedureCatalogue& c)
{
    c.add(S("sp_SaveEmployeeServiceRecord"), saveServiceRecord);
    c.add(S("sp_DeleteEmployeeServiceRecord"), deleteOf(serviceRecord));
    c.add(S("sp_SaveEmployeeEducation"), saveOf(education));
    c.add(S("sp_DeleteEmployeeEducation"), deleteOf(education));
    c.add(S("sp_SaveEmployeeMembership"), saveOf(membership));
    c.add(S("sp_DeleteEmployeeMembership"), deleteOf(membership));
    c.add(S("sp_SaveEmployeeAccomp"), saveOf(accomplishment));
    c.add(S("sp_DeleteEmployeeAccomp"), deleteOf(accomplishment));
}
