/*
 * Builds the SQL texts the procedure files register and checks the values their statements
 * receive. The upsert builders share insertOnConflict, which refuses versioned tables;
 * upsertMaster goes to VersionedRows instead. describe and DescribedCodes both read a list's
 * table, columns and flags from storageOf, so the two give the same descriptions. amountOf, dateOf
 * and timeOf turn a statement's values into typed ones or raise DatabaseError. requireEmployeeFile
 * and requireCodeOnFile query inside the caller's save and refuse it when the row is absent.
 */
#include "ProcedureSql.h"

#include "../Database.h"
#include "../DatabaseError.h"
#include "../DateText.h"
#include "../DisplayFormat.h"
#include "VersionedRows.h"

#include <QTime>

#include <cmath>
#include <limits>

namespace ProcedureSql {

namespace {

// "INSERT INTO table (key, columns) VALUES (:key, :columns) ON CONFLICT (key) ", the parameters
// named as the columns.
QString insertOnConflict(const QString& table, const QStringList& key, const QStringList& columns)
{
    // A row that carries a version moves it with every write: VersionedRows makes those.
    if (VersionedRows::isVersioned(table))
        throw DatabaseError(table, QStringLiteral("a versioned row is written through VersionedRows"));
    // Key columns come first. For example, table tbhAuthorization, key {Empnum} and columns
    // {Remarks} give "INSERT INTO tbhAuthorization (Empnum, Remarks) VALUES (:Empnum, :Remarks) ON
    // CONFLICT (Empnum) ".
    const QStringList all = key + columns;
    QStringList params;
    for (const QString& c : all)
        params << QLatin1Char(':') + c;
    // The trailing space lets callers append DO NOTHING or DO UPDATE directly.
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) ON CONFLICT (%4) ")
        .arg(table, all.join(QStringLiteral(", ")), params.join(QStringLiteral(", ")), key.join(QStringLiteral(", ")));
}

} // namespace

QString upsert(const QString& table, const QStringList& key, const QStringList& columns)
{
    // Each non-key column takes the incoming value: {Remarks} gives "Remarks = excluded.Remarks".
    QStringList sets;
    for (const QString& c : columns)
        sets << c + QStringLiteral(" = excluded.") + c;
    // With no non-key columns an empty SET list would be invalid SQL, so the upsert falls back to
    // DO NOTHING and behaves like insertIfFree.
    return insertOnConflict(table, key, columns)
        + (sets.isEmpty() ? QStringLiteral("DO NOTHING") : QStringLiteral("DO UPDATE SET ") + sets.join(QStringLiteral(", ")));
}

QString insertIfFree(const QString& table, const QStringList& key, const QStringList& columns)
{
    return insertOnConflict(table, key, columns) + QStringLiteral("DO NOTHING");
}

// extraSet is appended to the joined assignments exactly as written, with no separator, so when
// columns is non-empty it must begin with its own comma. The extraInsert columns join the insert
// list but get no excluded assignment.
QString upsertMaster(const QStringList& columns, const QString& extraSet, const QStringList& extraInsert)
{
    QStringList sets;
    for (const QString& c : columns)
        sets << c + QStringLiteral(" = excluded.") + c;
    return VersionedRows::upsert(QStringLiteral("tbpMaster"), {QStringLiteral("Empnum")}, columns + extraInsert,
                                 sets.join(QStringLiteral(", ")) + extraSet);
}

const CodeListStorage& storageOf(CodeListSource source)
{
    // The static locals are built once on first call, and the references returned stay valid for
    // the whole run. Only the lookup codes table is shared by many lists, and only the companies
    // entry clears codeUniqueCaseBlind.
    static const CodeListStorage codes{QStringLiteral("tbcLookupCodes"), QStringLiteral("Code"),
                                       QStringLiteral("Description"), true};
    // A company's code is its key as spelt: two codes may differ in letter case only.
    static const CodeListStorage companies{QStringLiteral("TBCCOMPANYSETUP"), QStringLiteral("Code"),
                                           QStringLiteral("CompanyName"), false, false};
    static const CodeListStorage zipCodes{QStringLiteral("tbcZIPCodes"), QStringLiteral("Code"),
                                          QStringLiteral("Description"), false};
    // The positions' table also holds each position's record (the position build file's).
    static const CodeListStorage positions{QStringLiteral("tbcPosition"), QStringLiteral("Code"),
                                           QStringLiteral("Description"), false};
    // Employees breaks out of the switch, as does any value outside the enum, and so reaches the
    // throw below.
    switch (source) {
    case CodeListSource::Codes: return codes;
    case CodeListSource::Positions: return positions;
    case CodeListSource::Companies: return companies;
    case CodeListSource::ZipCodes: return zipCodes;
    case CodeListSource::Employees: break;
    }
    throw DatabaseError(QStringLiteral("code lists"), QStringLiteral("the employee list is kept in the employee master"));
}

