// The employee's lists (the record's list queries), the leave totals and the store charges
// (the saves and deletes of the employee file's own tabs are with the other keyed history rows). Each list fixes its columns and their
// order: the windows read them by position.

#include "../DatabaseError.h"
#include "../LeaveDays.h"
#include "../ProcedureCatalogue.h"
#include "ProcedureAreas.h"
#include "ProcedureSql.h"
#include "../ResultShape.h"
#include "../SqlTokens.h"

#include <memory>

namespace {

using ProcedureSql::DescribedCodes;
using ProcedureSql::nullsFirst;

QString S(const char* text) { return QString::fromLatin1(text); }

void expectValues(const Statement& s, std::initializer_list<int> counts)
{
    for (int n : counts)
        if (s.values().size() == n)
            return;
    throw DatabaseError(s.procedure(), QStringLiteral("was given %1 values").arg(s.values().size()));
}

// A list of one employee's rows: "SELECT <columns> FROM <from> WHERE Empnum = :Empnum <rest>",
// <from> the table with the lists its descriptions read (DescribedCodes::from).
// A list a grid shows names its columns as the grid's headings read ("Start", not "DateStart"),
// since the grid takes its headings from the result; each column keeps the kind of the column
// it reads.
SqlProcedure employeeList(const char* name, const QString& columns, const QString& from, const QString& rest,
                          std::initializer_list<const char*> headings = {})
{
    ResultShape shape;
    for (const char* heading : headings)
        shape.columns << S(heading);
    return {S(name), {S("Empnum")},
            {QStringLiteral("SELECT %1 FROM %2 WHERE Empnum = :Empnum %3").arg(columns, from, rest)}, shape};
}

// The leave ledger as its grid heads it; the leave totals read the ledger by these names.
const ResultShape& ledgerShape()
{
    static const ResultShape shape{{S("Leave"), S("Description"), S("Start"), S("End"), S("Days"), S("Remarks"),
                                    S("Half Day"), S("Without Pay")},
                                   {}};
    return shape;
}
// The ledger's columns; the totals need no description (no lists given).
QString ledgerColumns(DescribedCodes* lists)
{
    return S("LeaveCode, ") + (lists ? lists->describe(CodeList::objLeaveCode, S("LeaveCode")) : S("''"))
        + S(" AS \"LeaveDescription\", DateStart, DateEnd, LeaveValue, Remarks, HalfDay, WithoutPay");
}

// Vacation ("801") and sick ("800") days used with pay, counted from the ledger.
Recordset leaveUsage(Database& db, const Statement& s)
{
    expectValues(s, {1});
    const Recordset rows = db.query(s.procedure(),
                                    S("SELECT ") + ledgerColumns(nullptr) + S(" FROM tbpEmployeeLeave "
                                      "WHERE Empnum = :Empnum AND WithoutPay <> '1' AND LeaveCode IN ('800', '801')"),
                                    {{S("Empnum"), db.bindable(s.values().first())}}, ledgerShape());
    const LeaveDaysUsed used = LeaveDaysUsedWithPay(rows);
    Recordset out(s.procedure(), {S("VLDays"), S("SLDays")}, {ColumnKind::Text, ColumnKind::Text});
    out.appendRow({used.vacation.toString(), used.sick.toString()});
    return out;
}

// The store charge row: employee, store, start, end, date granted, amount granted, payments,
// amortization, remarks, status. Its dates and amounts are read as the catalogue declares them.
Recordset saveStore(Database& db, const Statement& s)
{
    expectValues(s, {10});
    const auto& v = s.values();
    const QVariantMap params{
        {S("Empnum"), db.bindable(v[0])}, {S("StoreCode"), db.bindable(v[1])}, {S("DateStart"), db.bindable(v[2])},
        {S("DateEnd"), db.bindable(v[3])}, {S("DateGranted"), db.bindable(v[4])},
        {S("AmountGranted"), qlonglong(ProcedureSql::amountOf(v[5], s.procedure(), S("AmountGranted")).raw())},
        {S("Payments"), qlonglong(ProcedureSql::amountOf(v[6], s.procedure(), S("Payments")).raw())},
        {S("Amortization"), qlonglong(ProcedureSql::amountOf(v[7], s.procedure(), S("Amortization")).raw())}, {S("Remarks"), db.bindable(v[8])},
        {S("StoreStatus"), v[9].value().toLongLong()}};
    if (!params.value(S("DateGranted")).isValid())
        throw DatabaseError(s.procedure(), QStringLiteral("the date granted is empty"));
    return db.query(s.procedure(),
                    ProcedureSql::upsert(S("tbpEmployeeStore"), {S("Empnum"), S("StoreCode"), S("DateGranted")},
                                         {S("DateStart"), S("DateEnd"), S("AmountGranted"), S("Payments"),
                                          S("Amortization"), S("Remarks"), S("StoreStatus")}),
                    params);
}

// A row of the pay date given, or any row when the pay date is empty (bound as NULL).
QString payDateMatches()
{
    return S("(PayDate = COALESCE(:PayDate, PayDate) OR COALESCE(:PayDate, PayDate) IS NULL)");
}

// A list that a window reads a block at a time (ListRows): each block, and what the window
// needs before it shows any (the rows' count and each column's longest text), without the
// list's descriptions being looked up for rows it does not show.
struct BlockReads {
    QString block;     // :Empnum, :FirstRow (from 0), :BlockRows
    QString measure;   // :Empnum
    ResultShape shape;
};
using BlockReadsByList = QHash<QString, BlockReads>;   // by the list's name in capitals

// The reads of a list made by employeeList over `table` (with the lists it describes), its
// columns and its order. A block sorts and cuts the employee's own rows first and describes
// the codes of those rows alone, in the list's order; the measure reads the rows once, grouped
// by their codes, and describes each group's codes once, so neither costs a lookup per row.
BlockReads blockReads(const QString& columns, const DescribedCodes& table, const QString& order, const ResultShape& shape)
{
    const QString rows = S("SELECT * FROM ") + table.table() + S(" WHERE Empnum = :Empnum ");
    BlockReads reads;
    reads.shape = shape;
    reads.block = S("SELECT ") + columns + S(" FROM ")
        + table.fromRows(rows + order + S(" LIMIT :BlockRows OFFSET :FirstRow")) + QLatin1Char(' ') + order;

    // Each column: its longest text among the rows (a plain column, worked out in the groups) or
    // among the groups' descriptions.
    QStringList codes = table.codeColumns();
    codes.removeDuplicates();
    QStringList inner = codes;
    QStringList outer{S("CAST(SUM(GroupRows) AS INTEGER) AS ListedRows")};
    inner << S("COUNT(*) AS GroupRows");
    const QStringList expressions = SqlSelectListExpressions(columns);
    for (qsizetype i = 0; i < expressions.size(); ++i) {
        const QString longest = QStringLiteral("MAX(LENGTH(CAST(%1 AS TEXT)))").arg(expressions[i]);
        if (expressions[i].contains(QLatin1String("DescribedCode"))) {
            outer << longest + QStringLiteral(" AS Longest%1").arg(i);
        } else {
            inner << longest + QStringLiteral(" AS Longest%1").arg(i);
            outer << QStringLiteral("MAX(Longest%1) AS Longest%1").arg(i);
        }
    }
    QString groups = S("SELECT ") + inner.join(S(", ")) + S(" FROM ") + table.table() + S(" WHERE Empnum = :Empnum");
    if (!codes.isEmpty())
        groups += S(" GROUP BY ") + codes.join(S(", "));
    reads.measure = S("SELECT ") + outer.join(S(", ")) + S(" FROM ") + table.fromRows(groups);
    return reads;
}

const BlockReads& blockReadsOf(const BlockReadsByList& lists, const Statement& s)
{
    const QString name = s.values().first().asText();
    const auto it = lists.constFind(name.toUpper());
    if (it == lists.constEnd())
        throw DatabaseError(s.procedure(), QStringLiteral("%1 is no list read a block at a time").arg(DatabaseError::quoted(name)));
    return *it;
}

// A block of one employee's rows, in the list's own order and columns: the list, the employee,
// the first row wanted (from 0) and how many.
Recordset employeeListBlock(const BlockReadsByList& lists, Database& db, const Statement& s)
{
    expectValues(s, {4});
    const BlockReads& reads = blockReadsOf(lists, s);
    const auto& v = s.values();
    return db.query(s.procedure(), reads.block,
                    {{S("Empnum"), db.bindable(v[1])}, {S("FirstRow"), qMax(0LL, v[2].value().toLongLong())},
                     {S("BlockRows"), qMax(0LL, v[3].value().toLongLong())}},
                    reads.shape);
}

// What a window needs of one employee's rows before it shows any: one row holding their count,
// then, for each column of the list in order, the length of its longest value as text (NULL
// where the column holds none).
Recordset employeeListMeasure(const BlockReadsByList& lists, Database& db, const Statement& s)
{
    expectValues(s, {2});
    return db.query(s.procedure(), blockReadsOf(lists, s).measure, {{S("Empnum"), db.bindable(s.values().at(1))}});
}

} // namespace

