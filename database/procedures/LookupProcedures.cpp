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
#include <optional>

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
    // or description holds the search (a LIKE pattern in capitals, '' for every row), those
    // whose code or description begins with it first (Rank 1, the rest 2), each in the list's
    // order. Except names a row the dialog shows first on its own (the code typed exactly), '' for none.
    const QString rank = QStringLiteral("CASE WHEN UPPER(%1) LIKE SUBSTR(:Pattern, 2) ESCAPE '!' OR UPPER(%2) LIKE "
                                        "SUBSTR(:Pattern, 2) ESCAPE '!' THEN 1 ELSE 2 END")
                             .arg(s.code, s.description);
    const QString ranked = QStringLiteral("SELECT %1 AS \"Code\", %2 AS \"Description\", %3 AS \"Rank\" FROM %4")
                               .arg(s.code, s.description, rank, s.table);
    const QString rankedOrder = QStringLiteral(" ORDER BY 3, %1, %2").arg(s.description, s.code);
    const ResultShape rankedShape{shape + QStringList{QStringLiteral("Rank")}, {{QStringLiteral("RANK"), ColumnKind::Number}}};
    const QString except = QStringLiteral(" AND %1 <> :Except").arg(s.code);
    c.add({s.prefix + QStringLiteral("Page"),
           {list, QStringLiteral("Pattern"), QStringLiteral("Except"), QStringLiteral("Offset"), QStringLiteral("Limit")},
           {ranked + where(s, ProcedureSql::matchesPattern({s.code, s.description}) + except) + rankedOrder
            + ProcedureSql::page()},
           rankedShape});
    // The block after a row at hand (its rank, description and code): it seeks in the list's
    // order where an offset would step past every row before it again.
    c.add({s.prefix + QStringLiteral("PageAfter"),
           {list, QStringLiteral("Pattern"), QStringLiteral("Except"), QStringLiteral("AfterRank"),
            QStringLiteral("AfterDescription"), QStringLiteral("AfterCode"), QStringLiteral("Limit")},
           {ranked
            + where(s, ProcedureSql::matchesPattern({s.code, s.description}) + except
                           + QStringLiteral(" AND (%1, %2, %3) > (:AfterRank, :AfterDescription, :AfterCode)")
                                 .arg(rank, s.description, s.code))
            + rankedOrder + QStringLiteral(" LIMIT :Limit")},
           rankedShape});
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
            throw DatabaseError(s.procedure(), QStringLiteral("no code list named %1").arg(DatabaseError::quoted(name)));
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

// The employee list's pick dialog shows the employees that hold the typed text in tiers, each
// in an order of its own: those whose number begins with the text (by number), whose name as
// the list shows it (the last name first) begins with it (by last name), whose first name (and
// middle name) begins with it (by first name), then every other holder (in the list's order).
// The first three are each one range of an index, read in its order, so a block of them comes
// at once however many employees there are; the last reads as the whole list's search did,
// through what serves the typed text (EmployeeSearch). A row's tier is its Rank; with no text
// the whole list is the last tier.
struct EmployeeTier {
    int rank;
    QString begins;      // the exact test of the tier's own
    QString narrowSqlite;   // the index range that holds the tier, on SQLite
    QString narrowPostgres; // ... on PostgreSQL, as a LIKE the pattern indexes serve
    QString order;
    QString after;       // the rows after a row of the tier, in its order
};

const QString numberBegins = QStringLiteral("UPPER(Empnum) LIKE :Prefix ESCAPE '!'");
const QString nameBegins = QStringLiteral("UPPER(%1) LIKE :Prefix ESCAPE '!'").arg(employeeName);
const QString firstBegins = QStringLiteral("UPPER(Firstname || ' ' || Middlename) LIKE :Prefix ESCAPE '!'");
const QString listOrder = QStringLiteral(" ORDER BY Lastname, Firstname, Middlename, Empnum");
const QString listAfter = QStringLiteral(
    " AND (Lastname, Firstname, Middlename, Empnum) > (:AfterLastname, :AfterFirstname, :AfterMiddlename, :AfterEmpnum)");

const EmployeeTier employeeTiers[] = {
    // Employee numbers are kept in capitals.
    {1, numberBegins, QStringLiteral(" AND Empnum >= :From AND Empnum < :Below"),
     QStringLiteral(" AND Empnum LIKE :Prefix ESCAPE '!'"), QStringLiteral(" ORDER BY Empnum"),
     QStringLiteral(" AND Empnum > :AfterEmpnum")},
    {2, nameBegins, QStringLiteral(" AND UPPER(Lastname) >= :LastFrom AND UPPER(Lastname) < :LastBelow"),
     QStringLiteral(" AND UPPER(Lastname) LIKE :LastPrefix ESCAPE '!'"),
     QStringLiteral(" ORDER BY UPPER(Lastname), Lastname, Firstname, Middlename, Empnum"),
     QStringLiteral(" AND (UPPER(Lastname), Lastname, Firstname, Middlename, Empnum) > "
                    "(UPPER(:AfterLastname), :AfterLastname, :AfterFirstname, :AfterMiddlename, :AfterEmpnum)")},
    {3, firstBegins, QStringLiteral(" AND UPPER(Firstname) >= :FirstFrom AND UPPER(Firstname) < :FirstBelow"),
     QStringLiteral(" AND UPPER(Firstname) LIKE :FirstPrefix ESCAPE '!'"),
     QStringLiteral(" ORDER BY UPPER(Firstname), Lastname, Firstname, Middlename, Empnum"),
     QStringLiteral(" AND (UPPER(Firstname), Lastname, Firstname, Middlename, Empnum) > "
                    "(UPPER(:AfterFirstname), :AfterLastname, :AfterFirstname, :AfterMiddlename, :AfterEmpnum)")},
};
constexpr int OtherHolders = 4;