QString describe(CodeList list, const QString& codeExpression)
{
    // Example: for a list kept in tbcLookupCodes, the inner SELECT filters on ListName through the
    // list's placeholder. A code with no row makes the scalar subquery NULL, and COALESCE turns
    // that into ''.
    const CodeListStorage& s = storageOf(CodeLists::info(list).source);
    // The storage's columns are renamed inside a derived table, so that codeExpression, written
    // unqualified, can only mean the outer query's column even where the outer table also has a
    // column named Code or Description.
    const QString rows = QStringLiteral("SELECT %1 AS CodeRowCode, %2 AS CodeRowDescription FROM %3%4")
                             .arg(s.code, s.description, s.table,
                                  s.sharedByLists ? QStringLiteral(" WHERE ListName = :") + CodeLists::placeholder(list)
                                                  : QString());
    // MIN: a table without a case-blind unique code (companies) may match twice, and a scalar
    // subquery must give one row.
    return QStringLiteral("COALESCE((SELECT MIN(CodeRow.CodeRowDescription) FROM (%1) CodeRow "
                          "WHERE UPPER(CodeRow.CodeRowCode) = UPPER(%2)), '')")
        .arg(rows, codeExpression);
}

// The alias number is the join count before this call, so the first call gives DescribedCode1 and
// the second DescribedCode2. Every call adds a join, even for a column already described. from()
// and fromRows() see only the joins added so far, so all describe calls must come first.
QString DescribedCodes::describe(CodeList list, const QString& codeColumn)
{
    const CodeListStorage& s = storageOf(CodeLists::info(list).source);
    const QString alias = QStringLiteral("DescribedCode%1").arg(joins_.size() + 1);
    codeColumns_ << codeColumn;
    // For a shared list, the ListName test sits in the ON clause rather than in a WHERE. A row
    // whose code is missing from the list therefore still appears, with a NULL description.
    if (s.codeUniqueCaseBlind) {
        // A plain renaming subquery: the database folds it into the join and may read the
        // list's case-blind code index.
        QString on = QStringLiteral("UPPER(%1.CodeRowCode) = UPPER(%2)").arg(alias, codeColumn);
        if (s.sharedByLists)
            on = QStringLiteral("%1.CodeRowList = :%2 AND ").arg(alias, CodeLists::placeholder(list)) + on;
        joins_ << QStringLiteral("LEFT JOIN (SELECT %1%2 AS CodeRowCode, %3 AS CodeRowDescription FROM %4) %5 ON %6")
                      .arg(s.sharedByLists ? QStringLiteral("ListName AS CodeRowList, ") : QString(), s.code,
                           s.description, s.table, alias, on);
    } else {
        // Codes that may repeat, letter case aside: one row per code, its least description,
        // as describe() gives.
        joins_ << QStringLiteral("LEFT JOIN (SELECT UPPER(%1) AS CodeRowKey, MIN(%2) AS CodeRowDescription FROM %3%4 "
                                 "GROUP BY UPPER(%1)) %5 ON %5.CodeRowKey = UPPER(%6)")
                      .arg(s.code, s.description, s.table,
                           s.sharedByLists ? QStringLiteral(" WHERE ListName = :") + CodeLists::placeholder(list) : QString(),
                           alias, codeColumn);
    }
    // Gives '' when the join found no matching row.
    return QStringLiteral("COALESCE(%1.CodeRowDescription, '')").arg(alias);
}

QString DescribedCodes::from() const
{
    // With nothing described, the FROM clause is just the table's name.
    return joins_.isEmpty() ? table_ : table_ + QLatin1Char(' ') + joins_.join(QLatin1Char(' '));
}

