#include "ProcedureCatalogue.h"

#include "CodeLists.h"
#include "DatabaseError.h"
#include "procedures/ProcedureAreas.h"

const ProcedureCatalogue& ProcedureCatalogue::instance()
{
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
    for (const QString& name : fixtures.names())
        if (program.contains(name))
            throw DatabaseError(name, QStringLiteral("the procedure is the program's own, not a fixture"));
    installedFixtures = &fixtures;
}

const ProcedureCatalogue* ProcedureCatalogue::fixtures()
{
    return installedFixtures;
}

void ProcedureCatalogue::add(SqlProcedure procedure)
{
    const QString key = procedure.name.toUpper();
    if (sql_.contains(key) || native_.contains(key))
        throw DatabaseError(procedure.name, QStringLiteral("the procedure is defined twice"));
    for (const QString& sql : procedure.sql) {
        PositionalSql positional = PositionalSql::from(sql);
        QVector<int> values;
        QStringList lists;
        for (const QString& name : positional.names) {
            values << procedure.parameters.indexOf(name);
            const std::optional<CodeList> list = values.last() < 0 ? CodeLists::byPlaceholder(name) : std::nullopt;
            lists << (list ? CodeLists::name(*list) : QString());
        }
        procedure.positional << std::move(positional);
        procedure.valueOfMark << std::move(values);
        procedure.listOfMark << std::move(lists);
    }
    keys_.insert(procedure.name, key);
    sql_.insert(key, std::move(procedure));
}

void ProcedureCatalogue::add(const QString& name, NativeProcedure procedure)
{
    const QString key = name.toUpper();
    if (sql_.contains(key) || native_.contains(key))
        throw DatabaseError(name, QStringLiteral("the procedure is defined twice"));
    keys_.insert(name, key);
    native_.insert(key, std::move(procedure));
}

void ProcedureCatalogue::addAdding(const QString& save, NativeProcedure adding)
{
    const QString key = save.toUpper();
    if (!sql_.contains(key) && !native_.contains(key))
        throw DatabaseError(save, QStringLiteral("an adding form of a save that is not in the catalogue"));
    if (adding_.contains(key))
        throw DatabaseError(save, QStringLiteral("the adding form is defined twice"));
    adding_.insert(key, std::move(adding));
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
    out << native_.keys();
    out.sort(Qt::CaseInsensitive);
    return out;
}

Statement EveryRowStatement(const QString& listProcedure, const QString& empnum)
{
    Statement s(listProcedure);
    s.text(empnum);
    if (const SqlProcedure* p = ProcedureCatalogue::instance().sqlProcedure(listProcedure))
        for (qsizetype i = 1; i < p->parameters.size(); ++i)
            s.value(SqlValue::null());
    return s;
}