// The statements of the last tier, by what serves the typed text: SQLite's text index for
// three characters or more when the database has it (on PostgreSQL the planner finds the
// trigram indexes itself); for one or two, the table of pieces when few employees hold them;
// else the statement as written, whose walk in the list's order finds a block of a common
// text at once.
struct EmployeeBlockSql {
    QString plain;
    QString throughIndex;    // SQLite's text index, :Words
    QString throughPieces;   // the table of pieces, :Piece; %1 its join, which differs by backend
};

// The statements the tiers are made of.
struct TierRead {
    EmployeeBlockSql last;   // the holders (the last tier), before its exclusions and order
    QString columns;         // the first tiers' SELECT, their Rank left as %1, FROM tbpMaster
    QString scope;           // their WHERE: the user's scope, the number typed whole left out
};

// The values the tiers bind besides the statement's own, from the typed text.
void addTierValues(QVariantMap& params, const QString& pattern, Backend backend)
{
    // "%TEXT%", escaped: "TEXT%" begins with the text.
    const QString prefix = pattern.mid(1);
    params.insert(QStringLiteral("Prefix"), prefix);
    const QString text = EmployeeSearch::heldText(pattern);
    // The last name ends at the list name's comma, the first name at its first blank.
    const QString last = text.section(QLatin1Char(','), 0, 0);
    const QString first = text.section(QLatin1Char(' '), 0, 0);
    if (backend == Backend::SQLite) {
        // Each range holds every text that begins with its start: the start with its last
        // character one higher is past them all.
        const auto below = [](QString start) {
            if (!start.isEmpty())
                start.back() = QChar(start.back().unicode() + 1);
            return start;
        };
        params.insert(QStringLiteral("From"), text);
        params.insert(QStringLiteral("Below"), below(text));
        params.insert(QStringLiteral("LastFrom"), last);
        params.insert(QStringLiteral("LastBelow"), below(last));
        params.insert(QStringLiteral("FirstFrom"), first);
        params.insert(QStringLiteral("FirstBelow"), below(first));
    } else {
        params.insert(QStringLiteral("LastPrefix"), ProcedureSql::searchPattern(last, false));
        params.insert(QStringLiteral("FirstPrefix"), ProcedureSql::searchPattern(first, false));
    }
}

// Whether a range can stand for the text's tier: a character the range cannot step past (the
// highest there is) leaves the tier to its exact test alone.
bool rangeServes(const QString& text)
{
    return !text.isEmpty() && text.back().unicode() != 0xffff;
}

// The statement of one of the first tiers.
QString tierSql(const TierRead& read, const EmployeeTier& tier, Backend backend, const QString& text, bool after)
{
    QString sql = read.columns.arg(tier.rank) + read.scope + QStringLiteral(" AND ") + tier.begins;
    for (const EmployeeTier& earlier : employeeTiers)
        if (earlier.rank < tier.rank)
            sql += QStringLiteral(" AND NOT ") + earlier.begins;
    const QString part = tier.rank == 2   ? text.section(QLatin1Char(','), 0, 0)
                         : tier.rank == 3 ? text.section(QLatin1Char(' '), 0, 0)
                                          : text;
    if (rangeServes(part))
        sql += backend == Backend::SQLite ? tier.narrowSqlite : tier.narrowPostgres;
    return sql + (after ? tier.after : QString()) + tier.order;
}

// The statement of the last tier.
QString holdersSql(Database& db, const TierRead& read, const QString& pattern, QVariantMap& params, bool after)
{
    QString sql = read.last.plain;
    if (db.backend() == Backend::SQLite && db.hasEmployeeTextIndex()) {
        if (const QString words = EmployeeSearch::textPhrase(pattern); !words.isEmpty()) {
            params.insert(QStringLiteral("Words"), words);
            sql = read.last.throughIndex;
        }
    }
    const QString text = EmployeeSearch::heldText(pattern);
    if (sql == read.last.plain && db.hasEmployeeNamePieces() && !text.isEmpty() && text.size() <= EmployeeSearch::PieceLength
        && EmployeeSearch::fewHoldPiece(db, text)) {
        params.insert(QStringLiteral("Piece"), text);
        sql = read.last.throughPieces.arg(EmployeeSearch::pieceJoin(db));
    }
    if (!text.isEmpty())
        for (const EmployeeTier& tier : employeeTiers)
            sql += QStringLiteral(" AND NOT ") + tier.begins;
    return sql + (after ? listAfter : QString()) + listOrder;
}

