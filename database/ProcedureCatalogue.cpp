/*
 * Keeps the program's procedures by name, ignoring case. SQL procedures have their texts made
 * positional once, with each mark tied to a parameter or a code list. Native procedures and the
 * adding forms of saves are wrapped so they run on their read values. Every lookup goes through
 * keyOf, which maps a registered name to its upper-case key and any other spelling to its own
 * upper case.
 */
#include "ProcedureCatalogue.h"

#include "CodeLists.h"
#include "DatabaseError.h"
#include "procedures/ProcedureAreas.h"

const ProcedureCatalogue& ProcedureCatalogue::instance()
{
    // Built on the first call only. Because add throws on a repeated name, a name registered by
    // two areas makes this first call raise DatabaseError.
    static const ProcedureCatalogue catalogue = [] {
        ProcedureCatalogue c;
        registerEmployeeListProcedures(c);
        registerCompanyProcedures(c);
        registerPayrollSetupProcedures(c);
        registerEmployeeDueProcedures(c);
        registerContributionEntryProcedures(c);
        registerSignOnProcedures(c);
        registerLookupProcedures(c);
        registerEmployeeRecordProcedures(c);
        registerEmployeeHistoryProcedures(c);
        registerEmployeeHistoryEntryProcedures(c);
        registerPayTableProcedures(c);
        registerEmployeeSelectionProcedures(c);
        registerUserSettingsProcedures(c);
        registerReportProcedures(c);
        registerAttendanceProcedures(c);
        registerPositionProcedures(c);
        registerAllowanceOvertimeProcedures(c);
        registerLeaveRatesProcedures(c);
        registerBatchSalaryProcedures(c);
        registerAppraisalProcedures(c);
        return c;
    }();
    return catalogue;
}

namespace {
const ProcedureCatalogue* installedFixtures = nullptr;
}

void ProcedureCatalogue::installFixtures(const ProcedureCatalogue& fixtures)
{
    const ProcedureCatalogue& program = instance();
    // contains ignores case, so a fixture whose name differs from a program procedure only in case
    // is refused too.
    for (const QString& name : fixtures.names())
        if (program.contains(name))
            throw DatabaseError(name, QStringLiteral("the procedure is the program's own, not a fixture"));
    // Only the address is kept, so the fixtures must outlive every later call of fixtures(). A
    // second install replaces the first.
    installedFixtures = &fixtures;
}

const ProcedureCatalogue* ProcedureCatalogue::fixtures()
{
    return installedFixtures;
}

void ProcedureCatalogue::add(SqlProcedure procedure)
{
    const QString key = procedure.name.toUpper();
    // SQL and native procedures share one key space, so they cannot share a name in any casing.
    if (sql_.contains(key) || native_.contains(key))
        throw DatabaseError(procedure.name, QStringLiteral("the procedure is defined twice"));
    bool writes = false;
    for (const QString& sql : procedure.sql) {
        PositionalSql positional = PositionalSql::from(sql);
        writes = writes || positional.writes;
        QVector<int> values;
        QStringList lists;
        for (const QString& name : positional.names) {
            // A mark naming no parameter gets -1 and is then looked up as a code-list placeholder;
            // a mark with neither gets an empty list name. The three vectors grow together, one
            // entry per SQL text.
            values << procedure.parameters.indexOf(name);
            const std::optional<CodeList> list = values.last() < 0 ? CodeLists::byPlaceholder(name) : std::nullopt;
            lists << (list ? CodeLists::name(*list) : QString());
        }
        procedure.positional << std::move(positional);
        procedure.valueOfMark << std::move(values);
        procedure.listOfMark << std::move(lists);
    }
    // A value written into an amount or a date column is read as one: bound as it came, "9e14"
    // would be stored as a figure and "02/31/2024" as no date.
    if (writes)
        procedure.values = procedure.values.withColumnKinds(procedure.parameters);
    keys_.insert(procedure.name, key);
    sql_.insert(key, std::move(procedure));
}

