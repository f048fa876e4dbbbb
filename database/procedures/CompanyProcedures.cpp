// The company profile: its read and write by position, the company list, the dates of
// the tables in force and the dates a company's payroll has used.

#include "../DatabaseError.h"
#include "../ProcedureCatalogue.h"
#include "ProcedureAreas.h"
#include "ProcedureSql.h"

#include <array>

namespace {

// How a profile value is kept in TBCCOMPANYSETUP and how it comes back.
enum class Keep {
    Text,     // TEXT, as given
    Date,     // a real date, or none for an empty one; a text that names no day is refused
    Decimal,  // an exact decimal (days, hours, months) in ten-thousandths
    YesNo,    // 0 or 1; read back as "True" or "False", the text of a yes/no
    Real,     // a number of double precision, as the record holds it
    Status,   // a step's status text: "1" done or on, "0" not; it may arrive as a figure ('1.00')
};

struct ProfileColumn {
    const char* name;     // the column of the profile row, as the record reads it
    const char* stored;   // the table's column (differs where the name means something else elsewhere)
    Keep keep;
};

// In the order of the save's values (position 1 first). The read returns the same columns.
constexpr std::array<ProfileColumn, 81> profileColumns{{
    {"CompanyName", "CompanyName", Keep::Text},
    {"SalTableDate", "SalTableDate", Keep::Date},
    {"TaxTableDate", "TaxTableDate", Keep::Date},
    {"OICPersonnel", "OICPersonnel", Keep::Text},
    {"PayrollDate", "PayrollDate", Keep::Date},
    {"PreviousDate", "PreviousDate", Keep::Date},
    {"AnnualYear", "AnnualYear", Keep::Date},
    {"AttendanceDate", "AttendanceDate", Keep::Date},
    {"Street", "Street", Keep::Text},
    {"Barangay", "Barangay", Keep::Text},
    {"ZIPCode", "ZIPCode", Keep::Text},
    {"Country", "Country", Keep::Text},
    {"PayrollMaster", "PayrollMaster", Keep::Text},
    {"Administrator", "Administrator", Keep::Text},
    {"TIN", "TIN", Keep::Text},
    {"GSIS", "GSIS", Keep::Text},
    {"Pagibig", "Pagibig", Keep::Text},
    {"BankAccount", "BankAccount", Keep::Text},
    {"TaxCycle", "TaxCycle", Keep::Text},
    {"GSISCycle", "GSISCycle", Keep::Text},
    {"PagibigCycle", "PagibigCycle", Keep::Text},
    {"BonusCycle", "BonusCycle", Keep::Text},
    {"BonusFirstDate", "BonusFirstDate", Keep::Date},
    {"BonusSecondDate", "BonusSecondDate", Keep::Date},
    {"BankCode", "BankCode", Keep::Text},
    {"BankAddress", "BankAddress", Keep::Text},
    {"YearDays", "CalendarYearDays", Keep::Decimal},
    {"DayHours", "CalendarDayHours", Keep::Decimal},
    {"PayrollDate2", "PayrollDate2", Keep::Date},
    {"DataEntryStatus", "DataEntryStatus", Keep::Text},
    {"DataProcessStatus", "DataProcessStatus", Keep::Text},
    {"AccumulationStatus", "AccumulationStatus", Keep::Text},
    {"YearEndStatus", "YearEndStatus", Keep::Text},
    {"ATMDiskPath", "ATMDiskPath", Keep::Text},
    {"R3DiskPath", "R3DiskPath", Keep::Text},
    {"PagibigDiskPath", "PagibigDiskPath", Keep::Text},
    {"SSSLoanDiskPath", "SSSLoanDiskPath", Keep::Text},
    {"AlphalistDiskPath", "AlphalistDiskPath", Keep::Text},
    {"IsFirstHalf", "IsFirstHalf", Keep::YesNo},
    {"DataEntryStatus2", "DataEntryStatus2", Keep::Text},
    {"DataProcessStatus2", "DataProcessStatus2", Keep::Text},
    {"AccumulationStatus2", "AccumulationStatus2", Keep::Text},
    {"PreviousDate2", "PreviousDate2", Keep::Date},
    {"IsSameHalf", "IsSameHalf", Keep::YesNo},
    {"IsProjectedTax", "IsProjectedTax", Keep::YesNo},
    {"IsTaxDueActual", "IsTaxDueActual", Keep::YesNo},
    {"ReportSignatory1", "ReportSignatory1", Keep::Text},
    {"ReportSignatory2", "ReportSignatory2", Keep::Text},
    {"ReportSignatory3", "ReportSignatory3", Keep::Text},
    {"ReportSignatory4", "ReportSignatory4", Keep::Text},
    {"ReportSignatory5", "ReportSignatory5", Keep::Text},
    {"ReportSignatory6", "ReportSignatory6", Keep::Text},
    {"ReportSignatory7", "ReportSignatory7", Keep::Text},
    {"ReportSignatory8", "ReportSignatory8", Keep::Text},
    {"ReportSignatory9", "ReportSignatory9", Keep::Text},
    {"ReportSignatory10", "ReportSignatory10", Keep::Text},
    {"ContactNumber1", "ContactNumber1", Keep::Text},
    {"ContactNumber2", "ContactNumber2", Keep::Text},
    {"PHIC", "PHIC", Keep::Text},
    {"Others", "Others", Keep::Text},
    {"IsPagComputed", "IsPagComputed", Keep::YesNo},
    {"AnnualStart", "AnnualStart", Keep::Date},
    {"AnnualEnd", "AnnualEnd", Keep::Date},
    {"MonthDays", "CalendarMonthDays", Keep::Decimal},
    {"BonusMonths", "BonusMonthCount", Keep::Decimal},
    {"ProcessBonus", "ProcessBonus", Keep::Status},
    {"MasteralRate", "MasteralRate", Keep::Real},
    {"RetroDaily", "RetroDaily", Keep::Real},
    {"RetroMonthly", "RetroMonthly", Keep::Real},
    {"RetroCount", "RetroCount", Keep::Text},
    {"RetroStart", "RetroStart", Keep::Text},
    {"RetroEnd", "RetroEnd", Keep::Text},
    {"RetroApply", "RetroApply", Keep::Text},
    {"RetroAsWhole", "RetroAsWhole", Keep::Text},
    {"SchedDate", "SchedDate", Keep::Date},
    {"CutOffDate", "CutOffDate", Keep::Date},
    {"YearDays2", "CalendarYearDays2", Keep::Decimal},
    {"MonthDays2", "CalendarMonthDays2", Keep::Decimal},
    {"DayHours2", "CalendarDayHours2", Keep::Decimal},
    {"IsLatePayroll", "IsLatePayroll", Keep::Text},
    {"LatePayrollAdjBasis", "LatePayrollAdjBasis", Keep::Text},
}};

const QString GetProfile = QStringLiteral("sp_GetCompanyProfile");
const QString SaveProfile = QStringLiteral("sp_SaveCompanyProfile");

const QString& profileSelectList()
{
    static const QString list = [] {
        QStringList parts;
        for (const ProfileColumn& c : profileColumns) {
            const QString name = QLatin1String(c.name);
            const QString stored = QLatin1String(c.stored);
            if (c.keep == Keep::YesNo)
                parts << QStringLiteral("CASE WHEN %1 <> 0 THEN 'True' ELSE 'False' END AS \"%2\"").arg(stored, name);
            else
                parts << QStringLiteral("%1 AS \"%2\"").arg(stored, name);
        }
        return parts.join(QStringLiteral(", "));
    }();
    return list;
}

const ResultShape& profileShape()
{
    static const ResultShape shape = [] {
        ResultShape s;
        for (const ProfileColumn& c : profileColumns) {
            const QString key = QString::fromLatin1(c.name).toUpper();
            if (c.keep == Keep::Decimal)
                s.kinds.insert(key, ColumnKind::Amount);
            else if (c.keep == Keep::Date)
                s.kinds.insert(key, ColumnKind::Date);
            else if (c.keep == Keep::Real)
                s.kinds.insert(key, ColumnKind::Number);
            else
                s.kinds.insert(key, ColumnKind::Text);
        }
        return s;
    }();
    return shape;
}

// Without a company code the installation has one company: its row is the first one.
Recordset getCompanyProfile(Database& db, const Statement& s)
{
    const auto& values = s.values();
    if (values.size() > 1)
        throw DatabaseError(GetProfile, QStringLiteral("expects at most 1 value, was given %1").arg(values.size()));
    // Read before every report: eighty columns, read again only when the database has changed.
    const QString select = QStringLiteral("SELECT ") + profileSelectList() + QStringLiteral(" FROM TBCCOMPANYSETUP ");
    if (values.isEmpty())
        return db.queryUnlessChanged(GetProfile, select + QStringLiteral("ORDER BY Code LIMIT 1"), {}, profileShape());
    return db.queryUnlessChanged(GetProfile, select + QStringLiteral("WHERE Code = :Code"),
                                 {{QStringLiteral("Code"), db.bindable(SqlValue::text(values.first().asText()))}}, profileShape());
}

bool yesNoOf(const SqlValue& v)
{
    switch (v.kind()) {
    case SqlValue::Kind::Flag:
        return v.value().toBool();
    case SqlValue::Kind::Number:
        return v.value().toDouble() != 0.0;
    case SqlValue::Kind::Text: {
        const QString t = v.asText().trimmed();
        if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        bool ok = false;
        const double d = t.toDouble(&ok);
        return ok && d != 0.0;
    }
    default:
        return false;
    }
}

QVariant storable(Database& db, const ProfileColumn& c, const SqlValue& v)
{
    switch (c.keep) {
    case Keep::Text:
        return db.bindable(SqlValue::text(v.kind() == SqlValue::Kind::Amount ? v.asAmount().toFixed2() : v.asText()));
    case Keep::Date:
        return db.bindable(SqlValue::date(ProcedureSql::dateOf(v, SaveProfile, QLatin1String(c.name))));
    case Keep::Decimal:
        return QVariant(qlonglong(
            ProcedureSql::amountOf(v.kind() == SqlValue::Kind::Amount ? v : SqlValue::text(v.asText()),
                                   SaveProfile, QLatin1String(c.name))
                .raw()));
    case Keep::YesNo:
        return QVariant(yesNoOf(v) ? 1 : 0);
    case Keep::Status:
        // The 13th-month switch travels as a figure between quotes; it is kept, and read
        // back, as the status text the check box and the reports test.
        return db.bindable(SqlValue::text(yesNoOf(v) ? QStringLiteral("1") : QStringLiteral("0")));
    case Keep::Real:
        return QVariant(v.kind() == SqlValue::Kind::Null ? 0.0 : v.value().toDouble());
    }
    return {};
}

const QString& upsertSql()
{
    static const QString sql = [] {
        QStringList columns{QStringLiteral("Code")}, params{QStringLiteral(":Code")}, updates;
        for (std::size_t i = 0; i < profileColumns.size(); ++i) {
            const QString stored = QLatin1String(profileColumns[i].stored);
            columns << stored;
            params << QStringLiteral(":p%1").arg(i + 1);
            updates << QStringLiteral("%1 = excluded.%1").arg(stored);
        }
        return QStringLiteral("INSERT INTO TBCCOMPANYSETUP (%1) VALUES (%2) ON CONFLICT (Code) DO UPDATE SET %3")
            .arg(columns.join(QStringLiteral(", ")), params.join(QStringLiteral(", ")), updates.join(QStringLiteral(", ")));
    }();
    return sql;
}

// Eighty-one values by position, and the company code as an eighty-second when several
// companies share the database. With one company the first (only) row is written, or
// made when there is none yet.
Recordset saveCompanyProfile(Database& db, const Statement& s)
{
    const auto& values = s.values();
    const int n = int(profileColumns.size());
    if (values.size() != n && values.size() != n + 1)
        throw DatabaseError(SaveProfile, QStringLiteral("expects %1 or %2 values, was given %3").arg(n).arg(n + 1).arg(values.size()));
    QString code;
    if (values.size() == n + 1) {
        code = values.last().asText();
    } else {
        const Recordset first = db.query(SaveProfile, QStringLiteral("SELECT Code FROM TBCCOMPANYSETUP ORDER BY Code LIMIT 1"));
        if (!first.isEmpty())
            code = first.text(0, 0);
    }
    QVariantMap params{{QStringLiteral("Code"), db.bindable(SqlValue::text(code))}};
    for (int i = 0; i < n; ++i)
        params.insert(QStringLiteral("p%1").arg(i + 1), storable(db, profileColumns[std::size_t(i)], values.at(i)));
    return db.query(SaveProfile, upsertSql(), params);
}

// The date of the salary ('S') or tax ('T') table in force: the one the company profile names.
// With a company code (several companies share the database) it is that company's; without
// one the installation has one company, and its row is the first one.
Recordset getTableCurrentDate(Database& db, const Statement& s)
{
    const QString name = QStringLiteral("sp_GetTableCurrentDate");
    const auto& values = s.values();
    if (values.isEmpty() || values.size() > 2)
        throw DatabaseError(name, QStringLiteral("expects 1 or 2 values, was given %1").arg(values.size()));
    const QString kind = values.first().asText().trimmed().toUpper();
    QString column;
    if (kind == QLatin1String("S"))
        column = QStringLiteral("SalTableDate");
    else if (kind == QLatin1String("T"))
        column = QStringLiteral("TaxTableDate");
    else
        return Recordset(name, {QStringLiteral("CurrentDate")}, {ColumnKind::Date});
    const ResultShape shape{{}, {{QStringLiteral("CURRENTDATE"), ColumnKind::Date}}};
    if (values.size() == 1)
        return db.query(name,
                        QStringLiteral("SELECT %1 AS \"CurrentDate\" FROM TBCCOMPANYSETUP WHERE %1 IS NOT NULL ORDER BY Code LIMIT 1")
                            .arg(column),
                        {}, shape);
    return db.query(name,
                    QStringLiteral("SELECT %1 AS \"CurrentDate\" FROM TBCCOMPANYSETUP WHERE Code = :Code AND %1 IS NOT NULL")
                        .arg(column),
                    {{QStringLiteral("Code"), db.bindable(SqlValue::text(values.at(1).asText()))}}, shape);
}

// Once the previous year's annual tax reports are done, the annual tax reporting of every
// company moves to the current calendar year (this year's date comes from the program).
Recordset restoreCurrentTaxData(Database& db, const Statement& s)
{
    const QString name = QStringLiteral("sp_RestoreCurrentTaxData");
    if (!s.values().isEmpty())
        throw DatabaseError(name, QStringLiteral("expects no values, was given %1").arg(s.values().size()));
    const int year = QDate::currentDate().year();
    return db.query(name,
                    QStringLiteral("UPDATE TBCCOMPANYSETUP SET AnnualStart = :YearStart, AnnualEnd = :YearEnd, "
                                   "AnnualYear = :YearEnd"),
                    {{QStringLiteral("YearStart"), db.bindable(SqlValue::date(QDate(year, 1, 1)))},
                     {QStringLiteral("YearEnd"), db.bindable(SqlValue::date(QDate(year, 12, 31)))}});
}

} // namespace

