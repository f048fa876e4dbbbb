// The saves and deletes of the personal history rows the history windows and the employee
// file's tab editors edit: medical records, trainings, examinations, education, memberships,
// accomplishments, the service record, dependents, the leave ledger, skills and offenses. Each row is named by its employee and one or two more values (a code, a date that
// may be empty, a salary); a save of a row already on file replaces it. A new row goes in
// through "HistoryRowAdd" instead, which never replaces one: an entry that was not loaded from
// the row it names must not write over it. The windows send dates as "MM/dd/yyyy" or ''.

#include "../DatabaseError.h"
#include "../ProcedureCatalogue.h"
#include "KeyedRows.h"
#include "ProcedureAreas.h"

namespace {

using KeyedRows::Column;

QString S(const char* text) { return QString::fromLatin1(text); }

// Inside a save's transaction, before its checks read an employee's rows: on PostgreSQL the
// employee's master row is locked, so two such saves of one employee take turns and the second
// reads what the first wrote; on SQLite the transaction already holds the database's write lock.
// An employee with no 201 file is no turn to take: the saves themselves refuse one (their
// declared owner, ProcedureValues).
void lockEmployee(Database& db, const QString& source, const QString& empnum)
{
    if (db.backend() == Backend::PostgreSQL)
        db.query(source, QStringLiteral("SELECT Empnum FROM tbpMaster WHERE Empnum = :Empnum FOR NO KEY UPDATE"),
                 {{S("Empnum"), empnum}});
}

// A keyed table's save and delete, and the save's adding form (a new row only where its key
// is free; where a key value is empty, after the employee's turn). `row` names the row in the
// refusal of an employee with no 201 file.
void addRow(ProcedureCatalogue& c, const QString& save, const char* remove, const char* row,
            const std::shared_ptr<const KeyedRows::Table>& rows)
{
    c.add(save, [rows](Database& db, const Statement& s) { return rows->save(db, s); }, rows->saveValues(S(row)));
    c.add(S(remove), [rows](Database& db, const Statement& s) { return rows->remove(db, s); }, rows->removeValues());
    c.addAdding(save, [rows, save](Database& db, const Statement& s) {
        const QString empnum = s.values().isEmpty() ? QString() : s.values().first().asText();
        return rows->add(db, s, [&db, &save, &empnum] { lockEmployee(db, save, empnum); });
    });
}

void addRow(ProcedureCatalogue& c, const char* save, const char* remove, const char* row, const char* table,
            const QVector<Column>& columns, const QVector<Column>& key)
{
    addRow(c, S(save), remove, row, std::make_shared<const KeyedRows::Table>(S(table), columns, key));
}

// Before a save replaces a row an entry was loaded from: the row is still on file as its list
// showed it then, else the save is refused (another user changed or removed it meanwhile).
// Values: the list procedure (one employee's rows; a list by pay date is read for every date),
// the employee, the row's texts in the list's column order. Inside the save's transaction: on PostgreSQL the employee's master row
// is locked first, so two such saves of one employee take turns and the second reads what the
// first wrote; on SQLite the transaction already holds the database's write lock.
Recordset historyRowUnchanged(Database& db, const Statement& s)
{
    const auto& v = s.values();
    if (v.size() < 3)
        throw DatabaseError(s.procedure(), QStringLiteral("expects the list, the employee and the row"));
    const QString list = v[0].asText();
    // Only a list of one employee's rows can be read this way (the advance leaves are one too).
    if (!list.startsWith(QLatin1String("sp_GetEmployee"), Qt::CaseInsensitive)
        && list.compare(QLatin1String("sp_GetLeavesAdvance"), Qt::CaseInsensitive) != 0)
        throw DatabaseError(s.procedure(), QStringLiteral("%1 is no list of an employee's rows").arg(DatabaseError::quoted(list)));
    const QString empnum = v[1].asText();
    lockEmployee(db, s.procedure(), empnum);
    QStringList loaded;
    for (int i = 2; i < v.size(); ++i)
        loaded << v[i].asText();
    const Recordset rows = db.run(EveryRowStatement(list, empnum));
    for (int r = 0; r < rows.rowCount(); ++r) {
        if (rows.columnCount() != loaded.size())
            break;
        bool same = true;
        for (int c = 0; c < rows.columnCount() && same; ++c)
            same = rows.text(r, c) == loaded.at(c);
        if (same)
            return {};
    }
    throw DatabaseError::refusal(
        QStringLiteral("The entry was not saved: another user changed or removed this row of employee %1 after it was "
                       "loaded here, and saving would overwrite it.\n\nShow the employee's rows again to see them as "
                       "they are now, then make your changes again.")
            .arg(empnum));
}

// A new row: the save procedure's name, then the values that save takes. The row is added only
// when no row of the same key is on file (the save's adding form, ProcedureCatalogue::addAdding);
// the result's affected rows say whether it was (0: a row with that key is there, and nothing
// was written).
Recordset historyRowAdd(Database& db, const Statement& s)
{
    const auto& v = s.values();
    if (v.isEmpty())
        throw DatabaseError(s.procedure(), QStringLiteral("expects the save procedure and its values"));
    const QString save = v[0].asText();
    const NativeProcedure* adding = ProcedureCatalogue::instance().addingProcedure(save);
    if (!adding)
        throw DatabaseError(s.procedure(), QStringLiteral("%1 is no save that adds a new row").arg(DatabaseError::quoted(save)));
    Statement row(save);
    for (qsizetype i = 1; i < v.size(); ++i)
        row.value(v[i]);
    return (*adding)(db, row);
}

} // namespace

