// The lookup component's code lists: the plain lists in the shared code table, ZIP codes
// and companies in tables of their own, and the employee list from the employee master.
// Every list procedure takes the list's name first, so the lookup component calls the
// sources alike; the tables of one list ignore it.

#include "../Database.h"
#include "../DatabaseError.h"
#include "../PositionalSql.h"
#include "../ProcedureCatalogue.h"
#include "../Statement.h"
#include "EmployeeSearch.h"
#include "ProcedureAreas.h"
#include "ProcedureSql.h"

#include <QHash>

#include <memory>

namespace {

struct CodeSource {
    CodeSource(QString prefix, const ProcedureSql::CodeListStorage& storage)
        : prefix(std::move(prefix)), table(storage.table),
          listFilter(storage.sharedByLists ? QStringLiteral("ListName = :ListName") : QString()), code(storage.code),
          description(storage.description)
    {
    }
    QString prefix;        // "LookupCode": LookupCodeList, LookupCodeByCode, ...
    QString table;
    QString listFilter;    // narrows the table to one list, or empty
    QString code;          // the code column
    QString description;   // the description column
};

QString where(const CodeSource& s, const QString& condition)
{
    return QStringLiteral(" WHERE ") + (s.listFilter.isEmpty() ? condition : s.listFilter + QStringLiteral(" AND ") + condition);
}

void addReads(ProcedureCatalogue& c, const CodeSource& s)
{
    const QString select = QStringLiteral("SELECT %1 AS \"Code\", %2 AS \"Description\" FROM %3").arg(s.code, s.description, s.table);
    const QString order = QStringLiteral(" ORDER BY %1, %2").arg(s.description, s.code);
    const QStringList shape = {QStringLiteral("Code"), QStringLiteral("Description")};
    const QString list = QStringLiteral("ListName");

    c.add({s.prefix + QStringLiteral("List"), {list},
           {select + (s.listFilter.isEmpty() ? QString() : QStringLiteral(" WHERE ") + s.listFilter) + order}, {shape, {}}});
    // One block of the list for the pick dialog, which fetches as it scrolls: the rows whose code
    // or description holds the search (a LIKE pattern in capitals, '' for every row).
    // Except names a row the dialog shows first on its own (the code typed exactly), '' for none.
    const QString except = QStringLiteral(" AND %1 <> :Except").arg(s.code);
    c.add({s.prefix + QStringLiteral("Page"),
           {list, QStringLiteral("Pattern"), QStringLiteral("Except"), QStringLiteral("Offset"), QStringLiteral("Limit")},
           {select + where(s, ProcedureSql::matchesPattern({s.code, s.description}) + except) + order + ProcedureSql::page()},
           {shape, {}}});
    // The block after a row at hand (its description and code): it seeks in the list's order
    // where an offset would step past every row before it again.
    c.add({s.prefix + QStringLiteral("PageAfter"),
           {list, QStringLiteral("Pattern"), QStringLiteral("Except"), QStringLiteral("AfterDescription"),
            QStringLiteral("AfterCode"), QStringLiteral("Limit")},
           {select
            + where(s, ProcedureSql::matchesPattern({s.code, s.description}) + except
                           + QStringLiteral(" AND (%1, %2) > (:AfterDescription, :AfterCode)").arg(s.description, s.code))
            + order + QStringLiteral(" LIMIT :Limit")},
           {shape, {}}});
    // Codes and descriptions match without regard to letter case, as they are typed either way.
    c.add({s.prefix + QStringLiteral("ByCode"), {list, QStringLiteral("Code")},
           {select + where(s, QStringLiteral("UPPER(%1) = UPPER(:Code)").arg(s.code))}, {shape, {}}});
    c.add({s.prefix + QStringLiteral("ByDescription"), {list, QStringLiteral("Description")},
           {select + where(s, QStringLiteral("UPPER(%1) = UPPER(:Description)").arg(s.description))}, {shape, {}}});
}

void addUpkeep(ProcedureCatalogue& c, const CodeSource& s, const QString& insert)
{
    const QString list = QStringLiteral("ListName");
    c.add({s.prefix + QStringLiteral("Add"), {list, QStringLiteral("Code"), QStringLiteral("Description")}, {insert}});
    c.add({s.prefix + QStringLiteral("Update"),
           {list, QStringLiteral("OldCode"), QStringLiteral("Code"), QStringLiteral("Description")},
           {QStringLiteral("UPDATE %1 SET %2 = :Code, %3 = :Description").arg(s.table, s.code, s.description)
            + where(s, QStringLiteral("%1 = :OldCode").arg(s.code))}});
    c.add({s.prefix + QStringLiteral("Delete"), {list, QStringLiteral("Code")},
           {QStringLiteral("DELETE FROM %1").arg(s.table) + where(s, QStringLiteral("%1 = :Code").arg(s.code))}});
}

// The descriptions of several codes at once, each of its own list: the values come in pairs of
// list name and code, and each code matches as ByCode matches it. A window showing a dozen and
// more descriptions (the employee file) reads them in one statement instead of one each. A row
// for each code found: the place of its pair (from 0) and its description.
Recordset codeDescriptions(Database& db, const Statement& s)
{
    const QVector<SqlValue>& values = s.values();
    if (values.size() % 2 != 0)
        throw DatabaseError(s.procedure(), QStringLiteral("expects pairs of list name and code, was given %1 values")
                                               .arg(values.size()));
    // The statement's text depends only on which storage each pair reads: made once for each
    // sequence of storages. A shared table's list is bound by the program's own spelling of it.
    QString form;
    QVector<const ProcedureSql::CodeListStorage*> storages;
    QStringList listNames;
    for (int i = 0; i < values.size(); i += 2) {
        const QString name = values.at(i).asText();
        const std::optional<CodeList> list = CodeLists::byName(name);
        if (!list)
            throw DatabaseError(s.procedure(), QStringLiteral("no code list named \"%1\"").arg(name));
        const ProcedureSql::CodeListStorage& storage = ProcedureSql::storageOf(CodeLists::info(*list).source);
        storages << &storage;
        listNames << CodeLists::name(*list);
        form += storage.table + QLatin1Char(' ');
    }
    if (storages.isEmpty())
        return Recordset(s.procedure(), {QStringLiteral("Pair"), QStringLiteral("Description")},
                         {ColumnKind::Number, ColumnKind::Text});
    static QHash<QString, std::shared_ptr<const PositionalSql>> forms;
    auto it = forms.constFind(form);
    if (it == forms.constEnd()) {
        QStringList parts;
        for (int k = 0; k < storages.size(); ++k) {
            const ProcedureSql::CodeListStorage& st = *storages.at(k);
            QString condition = QStringLiteral("UPPER(%1) = UPPER(:Code%2)").arg(st.code).arg(k);
            if (st.sharedByLists)
                condition = QStringLiteral("ListName = :ListName%1 AND ").arg(k) + condition;
            parts << QStringLiteral("SELECT %1 AS \"Pair\", %2 AS \"Description\" FROM %3 WHERE %4")
                         .arg(k)
                         .arg(st.description, st.table, condition);
        }
        it = forms.insert(form, std::make_shared<const PositionalSql>(
                                    PositionalSql::from(parts.join(QStringLiteral(" UNION ALL ")))));
    }
    QVector<QVariant> bound;
    bound.reserve(values.size());
    for (int k = 0; k < storages.size(); ++k) {
        if (storages.at(k)->sharedByLists)
            bound << QVariant(listNames.at(k));
        bound << db.bindable(values.at(2 * k + 1));
    }
    return db.query(s.procedure(), *it.value(), bound);
}

// An employee as the lists show one: "LASTNAME, FIRSTNAME MIDDLENAME".
const QString employeeName = EmployeeSearch::listName();

// The lookup list's block reads of employees, by what serves the typed text: SQLite's text
// index for three characters or more when the database has it (on PostgreSQL the planner finds
// the trigram indexes itself); for one or two, the table of pieces when few employees hold
// them; else the statement as written, whose walk in the list's order finds a block of a
// common text at once. `names` are the values' names in order.
struct EmployeeBlockSql {
    QString plain;
    QString throughIndex;    // SQLite's text index, :Words
    QString throughPieces;   // the table of pieces, :Piece
};

NativeProcedure employeeBlockRead(QStringList names, EmployeeBlockSql sql, ResultShape shape)
{
    return [names = std::move(names), sql = std::move(sql), shape = std::move(shape)](Database& db, const Statement& s) {
        const auto& values = s.values();
        if (values.size() != names.size())
            throw DatabaseError(s.procedure(), QStringLiteral("expects %1 values, was given %2").arg(names.size()).arg(values.size()));
        QVariantMap params;
        for (int i = 0; i < names.size(); ++i)
            params.insert(names.at(i), db.bindable(values.at(i)));
        const QString pattern = values.at(names.indexOf(QStringLiteral("Pattern"))).asText();
        if (db.backend() == Backend::SQLite && db.hasEmployeeTextIndex()) {
            const QString words = EmployeeSearch::textPhrase(pattern);
            if (!words.isEmpty()) {
                params.insert(QStringLiteral("Words"), words);
                return db.query(s.procedure(), sql.throughIndex, params, shape);
            }
        }
        const QString text = EmployeeSearch::heldText(pattern);
        if (db.hasEmployeeNamePieces() && !text.isEmpty() && text.size() <= EmployeeSearch::PieceLength
            && EmployeeSearch::fewHoldPiece(db, text)) {
            params.insert(QStringLiteral("Piece"), text);
            return db.query(s.procedure(), sql.throughPieces.arg(EmployeeSearch::pieceJoin(db)), params, shape);
        }
        return db.query(s.procedure(), sql.plain, params, shape);
    };
}

} // namespace