void registerEmployeeHistoryProcedures(ProcedureCatalogue& c)
{
    // The inline lists' reads a block at a time, filled below with the lists.
    const auto blockRead = std::make_shared<BlockReadsByList>();
    c.add(S("EmployeeListBlock"), [blockRead](Database& db, const Statement& s) { return employeeListBlock(*blockRead, db, s); });
    c.add(S("EmployeeListMeasure"), [blockRead](Database& db, const Statement& s) { return employeeListMeasure(*blockRead, db, s); });
    // Registers a list, with its reads a block at a time.
    const auto addBlockRead = [&c, blockRead](const char* name, const QString& columns, const DescribedCodes& table,
                                              const QString& order, std::initializer_list<const char*> headings) {
        const SqlProcedure list = employeeList(name, columns, table.from(), order, headings);
        blockRead->insert(S(name).toUpper(), blockReads(columns, table, order, list.shape));
        c.add(list);
    };

    // Trainings: 0 employee number, 1 SO number, 2 SO year, 3 start, 4 end, 5 title, 6 conducted by,
    // 7 hours, 8 completed, 9 mandatory, 10 company paid, 11 venue, 12 remarks, 13 category,
    // 14 the title code (the row's own key, so a delete names the row even when the code has
    // left its list), 15 the venue code, 16 the conductor code (an entry opened on the row
    // takes its codes as they stand).
    DescribedCodes training(S("tbpEmployeeTraining"));
    const QString trainingColumns =
        S("Empnum, SONumber, SOYear, DateStart, DateEnd, ") + training.describe(CodeList::objTrainingTitle, S("TrainingTitleCode"))
        + S(" AS \"Title\", ") + training.describe(CodeList::objTrainingCon, S("ConductorCode"))
        + S(" AS \"ConductedBy\", TrainingHours, TrainingCompleted, TrainingMandatory, CompanyPaid, ")
        + training.describe(CodeList::objTrainingVenue, S("VenueCode")) + S(" AS \"Venue\", Remarks, TrainingCategory, TrainingTitleCode, VenueCode, ConductorCode");
    c.add(employeeList("sp_GetEmployeeTraining", trainingColumns, training.from(), S("ORDER BY ") + nullsFirst(S("DateStart")) + S(", TrainingTitleCode"),
                       {"Employee #", "SO Number", "SO Year", "Start", "End", "Title", "Conducted By", "Hours", "Completed",
                        "Mandatory", "Company Paid", "Venue", "Remarks", "Category", "Title Code", "Venue Code",
                        "Conductor Code"}));

    // Examinations: 0 employee number, 1 title, 2 exam date, 3 rating, 4 venue, 5 remarks,
    // 6 the title code (the row's own key), 7 the venue code.
    DescribedCodes examination(S("tbpEmployeeExamination"));
    const QString examinationColumns =
        S("Empnum, ") + examination.describe(CodeList::objExamTitle, S("ExamTitleCode")) + S(" AS \"Title\", ExamDate, Rating, ")
        + examination.describe(CodeList::objExamVenue, S("VenueCode")) + S(" AS \"Venue\", Remarks, ExamTitleCode, VenueCode");
    c.add(employeeList("sp_GetEmployeeExamination", examinationColumns, examination.from(), S("ORDER BY ") + nullsFirst(S("ExamDate")) + S(", ExamTitleCode"),
                       {"Employee #", "Title", "Exam Date", "Rating", "Venue", "Remarks", "Title Code", "Venue Code"}));

    // Service record (saved and deleted with the other personal history rows): 0 employee number, 1 start, 2 end, 3 position, 4 salary, 5 its pay cycle,
    // 6 allowance, 7 its pay cycle, 8 employment type, 9 company, 10 service remarks, 11-18 the
    // additional details, 19 end status, 20 department code, 21 source, 22 user, 23 remarks, 24-29
    // the codes of the position, the two pay cycles, the employment type, the company and the
    // service remarks (an entry opened on the row takes them as they stand).
    DescribedCodes service(S("tbpEmployeeServiceRecord"));
    const QString serviceColumns =
        S("Empnum, DateStart, DateEnd, ") + service.describe(CodeList::objPosition, S("PositionCode")) + S(" AS \"Position\", Salary, ")
        + service.describe(CodeList::objPayCycle, S("SalCycleCode")) + S(" AS \"SalaryCycle\", Allowance, ")
        + service.describe(CodeList::objPayCycle, S("AllowCycleCode")) + S(" AS \"AllowanceCycle\", ")
        + service.describe(CodeList::objEmployType, S("EmpTypeCode")) + S(" AS \"EmploymentType\", ")
        + service.describe(CodeList::objCompany, S("CompanyCode")) + S(" AS \"Company\", ")
        + service.describe(CodeList::objSerRemarks, S("RemarksCode"))
        + S(" AS \"ServiceRemarks\", MonthRate, Longevity, HazardPay, PERA, AddCom, Laundry, Subsistence, "
            "MasteralRate, EndStatus, Department, Source, UserCode, Remarks, PositionCode, SalCycleCode, "
            "AllowCycleCode, EmpTypeCode, CompanyCode, RemarksCode");
    c.add(employeeList("sp_GetEmployeeServiceRecord", serviceColumns, service.from(), S("ORDER BY ") + nullsFirst(S("DateStart")) + S(", Salary"),
                       {"Employee #", "Start", "End", "Position", "Salary", "Salary Cycle", "Allowance", "Allowance Cycle",
                        "Employment Type", "Company", "Service Remarks", "Monthly Rate", "Longevity", "Hazard Pay", "PERA",
                        "AdCom", "Laundry", "Subsistence", "Masteral Rate", "End Status", "Department", "Source", "User",
                        "Remarks", "Position Code", "Salary Cycle Code", "Allowance Cycle Code", "Employment Type Code",
                        "Company Code", "Service Remarks Code"}));

    // Dependents: 0 name, 1 age, 2 birth date, 3 civil status, 4 relationship, 5 qualified, 6 tax dependent,
    // 7 the civil status code, 8 the relationship code.
    DescribedCodes dependents(S("tbpEmployeeDependent"));
    const QString dependentColumns =
        S("DependentName, DependentAge, BirthDate, ") + dependents.describe(CodeList::objCivilStatus, S("CivilStatusCode"))
        + S(" AS \"CivilStatus\", ") + dependents.describe(CodeList::objRelationship, S("RelationshipCode"))
        + S(" AS \"Relationship\", QualifiedDependent, TaxDependent, CivilStatusCode, RelationshipCode");
    c.add(employeeList("sp_GetEmployeeDependents", dependentColumns, dependents.from(), S("ORDER BY DependentName"),
                       {"Name", "Age", "Birth Date", "Civil Status", "Relationship", "Qualified", "Tax Dependent",
                        "Civil Status Code", "Relationship Code"}));

    // Leave ledger: 0 leave code, 1 its description, 2 start, 3 end, 4 the days the leave takes
    // (the rows as stored carry their fifth value there), 5 remarks, 6 half day, 7 without pay.
    DescribedCodes leaves(S("tbpEmployeeLeave"));
    const QString ledgerListColumns = ledgerColumns(&leaves);
    SqlProcedure ledger = employeeList("sp_GetEmployeeLeave", ledgerListColumns, leaves.from(), S("ORDER BY DateStart, LeaveCode"));
    ledger.shape = ledgerShape();
    ledger.reshape = WithDaysTaken;
    c.add(ledger);
    c.add(S("sp_GetEmployeeLeaveUsage"), leaveUsage);

    // Special skills: 0 description, 1 code.
    DescribedCodes skills(S("tbpEmployeeSkill"));
    const QString skillColumns = skills.describe(CodeList::objSkill, S("SkillCode")) + S(" AS \"Skill\", SkillCode");
    c.add(employeeList("sp_GetEmployeeSkill", skillColumns, skills.from(), S("ORDER BY SkillCode"), {"Skill", "Code"}));

    // Offenses: 0 description, 1 penalty, 2 start, 3 end, 4 code.
    DescribedCodes offenses(S("tbpEmployeeOffense"));
    const QString offenseColumns =
        offenses.describe(CodeList::objOffense, S("OffenseCode")) + S(" AS \"Offense\", Penalty, DateStart, DateEnd, OffenseCode");
    c.add(employeeList("sp_GetEmployeeOffense", offenseColumns, offenses.from(), S("ORDER BY DateStart, OffenseCode"),
                       {"Offense", "Penalty", "Start", "End", "Code"}));

    // The employee's identification numbers and contacts, from the master.
    c.add(employeeList("sp_GetEmployeeIDCode",
                       S("Empnum, GSNumber, TIN, PHICNumber, PRCNumber, PagNumber, BankAccount, PeraaNumber, MachineNum"),
                       S("tbpMaster"), QString()));
    c.add(employeeList("sp_GetEmployeeContact",
                       S("Empnum, Street, Barangay, ZIPCode, HomeNum, BusinessNum, MobileNum, FaxNum, EmailAdd, Website, "
                         "OtherNum, PersonName, PersonNum"),
                       S("tbpMaster"), QString()));

    // Education: 0 level, 1 school, 2 course, 3 year from, 4 year to, 5 remarks, 6 the level code
    // (the row's own key), 7 the school code, 8 the course code.
    DescribedCodes education(S("tbpEmployeeEducation"));
    const QString educationColumns =
        education.describe(CodeList::objEducCode, S("LevelCode")) + S(" AS \"Level\", ") + education.describe(CodeList::objSchool, S("SchoolCode"))
        + S(" AS \"School\", ") + education.describe(CodeList::objCourse, S("CourseCode"))
        + S(" AS \"Course\", YearFrom, YearTo, Remarks, LevelCode, SchoolCode, CourseCode");
    addBlockRead("sp_GetEmployeeEducation", educationColumns, education, S("ORDER BY YearFrom, LevelCode"),
                 {"Level", "School", "Course", "From", "To", "Remarks", "Level Code", "School Code", "Course Code"});

    // Medical records: 0 record type, 1 description, 2 start, 3 end, 4 status, 5 the record code
    // (the row's own key).
    DescribedCodes medical(S("tbpEmployeeMedicalRecord"));
    const QString medicalColumns =
        medical.describe(CodeList::objMedType, S("MedicalCode")) + S(" AS \"RecordType\", Description, DateStart, DateEnd, Status, MedicalCode");
    addBlockRead("sp_GetEmployeeMedicalRecord", medicalColumns, medical, S("ORDER BY ") + nullsFirst(S("DateStart")) + S(", MedicalCode"),
                 {"Record Type", "Description", "From", "To", "Status", "Record Code"});

    // Memberships: 0 association, 1 position, 2 from, 3 to, 4 remarks, 5 the association code
    // (the row's own key).
    DescribedCodes memberships(S("tbpEmployeeMembership"));
    const QString membershipColumns = memberships.describe(CodeList::objClubs, S("AssociationCode"))
        + S(" AS \"Association\", MemberPosition, DateStart, DateEnd, Remarks, AssociationCode");
    addBlockRead("sp_GetEmployeeMembership", membershipColumns, memberships, S("ORDER BY ") + nullsFirst(S("DateStart")) + S(", AssociationCode"),
                 {"Association", "Position", "From", "To", "Remarks", "Association Code"});

    // Accomplishments: 0 accomplishment, 1 date granted, 2 the accomplishment code (the row's own key).
    DescribedCodes accomplishments(S("tbpEmployeeAccomp"));
    const QString accompColumns = accomplishments.describe(CodeList::objAccomp, S("AccompCode")) + S(" AS \"Accomplishment\", DateGranted, AccompCode");
    addBlockRead("sp_GetEmployeeAccomp", accompColumns, accomplishments, S("ORDER BY ") + nullsFirst(S("DateGranted")) + S(", AccompCode"),
                 {"Accomplishment", "Date Granted", "Code"});

    // Allowances granted up to a pay date (every grant for an empty one): 0 code, 1 description,
    // 2 amount or percentage, 3 date granted, 4 status text, 5 percentage flag. The description is
    // a text, though an attendance amount column shares its name.
    DescribedCodes allowances(S("tbpEmployeeAllowance"));
    const QString allowanceColumns = S("AllowanceCode, ") + allowances.describe(CodeList::objAllowCode, S("AllowanceCode"))
        + S(" AS \"Allowance\", AllowanceAmount, DateGranted, "
            "CASE WHEN Status = '1' THEN '1 - ACTIVE' ELSE '0 - INACTIVE' END AS \"Status\", IsPercentage");
    c.add({S("sp_GetEmployeeAllowance"), {S("Empnum"), S("PayDate")},
           {S("SELECT ") + allowanceColumns + S(" FROM ") + allowances.from() + S(" WHERE Empnum = :Empnum "
                "AND (DateGranted IS NULL OR DateGranted <= COALESCE(:PayDate, DateGranted)) ORDER BY AllowanceCode")},
           ResultShape{{S("Code"), S("Allowance"), S("Amount"), S("Date Granted"), S("Status"), S("Percentage")},
                       {{S("ALLOWANCE"), ColumnKind::Text}}}});

    // Attendance of a pay date (every record for an empty one): 0 month, 1 day, 2-4 with pay
    // days, hours, minutes, 5-7 without pay, 8 monthly rate, 9 basic amount, 10 allowance,
    // 11 daily rate, 12 hourly rate, 13 longevity, 14 subsistence, 15 PERA, 16 AdCom, 17 laundry,
    // 18 hazard pay, 19 record id, 20 pay date.
    c.add({S("sp_GetEmployeeAttendance"), {S("Empnum"), S("PayDate")},
           {S("SELECT AttendMonth, AttendDay, PaidDays, PaidHours, PaidMinutes, UnpaidDays, UnpaidHours, UnpaidMinutes, "
              "MonthRate, BasicAmount, Allowance, DayRate, HourRate, Longevity, Subsistence, PERA, AdCom, Laundry, HazardPay, "
              "RecordId, PayDate FROM tbpEmployeeAttendance WHERE Empnum = :Empnum AND ") + payDateMatches()
            + S(" ORDER BY RecordId")},
           // Headed as the attendance window captions its boxes.
           ResultShape{{S("Month"), S("Day"), S("With Pay Days"), S("With Pay Hours"), S("With Pay Minutes"),
                        S("Without Pay Days"), S("Without Pay Hours"), S("Without Pay Minutes"), S("Monthly Rate"),
                        S("Basic LP+HP"), S("Allowance (PASL)"), S("Daily Rate"), S("Hourly Rate"), S("Longevity Pay"),
                        S("Subsistence Allowance"), S("P.E.R.A."), S("Additional Compensation"), S("Laundry Allowance"),
                        S("Hazard Pay"), S("Record Id"), S("Pay Date")},
                       {}}});

    // Overtime of a pay date (every entry for an empty one): 0 employee number, 1 overtime code,
    // 2 date rendered, 3 hours, 4 start, 5 stop, 6 type, 7 payroll date, 8 status.
    c.add({S("sp_GetEmployeeOvertime"), {S("Empnum"), S("PayDate")},
           {S("SELECT Empnum, OvertimeCode, DateRendered, Hours, StartTime, EndTime, OvertimeType, PayDate, Status "
              "FROM tbpEmployeeOvertime WHERE Empnum = :Empnum AND ") + payDateMatches() + S(" ORDER BY ") + nullsFirst(S("DateRendered")) + S(", RecordId")},
           // Headed as the overtime entry window captions its boxes; the list window reads them by these names.
           ResultShape{{S("Employee #"), S("Attendance Code"), S("Date Rendered"), S("Hours"), S("Start"), S("Stop"),
                        S("Type"), S("Payroll Date"), S("Status")},
                       {}}});

    // Provincial address: Street, Barangay, ZIPCode.
    c.add(employeeList("sp_GetEmployeeProvAddress", S("Street, Barangay, ZIPCode"), S("tbpEmployeeProvAddress"), QString()));
    c.add({S("sp_SaveEmployeeProvAddress"), {S("Empnum"), S("Street"), S("Barangay"), S("ZIPCode")},
           {ProcedureSql::upsert(S("tbpEmployeeProvAddress"), {S("Empnum")}, {S("Street"), S("Barangay"), S("ZIPCode")})},
           {},
           ProcedureValues().ownedByEmployee(0, S("provincial address"))});
    // The address of an employee who had none when the window read it: added only while the
    // employee still has none, never written over one another user filed meanwhile.
    c.addAdding(S("sp_SaveEmployeeProvAddress"), [](Database& db, const Statement& s) {
        static const QStringList columns = {S("Empnum"), S("Street"), S("Barangay"), S("ZIPCode")};
        static const QString sql =
            ProcedureSql::insertIfFree(S("tbpEmployeeProvAddress"), {columns.first()}, columns.mid(1));
        if (s.values().size() != columns.size())
            throw DatabaseError(s.procedure(), S("was given %1 values").arg(s.values().size()));
        QVariantMap params;
        for (int i = 0; i < columns.size(); ++i)
            params.insert(columns[i], db.bindable(s.values()[i]));
        return db.query(s.procedure(), sql, params);
    });

    // Salary history: 0 date covered, 1 monthly rate, 2 longevity, 3 hazard pay, 4 PERA,
    // 5 additional compensation, 6 laundry, 7 subsistence.
    c.add(employeeList("sp_GetEmployeeRateHistory",
                       S("DateCovered, MonthRate, Longevity, HazardPay, PERA, AddCom, Laundry, Subsistence"),
                       S("tbpEmployeeRateHistory"), S("ORDER BY ") + nullsFirst(S("DateFrom")) + S(", RecordId"),
                       // Headed as the attendance window captions the same rates.
                       {"Date Covered", "Monthly Rate", "Longevity Pay", "Hazard Pay", "P.E.R.A.", "Additional Compensation",
                        "Laundry Allowance", "Subsistence Allowance"}));

    // The six allowance figures of the employee's latest period of service.
    c.add(employeeList("sp_GetAttendanceData",
                       S("PERA, AddCom AS \"AdCom\", Laundry, Subsistence, HazardPay, Longevity"), S("tbpEmployeeServiceRecord"),
                       S("ORDER BY CASE WHEN DateStart IS NULL THEN 1 ELSE 0 END, DateStart DESC, RecordId DESC LIMIT 1")));

    // Absences of the employee, all of them or of one month code.
    c.add({S("sp_GetEmployeeDelays"), {S("Empnum"), S("Code")},
           {S("SELECT PayDate, AttendMonth, AttendDay, UnpaidDays, UnpaidHours, UnpaidMinutes FROM tbpEmployeeAttendance "
              "WHERE Empnum = :Empnum AND (:Code = '' OR AttendMonth = :Code) ORDER BY RecordId")}});

    // Store charges, all of them or of one code.
    c.add({S("sp_GetEmployeeStore"), {S("Empnum"), S("ClassType")},
           {S("SELECT StoreCode, DateStart, DateEnd, DateGranted, AmountGranted, Payments, Amortization, Remarks, StoreStatus "
              "FROM tbpEmployeeStore WHERE Empnum = :Empnum AND (:ClassType = '' OR StoreCode = :ClassType) "
              "ORDER BY DateGranted, StoreCode")}});
    c.add(S("sp_SaveEmployeeStore"), saveStore,
          ProcedureValues()
              .date(2, S("DateStart"))
              .date(3, S("DateEnd"))
              .date(4, S("DateGranted"))
              .amount(5, S("AmountGranted"))
              .amount(6, S("Payments"))
              .amount(7, S("Amortization"))
              .ownedByEmployee(0, S("store charge")));
}