void registerEmployeeHistoryEntryProcedures(ProcedureCatalogue& c)
{
    c.add(S("HistoryRowUnchanged"), historyRowUnchanged);
    c.add(S("HistoryRowAdd"), historyRowAdd);
    // 'employee': the employee's turn, inside the caller's transaction (see lockEmployee).
    c.add(S("EmployeeTurn"), [](Database& db, const Statement& s) {
        if (s.values().size() != 1)
            throw DatabaseError(s.procedure(), QStringLiteral("expects the employee"));
        lockEmployee(db, s.procedure(), s.values().at(0).asText());
        return Recordset();
    });

    // 'employee','record code','description','start','end','status'; deleted by employee, code, start.
    addRow(c, "sp_SaveEmployeeMedicalRecord", "sp_DeleteEmployeeMedicalRecord", "medical record", "tbpEmployeeMedicalRecord",
           {{S("Empnum")}, {S("MedicalCode")}, {S("Description")}, {S("DateStart"), true}, {S("DateEnd"), true},
            {S("Status")}},
           {{S("Empnum")}, {S("MedicalCode")}, {S("DateStart"), true}});

    // 14 values: employee, start, end, title, completed, mandatory, company paid, venue,
    // conductor, hours, SO number, SO year, remarks, category; deleted by employee, start, title.
    addRow(c, "sp_SaveEmployeeTraining", "sp_DeleteEmployeeTraining", "training", "tbpEmployeeTraining",
           {{S("Empnum")}, {S("DateStart"), true}, {S("DateEnd"), true}, {S("TrainingTitleCode")},
            {S("TrainingCompleted")}, {S("TrainingMandatory")}, {S("CompanyPaid")}, {S("VenueCode")},
            {S("ConductorCode")}, {S("TrainingHours")}, {S("SONumber")}, {S("SOYear")}, {S("Remarks")},
            {S("TrainingCategory")}},
           {{S("Empnum")}, {S("DateStart"), true}, {S("TrainingTitleCode")}});

    // employee, title, exam date, rating, venue, remarks; deleted by employee, exam date, title.
    addRow(c, "sp_SaveEmployeeExamination", "sp_DeleteEmployeeExamination", "examination", "tbpEmployeeExamination",
           {{S("Empnum")}, {S("ExamTitleCode")}, {S("ExamDate"), true}, {S("Rating")}, {S("VenueCode")}, {S("Remarks")}},
           {{S("Empnum")}, {S("ExamDate"), true}, {S("ExamTitleCode")}});

    // employee, level, school, course, year from, year to, remarks; deleted by employee, level,
    // year from.
    addRow(c, "sp_SaveEmployeeEducation", "sp_DeleteEmployeeEducation", "education", "tbpEmployeeEducation",
           {{S("Empnum")}, {S("LevelCode")}, {S("SchoolCode")}, {S("CourseCode")}, {S("YearFrom")}, {S("YearTo")},
            {S("Remarks")}},
           {{S("Empnum")}, {S("LevelCode")}, {S("YearFrom")}});

    // employee, association, position, from, to, remarks; deleted by employee, association, from.
    addRow(c, "sp_SaveEmployeeMembership", "sp_DeleteEmployeeMembership", "membership", "tbpEmployeeMembership",
           {{S("Empnum")}, {S("AssociationCode")}, {S("MemberPosition")}, {S("DateStart"), true}, {S("DateEnd"), true},
            {S("Remarks")}},
           {{S("Empnum")}, {S("AssociationCode")}, {S("DateStart"), true}});

    // employee, accomplishment, date granted; deleted by the same three.
    addRow(c, "sp_SaveEmployeeAccomp", "sp_DeleteEmployeeAccomp", "accomplishment", "tbpEmployeeAccomp",
           {{S("Empnum")}, {S("AccompCode")}, {S("DateGranted"), true}},
           {{S("Empnum")}, {S("AccompCode")}, {S("DateGranted"), true}});

    // The employee file's tabs. A dependent is named by employee and name (its birth date may
    // be empty); a ledger leave by employee, code, start and end; a skill by employee and code;
    // an offense by employee, code, start and end.
    addRow(c, "sp_SaveEmployeeDependent", "sp_DeleteEmployeeDependent", "dependent", "tbpEmployeeDependent",
           {{S("Empnum")}, {S("DependentName")}, {S("BirthDate"), true}, {S("CivilStatusCode")},
            {S("RelationshipCode")}, {S("DependentAge")}, {S("QualifiedDependent")}, {S("TaxDependent")}},
           {{S("Empnum")}, {S("DependentName")}});
    addRow(c, "sp_SaveEmployeeLeave", "sp_DeleteEmployeeLeave", "leave", "tbpEmployeeLeave",
           {{S("Empnum")}, {S("LeaveCode")}, {S("DateStart"), true}, {S("DateEnd"), true}, {S("LeaveValue")},
            {S("Remarks")}, {S("HalfDay")}, {S("WithoutPay")}},
           {{S("Empnum")}, {S("LeaveCode")}, {S("DateStart"), true}, {S("DateEnd"), true}});
    addRow(c, "sp_SaveEmployeeSkill", "sp_DeleteEmployeeSkill", "skill", "tbpEmployeeSkill", {{S("Empnum")}, {S("SkillCode")}},
           {{S("Empnum")}, {S("SkillCode")}});
    addRow(c, "sp_SaveEmployeeOffense", "sp_DeleteEmployeeOffense", "offense", "tbpEmployeeOffense",
           {{S("Empnum")}, {S("OffenseCode")}, {S("Penalty")}, {S("DateStart"), true}, {S("DateEnd"), true}},
           {{S("Empnum")}, {S("OffenseCode")}, {S("DateStart"), true}, {S("DateEnd"), true}});

    // The service record row: 24 values from the service record window, or the first 22 from
    // the employee file. Named by employee, start date and salary (exact amounts). The employee
    // file writes what the 201 file holds (position, employment type, company, nature,
    // department) and who saved it; a row of the same name already on file keeps everything
    // else the service record entry gave it: its end date, pay cycles, allowance, the eight
    // details, remarks and end status (the employee file sends zeros and fixed cycles there).
    const QVector<Column> serviceRecord = {
        {S("Empnum")}, {S("DateStart"), true}, {S("DateEnd"), true}, {S("PositionCode")}, {S("Salary"), false, true},
        {S("SalCycleCode")}, {S("Allowance"), false, true}, {S("AllowCycleCode")}, {S("EmpTypeCode")},
        {S("CompanyCode")}, {S("RemarksCode")}, {S("MonthRate"), false, true}, {S("Longevity"), false, true},
        {S("HazardPay"), false, true}, {S("PERA"), false, true}, {S("AddCom"), false, true},
        {S("Laundry"), false, true}, {S("Subsistence"), false, true}, {S("MasteralRate"), false, true},
        {S("Source")}, {S("UserCode")}, {S("Department")}, {S("Remarks")}, {S("EndStatus")}};
    const QVector<Column> serviceRecordKey = {{S("Empnum")}, {S("DateStart"), true}, {S("Salary"), false, true}};
    const QStringList keptFromTheEntry = {S("DateEnd"),   S("SalCycleCode"), S("Allowance"), S("AllowCycleCode"),
                                          S("MonthRate"), S("Longevity"),    S("HazardPay"), S("PERA"),
                                          S("AddCom"),    S("Laundry"),      S("Subsistence"), S("MasteralRate")};
    const auto serviceRecords = std::make_shared<const KeyedRows::Table>(S("tbpEmployeeServiceRecord"), serviceRecord,
                                                                         serviceRecordKey, 22, keptFromTheEntry);
    c.add(S("sp_SaveEmployeeServiceRecord"), [serviceRecords](Database& db, const Statement& s) {
        if (s.values().size() != 22 && s.values().size() != 24)
            throw DatabaseError(s.procedure(), QStringLiteral("was given %1 values").arg(s.values().size()));
        return serviceRecords->save(db, s);
    }, serviceRecords->saveValues(S("service record")));
    c.add(S("sp_DeleteEmployeeServiceRecord"), [serviceRecords](Database& db, const Statement& s) {
        return serviceRecords->remove(db, s);
    }, serviceRecords->removeValues());
    // A new service record row (the entry's 24 values): its start date may be empty.
    c.addAdding(S("sp_SaveEmployeeServiceRecord"), [serviceRecords](Database& db, const Statement& s) {
        if (s.values().size() != 24)
            throw DatabaseError(s.procedure(), QStringLiteral("was given %1 values").arg(s.values().size()));
        const QString empnum = s.values().first().asText();
        return serviceRecords->add(db, s, [&db, &s, &empnum] { lockEmployee(db, s.procedure(), empnum); });
    });
}