QString DescribedCodes::fromRows(const QString& rows) const
{
    // The derived table takes the table's own name, so column references qualified with it, and
    // the joins' ON clauses, resolve against the chosen rows.
    const QString derived = QStringLiteral("(%1) AS %2").arg(rows, table_);
    return joins_.isEmpty() ? derived : derived + QLatin1Char(' ') + joins_.join(QLatin1Char(' '));
}

QString nullsFirst(const QString& column)
{
    // Example: "HireDate" gives "CASE WHEN HireDate IS NULL THEN 0 ELSE 1 END, HireDate". These
    // are two ORDER BY terms, so a DESC appended after them would reverse only the last one.
    return QStringLiteral("CASE WHEN %1 IS NULL THEN 0 ELSE 1 END, %1").arg(column);
}

Currency amountOf(const SqlValue& value, const QString& source, const QString& field)
{
    const QString step = source.isEmpty() ? QStringLiteral("amount") : source;
    const QString name = field.isEmpty() ? QStringLiteral("an amount") : field;
    // The error is built only when a check fails.
    const auto beyond = [&] { return DatabaseError(step, QStringLiteral("%1 is out of range").arg(name)); };
    // The largest number of units an amount holds.
    constexpr std::int64_t maxUnits = std::numeric_limits<std::int64_t>::max() / Currency::Scale;
    switch (value.kind()) {
    case SqlValue::Kind::Amount:
        return value.asAmount();
    case SqlValue::Kind::Number: {
        if (value.value().typeId() == QMetaType::Double) {
            const double d = value.value().toDouble();
            // NaN and infinities fail isfinite; the bound is strict, so exactly maxUnits is
            // refused as well.
            if (!std::isfinite(d) || std::fabs(d) >= double(maxUnits))
                throw beyond();
            return Currency::fromDouble(d);
        }
        const qlonglong units = value.value().toLongLong();
        // The range is symmetric, so the int64 minimum, which has no positive counterpart, is
        // refused too.
        if (units > maxUnits || units < -maxUnits)
            throw beyond();
        return Currency::fromUnits(units);
    }
    case SqlValue::Kind::Text: {
        const QString text = value.asText();
        if (const std::optional<Currency> amount = Currency::parse(text))
            return *amount;
        // Numeric-looking text that Currency::parse rejects, or the display's out-of-range text,
        // is reported as out of range rather than as "no amount".
        if (DisplayFormat::isNumeric(text) || text.trimmed() == DisplayFormat::outOfRangeText())
            throw beyond();
        throw DatabaseError(step, QStringLiteral("%1 %2 is no amount").arg(name, DatabaseError::quoted(text)));
    }
    default:
        // Null and any other kind, a date for example, count as missing.
        throw DatabaseError(step, QStringLiteral("%1 is missing").arg(name));
    }
}

QDate dateOf(const SqlValue& value, const QString& source, const QString& field)
{
    const QString step = source.isEmpty() ? QStringLiteral("date") : source;
    const QString name = field.isEmpty() ? QStringLiteral("a date") : field;
    switch (value.kind()) {
    case SqlValue::Kind::Date:
        // A date value that is invalid reads as the null date instead of raising an error.
        return value.asDate().isValid() ? value.asDate() : QDate();
    case SqlValue::Kind::Null:
        return {};
    case SqlValue::Kind::Text: {
        const QString text = value.asText().trimmed();
        // The text is trimmed first, so "  " and " --/--/---- " also give a null date.
        if (text.isEmpty() || text == QLatin1String("--/--/----"))
            return {};
        const QDate date = DateText::toDate(text);
        if (!date.isValid())
            throw DatabaseError(step, QStringLiteral("%1 %2 is no date").arg(name, DatabaseError::quoted(text)));
        return date;
    }
    default:
        // Any kind other than date, null or text, such as an amount, is refused.
        throw DatabaseError(step, QStringLiteral("%1 %2 is no date").arg(name, DatabaseError::quoted(value.asText())));
    }
}