// The block read of the employee list: `names` are the statement's values in order; with
// `after`, the rows after the row named by AfterRank and the After... values, else the rows
// from Offset. Limit rows at most, tier after tier.
NativeProcedure employeeBlockRead(QStringList names, TierRead read, ResultShape shape, bool after)
{
    return [names = std::move(names), read = std::move(read), shape = std::move(shape), after](Database& db,
                                                                                               const Statement& s) {
        const auto& values = s.values();
        if (values.size() != names.size())
            throw DatabaseError(s.procedure(), QStringLiteral("expects %1 values, was given %2").arg(names.size()).arg(values.size()));
        QVariantMap params;
        for (int i = 0; i < names.size(); ++i)
            params.insert(names.at(i), db.bindable(values.at(i)));
        const QString pattern = values.at(names.indexOf(QStringLiteral("Pattern"))).asText();
        const QString text = EmployeeSearch::heldText(pattern);
        if (!text.isEmpty())
            addTierValues(params, pattern, db.backend());
        const int fromRank = after ? int(params.value(QStringLiteral("AfterRank")).toLongLong()) : 0;
        qint64 offset = after ? 0 : params.value(QStringLiteral("Offset")).toLongLong();
        qint64 wanted = params.value(QStringLiteral("Limit")).toLongLong();
        std::optional<Recordset> rows;
        // Rows from the tier at hand on: its rows after the row given, or from the offset left.
        const auto readTier = [&](const QString& sql, bool seek) {
            QVariantMap p = params;
            p.insert(QStringLiteral("Limit"), wanted);
            p.insert(QStringLiteral("Offset"), offset);
            const Recordset block = db.query(s.procedure(), sql + (seek ? QStringLiteral(" LIMIT :Limit") : ProcedureSql::page()), p, shape);
            if (!rows) {
                rows = block;
            } else {
                for (int r = 0; r < block.rowCount(); ++r) {
                    QVector<QVariant> row;
                    for (int c = 0; c < block.columnCount(); ++c)
                        row << block.value(r, c);
                    rows->appendRow(std::move(row));
                }
            }
            wanted -= block.rowCount();
            offset = 0;
        };
        if (!text.isEmpty()) {
            for (const EmployeeTier& tier : employeeTiers) {
                if (wanted <= 0 || tier.rank < fromRank)
                    continue;
                const bool seek = after && tier.rank == fromRank;
                const QString sql = tierSql(read, tier, db.backend(), text, seek);
                // An offset past the tier's rows goes on into the next tier.
                if (offset > 0) {
                    const qint64 held = db.query(s.procedure(), QStringLiteral("SELECT COUNT(*) AS n FROM (%1) AS tier").arg(sql), params)
                                            .number(0, 0);
                    if (offset >= held) {
                        offset -= held;
                        continue;
                    }
                }
                readTier(sql, seek);
            }
        }
        if (wanted > 0 || !rows) {
            const bool seek = after && fromRank == OtherHolders;
            readTier(holdersSql(db, read, pattern, params, seek), seek);
        }
        return *rows;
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
    // The block reads: the tiers' columns with their Rank, and the last tier's holders.
    const QString ranked = QStringLiteral("SELECT Empnum AS \"Code\", %1 AS \"Description\", Lastname, Firstname, "
                                          "Middlename, CompanyCode, %2 AS \"Rank\" FROM ")
                               .arg(employeeName);
    const QString holders = ranked.arg(OtherHolders);
    TierRead read;
    read.columns = ranked + QStringLiteral("tbpMaster");
    read.scope = employeeScope + QStringLiteral(" AND Empnum <> :Except");
    read.last.plain = holders + QStringLiteral("tbpMaster") + employeeScope + employeeMatch;
    read.last.throughIndex = holders + EmployeeSearch::textIndexJoin() + employeeScope + QStringLiteral(" AND ")
        + EmployeeSearch::textIndexMatch() + employeeMatch;
    read.last.throughPieces = holders + QStringLiteral("%1") + employeeScope + QStringLiteral(" AND ")
        + EmployeeSearch::pieceMatch() + employeeMatch;
    const ResultShape shape{employeeShape + QStringList{QStringLiteral("Rank")}, {{QStringLiteral("RANK"), ColumnKind::Number}}};
    c.add(QStringLiteral("LookupEmployeePage"),
          employeeBlockRead(employeeScopeValues + QStringList{QStringLiteral("Pattern"), QStringLiteral("Except"),
                                                              QStringLiteral("Offset"), QStringLiteral("Limit")},
                            read, shape, false));
    c.add(QStringLiteral("LookupEmployeePageAfter"),
          employeeBlockRead(employeeScopeValues + QStringList{QStringLiteral("Pattern"), QStringLiteral("Except"),
                                                              QStringLiteral("AfterRank"), QStringLiteral("AfterLastname"),
                                                              QStringLiteral("AfterFirstname"), QStringLiteral("AfterMiddlename"),
                                                              QStringLiteral("AfterEmpnum"), QStringLiteral("Limit")},
                            read, shape, true));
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