void registerCompanyProcedures(ProcedureCatalogue& c)
{
    c.add(GetProfile, getCompanyProfile);
    ProcedureValues profile = ProcedureValues::plain();
    for (std::size_t i = 0; i < profileColumns.size(); ++i) {
        if (profileColumns[i].keep == Keep::Date)
            profile.date(int(i), QLatin1String(profileColumns[i].name));
        else if (profileColumns[i].keep == Keep::Decimal)
            profile.amount(int(i), QLatin1String(profileColumns[i].name));
    }
    c.add(SaveProfile, saveCompanyProfile, profile);
    c.add(QStringLiteral("sp_GetTableCurrentDate"), getTableCurrentDate);
    c.add(QStringLiteral("sp_RestoreCurrentTaxData"), restoreCurrentTaxData);

    // The companies for the company chooser, by name.
    c.add({QStringLiteral("CompanyList"), {},
           {QStringLiteral("SELECT COALESCE(Code, '') AS \"CODE\", COALESCE(CompanyName, '') AS \"COMPANY NAME\" "
                           "FROM TBCCOMPANYSETUP ORDER BY 2, 1")}});

    // The payroll dates a company has used (its current and previous halves), newest first;
    // an empty code takes every company.
    c.add({QStringLiteral("sp_GetDateList"), {QStringLiteral("Code")},
           {QStringLiteral("SELECT DISTINCT PayrollDate FROM ("
                           "SELECT Code, PayrollDate FROM TBCCOMPANYSETUP "
                           "UNION SELECT Code, PayrollDate2 FROM TBCCOMPANYSETUP "
                           "UNION SELECT Code, PreviousDate FROM TBCCOMPANYSETUP "
                           "UNION SELECT Code, PreviousDate2 FROM TBCCOMPANYSETUP) AS dates "
                           "WHERE PayrollDate IS NOT NULL AND (:Code = '' OR Code = :Code) "
                           "ORDER BY PayrollDate DESC")},
           {{QStringLiteral("PayrollDate")}, {{QStringLiteral("PAYROLLDATE"), ColumnKind::Date}}}});
}