QString timeOf(const SqlValue& value, const QString& source, const QString& field)
{
    const QString step = source.isEmpty() ? QStringLiteral("time") : source;
    const QString name = field.isEmpty() ? QStringLiteral("a time") : field;
    // A value that is not text becomes empty, which never parses as a time, so it always raises
    // the error.
    const QString text = value.kind() == SqlValue::Kind::Text ? value.asText() : QString();
    if (!QTime::fromString(text, QStringLiteral("HH:mm")).isValid())
        throw DatabaseError(step, QStringLiteral("%1 %2 is no time").arg(name, DatabaseError::quoted(value.asText())));
    // The text is returned as received, untrimmed and unchanged, for example "08:30".
    return text;
}

namespace {

// An employee number as a refusal names it: a long one by its start only, never a whole pasted text.
QString shownEmployee(const QString& empnum)
{
    const QString quoted = DatabaseError::quoted(empnum);
    // Removes the first and last characters, the marks that quoted puts around the text, and keeps
    // whatever it shortened.
    return quoted.mid(1, quoted.size() - 2);
}

} // namespace

void requireEmployeeFile(Database& db, const QString& source, const SqlValue& empnum, const QString& what)
{
    static const QString employee = QStringLiteral("SELECT Empnum FROM tbpMaster WHERE Empnum = :Empnum");
    // FOR KEY SHARE is used only on PostgreSQL; the plain select serves every other backend.
    static const QString held = employee + QStringLiteral(" FOR KEY SHARE");
    if (db.query(source, db.backend() == Backend::PostgreSQL ? held : employee, {{QStringLiteral("Empnum"), db.bindable(empnum)}})
            .isEmpty())
        throw DatabaseError::refusal(
            QStringLiteral("Employee #%1 has no 201 file; the %2 was not saved.").arg(shownEmployee(empnum.asText()), what));
}

void requireCodeOnFile(Database& db, const QString& source, CodeList list, const SqlValue& code, const QString& refusal)
{
    const CodeListStorage& s = storageOf(CodeLists::info(list).source);
    // Example: a list in tbcLookupCodes gives "SELECT 1 FROM tbcLookupCodes WHERE ListName =
    // :<placeholder> AND UPPER(Code) = UPPER(:Code)", and the upper-casing makes letter case
    // irrelevant to the match.
    const QString sql = QStringLiteral("SELECT 1 FROM %1 WHERE %2UPPER(%3) = UPPER(:Code)")
                            .arg(s.table,
                                 s.sharedByLists ? QStringLiteral("ListName = :") + CodeLists::placeholder(list) + QStringLiteral(" AND ")
                                                 : QString(),
                                 s.code);
    if (db.query(source, sql, {{QStringLiteral("Code"), db.bindable(code)}}).isEmpty())
        throw DatabaseError::refusal(refusal);
}

QString matchesPattern(const QStringList& expressions)
{
    // The empty-pattern test comes first so that '' matches every row. Example: {"Empnum",
    // "Lastname"} gives "(:Pattern = '' OR UPPER(Empnum) LIKE :Pattern ESCAPE '!' OR
    // UPPER(Lastname) LIKE :Pattern ESCAPE '!')". The parentheses let the caller AND the condition
    // with others.
    QStringList any{QStringLiteral(":Pattern = ''")};
    for (const QString& e : expressions)
        any << QStringLiteral("UPPER(%1) LIKE :Pattern ESCAPE '!'").arg(e);
    return QLatin1Char('(') + any.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

QString page()
{
    // The leading space lets it be appended straight after an ORDER BY.
    return QStringLiteral(" LIMIT :Limit OFFSET :Offset");
}

QString searchPattern(const QString& typed, bool contains)
{
    // Only the contains search trims its text, so a begins-with search keeps leading spaces: "  "
    // gives "  %" for begins-with but '' for contains.
    const QString text = (contains ? typed.trimmed() : typed).toUpper();
    // An empty pattern falls into matchesPattern's ":Pattern = ''" branch, which lists every row.
    if (text.isEmpty())
        return QString();
    QString escaped;
    for (const QChar c : text) {
        // The LIKE wildcards and the escape mark itself each get a "!" in front. For example,
        // "50%" with contains gives "%50!%%", and "a_b" without it gives "A!_B%".
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('!'))
            escaped += QLatin1Char('!');
        escaped += c;
    }
    return (contains ? QStringLiteral("%") : QString()) + escaped + QStringLiteral("%");
}

} // namespace ProcedureSql