namespace {

// The procedure, run on its values as `values` reads them (and, for a save of an employee's row,
// after the employee was found): as it is when there is nothing to read.
NativeProcedure readingValues(NativeProcedure procedure, const ProcedureValues& values)
{
    // With no typed values and no employee to find, the procedure runs unwrapped. Otherwise the
    // wrapper holds its own copy of values.
    if (values.typedValues().isEmpty() && !values.ownedByEmployee())
        return procedure;
    return [procedure = std::move(procedure), values](Database& db, const Statement& s) {
        return values.run(db, s, [&](const Statement& read) { return procedure(db, read); });
    };
}

} // namespace

void ProcedureCatalogue::add(const QString& name, NativeProcedure procedure, const ProcedureValues& values)
{
    const QString key = name.toUpper();
    if (sql_.contains(key) || native_.contains(key))
        throw DatabaseError(name, QStringLiteral("the procedure is defined twice"));
    keys_.insert(name, key);
    nativeValues_.insert(key, values);
    native_.insert(key, readingValues(std::move(procedure), values));
}

const ProcedureValues* ProcedureCatalogue::values(const QString& name) const
{
    if (const SqlProcedure* p = sqlProcedure(name))
        return &p->values;
    const auto it = nativeValues_.constFind(keyOf(name));
    return it == nativeValues_.constEnd() ? nullptr : &it.value();
}

void ProcedureCatalogue::addAdding(const QString& save, NativeProcedure adding)
{
    const QString key = save.toUpper();
    if (!sql_.contains(key) && !native_.contains(key))
        throw DatabaseError(save, QStringLiteral("an adding form of a save that is not in the catalogue"));
    if (adding_.contains(key))
        throw DatabaseError(save, QStringLiteral("the adding form is defined twice"));
    // values(save) cannot be null here, because the save was found above. An adding form must
    // therefore be added after its save, and it reads the save's values.
    adding_.insert(key, readingValues(std::move(adding), *values(save)));
}

const NativeProcedure* ProcedureCatalogue::addingProcedure(const QString& save) const
{
    const auto it = adding_.constFind(keyOf(save));
    return it == adding_.constEnd() ? nullptr : &it.value();
}

QString ProcedureCatalogue::keyOf(const QString& name) const
{
    const auto it = keys_.constFind(name);
    return it != keys_.constEnd() ? it.value() : name.toUpper();
}

const SqlProcedure* ProcedureCatalogue::sqlProcedure(const QString& name) const
{
    const auto it = sql_.constFind(keyOf(name));
    return it == sql_.constEnd() ? nullptr : &it.value();
}

const NativeProcedure* ProcedureCatalogue::nativeProcedure(const QString& name) const
{
    const auto it = native_.constFind(keyOf(name));
    return it == native_.constEnd() ? nullptr : &it.value();
}

bool ProcedureCatalogue::contains(const QString& name) const
{
    return sqlProcedure(name) || nativeProcedure(name);
}

QStringList ProcedureCatalogue::names() const
{
    QStringList out;
    for (const auto& p : sql_)
        out << p.name;
    // Native procedures are listed by their upper-case keys, while SQL ones keep the spelling they
    // were registered with.
    out << native_.keys();
    out.sort(Qt::CaseInsensitive);
    return out;
}

Statement EveryRowStatement(const QString& listProcedure, const QString& empnum)
{
    Statement s(listProcedure);
    s.text(empnum);
    // The employee number fills the first parameter and a null fills each of the others; three
    // parameters give the number and two nulls. A native or unknown procedure gets the number
    // alone.
    if (const SqlProcedure* p = ProcedureCatalogue::instance().sqlProcedure(listProcedure))
        for (qsizetype i = 1; i < p->parameters.size(); ++i)
            s.value(SqlValue::null());
    return s;
}