void registerLookupProcedures(ProcedureCatalogue& c)
{
    using ProcedureSql::storageOf;
    const CodeSource codes(QStringLiteral("LookupCode"), storageOf(CodeListSource::Codes));
    addReads(c, codes);
    addUpkeep(c, codes, QStringLiteral("INSERT INTO tbcLookupCodes (ListName, Code, Description) "
                                       "VALUES (:ListName, :Code, :Description)"));

    const CodeSource zip(QStringLiteral("LookupZip"), storageOf(CodeListSource::ZipCodes));
    addReads(c, zip);
    addUpkeep(c, zip, QStringLiteral("INSERT INTO tbcZIPCodes (Code, Description) VALUES (:Code, :Description)"));

    const CodeSource positions(QStringLiteral("LookupPosition"), storageOf(CodeListSource::Positions));
    addReads(c, positions);
    addUpkeep(c, positions, QStringLiteral("INSERT INTO tbcPosition (Code, Description) VALUES (:Code, :Description)"));

    addReads(c, CodeSource(QStringLiteral("LookupCompany"), storageOf(CodeListSource::Companies)));

    const QString columns = QStringLiteral("SELECT Empnum AS \"Code\", %1 AS \"Description\", Lastname, Firstname, "
                                           "Middlename, CompanyCode FROM ").arg(employeeName);
    const QString employees = columns + QStringLiteral("tbpMaster");
    const QStringList employeeShape = {QStringLiteral("Code"), QStringLiteral("Description"), QStringLiteral("Lastname"),
                                       QStringLiteral("Firstname"), QStringLiteral("Middlename"), QStringLiteral("CompanyCode")};
    // The employees of one company, or of every company when AnyCompany is 1, that the user
    // UserID may see: those matched by one of the user's access rows, where a row names a
    // department (or "*") and a report group (or "*") and both must fit the employee. A user
    // without access rows sees nobody; an administrator is given the "*"/"*" row when set
    // up. A row's status is not consulted: the user settings window shows and saves every
    // row alike, so a row it shows must grant what it shows. A user with the "*"/"*" row is
    // answered once for the whole list (a test of the user alone, which the database runs
    // once), not employee by employee.
    const QString employeeScope = QStringLiteral(
        " WHERE (CompanyCode = :CompanyCode OR :AnyCompany = 1) "
        "AND (EXISTS (SELECT 1 FROM tbpPersonnelUserRights a WHERE a.UserID = :UserID AND a.DeptCode = '*' AND a.RepGroup = '*') "
        "OR EXISTS (SELECT 1 FROM tbpPersonnelUserRights r WHERE r.UserID = :UserID "
        "AND (r.DeptCode = '*' OR UPPER(r.DeptCode) = UPPER(tbpMaster.DepartmentCode)) "
        "AND (r.RepGroup = '*' OR UPPER(r.RepGroup) = UPPER(tbpMaster.ReportGroupCode))))");
    const QString employeeOrder = QStringLiteral(" ORDER BY Lastname, Firstname, Middlename, Empnum");
    const QStringList employeeScopeValues = {QStringLiteral("ListName"), QStringLiteral("CompanyCode"), QStringLiteral("AnyCompany"),
                                             QStringLiteral("UserID")};
    // Except names the employee the dialog shows first on its own (the number typed exactly), '' for none.
    const QString employeeMatch = QStringLiteral(" AND ") + ProcedureSql::matchesPattern({QStringLiteral("Empnum"), employeeName})
        + QStringLiteral(" AND Empnum <> :Except");
    c.add({QStringLiteral("LookupEmployeeList"), employeeScopeValues, {employees + employeeScope + employeeOrder}, {employeeShape, {}}});
    const QString after = QStringLiteral(
        " AND (Lastname, Firstname, Middlename, Empnum) > (:AfterLastname, :AfterFirstname, :AfterMiddlename, :AfterEmpnum)");
    const QString throughIndex = columns + EmployeeSearch::textIndexJoin() + employeeScope + QStringLiteral(" AND ")
        + EmployeeSearch::textIndexMatch() + employeeMatch;
    // %1: the join of the table of pieces, which differs by backend.
    const QString throughPieces = columns + QStringLiteral("%1") + employeeScope + QStringLiteral(" AND ")
        + EmployeeSearch::pieceMatch() + employeeMatch;
    const ResultShape shape{employeeShape, {}};
    const QString page = employeeOrder + ProcedureSql::page();
    c.add(QStringLiteral("LookupEmployeePage"),
          employeeBlockRead(employeeScopeValues + QStringList{QStringLiteral("Pattern"), QStringLiteral("Except"),
                                                              QStringLiteral("Offset"), QStringLiteral("Limit")},
                            {employees + employeeScope + employeeMatch + page, throughIndex + page, throughPieces + page}, shape));
    const QString pageAfter = after + employeeOrder + QStringLiteral(" LIMIT :Limit");
    c.add(QStringLiteral("LookupEmployeePageAfter"),
          employeeBlockRead(employeeScopeValues + QStringList{QStringLiteral("Pattern"), QStringLiteral("Except"),
                                                              QStringLiteral("AfterLastname"),
                                                              QStringLiteral("AfterFirstname"), QStringLiteral("AfterMiddlename"),
                                                              QStringLiteral("AfterEmpnum"), QStringLiteral("Limit")},
                            {employees + employeeScope + employeeMatch + pageAfter, throughIndex + pageAfter,
                             throughPieces + pageAfter},
                            shape));
    c.add(QStringLiteral("LookupCodeDescriptions"), codeDescriptions);
    // The employee of one number among those the list shows the user (its scope).
    c.add({QStringLiteral("LookupEmployeeInScope"), employeeScopeValues + QStringList{QStringLiteral("Code")},
           {employees + employeeScope + QStringLiteral(" AND Empnum = :Code")}, {employeeShape, {}}});
    c.add({QStringLiteral("LookupEmployeeByCode"), {QStringLiteral("ListName"), QStringLiteral("Code")},
           {employees + QStringLiteral(" WHERE Empnum = :Code")}, {employeeShape, {}}});
    c.add({QStringLiteral("LookupEmployeeByDescription"), {QStringLiteral("ListName"), QStringLiteral("Description")},
           {employees + QStringLiteral(" WHERE UPPER(%1) = UPPER(:Description) ORDER BY Empnum").arg(employeeName)},
           {employeeShape, {}}});
}
