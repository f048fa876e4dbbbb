#include "EmployeeSearch.h"

#include "../Database.h"
#include "../DatabaseError.h"
#include "../Transaction.h"

#include <QtGlobal>

#include <functional>

namespace {

const QString kStep = QStringLiteral("prepare the employee search");

// Every employee's number and name as the lookup list shows and searches them.
QString words(const QString& row)
{
    return QStringLiteral("%1.Empnum || ' ' || %2").arg(row, EmployeeSearch::listName(row));
}

// Programs starting together on one PostgreSQL server take turns, as they do for the migrations.
void takeTurns(Database& db)
{
    if (db.backend() == Backend::PostgreSQL)
        db.query(kStep, QStringLiteral("SELECT pg_advisory_xact_lock(727274)"));
}

// Builds one of the search's helps in a transaction of its own, when `missing` still says so
// once this program has its turn. A failure leaves the search working without it, slower, and
// the log says what it reads without and why.
bool buildOnce(Database& db, const char* without, const std::function<bool()>& missing, const std::function<void()>& build)
{
    try {
        Transaction tx(db);
        takeTurns(db);
        if (missing())
            build();
        tx.commit();
    } catch (const DatabaseError& e) {
        qWarning("The employee search reads %s (slower at many employees): %s", without, qPrintable(e.driverMessage()));
        return false;
    }
    return true;
}

bool prepareSqlite(Database& db)
{
    const Recordset made = db.query(kStep, QStringLiteral("SELECT COUNT(*) AS n FROM sqlite_master WHERE name IN "
                                                          "('tbpMasterNameSearch', 'ix_tbpMaster_upper_name', "
                                                          "'ix_tbpMaster_upper_first')"));
    if (made.number(0, 0) == 3)
        return true;
    // With the list's order after it, so the first name of a range is found in the index alone,
    // and the names that begin with a text are read in order without a sort.
    db.command(kStep, QStringLiteral("CREATE INDEX IF NOT EXISTS ix_tbpMaster_upper_name ON tbpMaster "
                                     "(UPPER(Lastname), Lastname, Firstname, Middlename, Empnum)"));
    db.command(kStep, QStringLiteral("CREATE INDEX IF NOT EXISTS ix_tbpMaster_upper_first ON tbpMaster "
                                     "(UPPER(Firstname), Lastname, Firstname, Middlename, Empnum)"));
    return buildOnce(
        db, "without its text index",
        [&] {
            return db.query(kStep, QStringLiteral("SELECT COUNT(*) AS n FROM sqlite_master WHERE name = 'tbpMasterNameSearch'"))
                       .number(0, 0) == 0;
        },
        [&] {
            // The row number ties a row of the index to its employee: the triggers keep the two
            // in step on every insert, change of number or name, and removal.
            db.command(kStep, QStringLiteral("CREATE VIRTUAL TABLE tbpMasterNameSearch USING fts5(Words, tokenize = 'trigram')"));
            db.command(kStep, QStringLiteral("INSERT INTO tbpMasterNameSearch (rowid, Words) SELECT rowid, %1 FROM tbpMaster m")
                                .arg(words(QStringLiteral("m"))));
            db.command(kStep, QStringLiteral("CREATE TRIGGER tr_tbpMaster_search_add AFTER INSERT ON tbpMaster BEGIN "
                                           "INSERT INTO tbpMasterNameSearch (rowid, Words) VALUES (new.rowid, %1); END")
                                .arg(words(QStringLiteral("new"))));
            db.command(kStep, QStringLiteral("CREATE TRIGGER tr_tbpMaster_search_change AFTER UPDATE OF Empnum, Lastname, "
                                           "Firstname, Middlename ON tbpMaster BEGIN "
                                           "DELETE FROM tbpMasterNameSearch WHERE rowid = old.rowid; "
                                           "INSERT INTO tbpMasterNameSearch (rowid, Words) VALUES (new.rowid, %1); END")
                                .arg(words(QStringLiteral("new"))));
            db.command(kStep, QStringLiteral("CREATE TRIGGER tr_tbpMaster_search_remove AFTER DELETE ON tbpMaster BEGIN "
                                           "DELETE FROM tbpMasterNameSearch WHERE rowid = old.rowid; END"));
        });
}

QString quotedIdentifier(const QString& name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

bool preparePostgres(Database& db)
{
    // Looked up by name in the server's cache of the catalogue: every open asks, and a query of
    // the pg_indexes view costs a new connection more than the rest of the open together.
    const QString present = QStringLiteral(
        "SELECT COUNT(*) AS n FROM (VALUES ('ix_tbpmaster_upper_name'), ('ix_tbpmaster_upper_first'), "
        "('ix_tbpmaster_empnum_pattern'), ('ix_tbpmaster_name_trgm'), ('ix_tbpmaster_empnum_trgm')) AS i(name) "
        "WHERE to_regclass(quote_ident(current_schema()) || '.' || i.name) IS NOT NULL");
    if (db.query(kStep, present).number(0, 0) == 5)
        return true;
    {
        // The numbers, last names and first names that begin with a text, each one range.
        Transaction tx(db);
        takeTurns(db);
        db.command(kStep, QStringLiteral("CREATE INDEX IF NOT EXISTS ix_tbpMaster_upper_name ON tbpMaster "
                                         "(UPPER(Lastname) text_pattern_ops, Lastname, Firstname, Middlename, Empnum)"));
        db.command(kStep, QStringLiteral("CREATE INDEX IF NOT EXISTS ix_tbpMaster_upper_first ON tbpMaster "
                                         "(UPPER(Firstname) text_pattern_ops, Lastname, Firstname, Middlename, Empnum)"));
        db.command(kStep, QStringLiteral("CREATE INDEX IF NOT EXISTS ix_tbpMaster_empnum_pattern ON tbpMaster "
                                         "(Empnum text_pattern_ops)"));
        tx.commit();
    }
    return buildOnce(
        db, "without its trigram indexes", [] { return true; },
        [&] {
            const QString schemaOf = QStringLiteral("SELECT n.nspname AS schema FROM pg_extension e "
                                                    "JOIN pg_namespace n ON n.oid = e.extnamespace WHERE e.extname = 'pg_trgm'");
            Recordset schema = db.query(kStep, schemaOf);
            if (schema.isEmpty()) {
                // In the shared schema, so that no working schema's removal takes it away.
                db.command(kStep, QStringLiteral("CREATE EXTENSION IF NOT EXISTS pg_trgm WITH SCHEMA public"));
                schema = db.query(kStep, schemaOf);
            }
            const QString ops = quotedIdentifier(schema.text(0, 0)) + QStringLiteral(".gin_trgm_ops");
            db.command(kStep, QStringLiteral("CREATE INDEX IF NOT EXISTS ix_tbpMaster_name_trgm ON tbpMaster USING gin ((UPPER(%1)) %2)")
                                .arg(EmployeeSearch::listName(), ops));
            db.command(kStep, QStringLiteral("CREATE INDEX IF NOT EXISTS ix_tbpMaster_empnum_trgm ON tbpMaster USING gin ((UPPER(Empnum)) %1)")
                                .arg(ops));
        });
}

// A text that few employees hold is read through the table of pieces when fewer than this many
// hold it; more, and the list's first block of them is found sooner by walking the list.
constexpr int FewHolders = 2000;

// The one- and two-character pieces of each employee's words in capitals, one row per piece
// and employee: on SQLite from the places of a JSON array as long as the words (a trigger may
// not use a recursive WITH), on PostgreSQL from generate_series. `row` names the employee's
// row; `from` is the FROM clause it comes from, or empty in a trigger.
QString piecesSqlite(const QString& row, const QString& from)
{
    return QStringLiteral("SELECT substr(w.Words, p.key + 1, n.Width) AS Piece, w.Employee FROM "
                          "(SELECT UPPER(%1) AS Words, %2.Empnum AS Employee%3) AS w "
                          "JOIN json_each('[' || substr(replace(hex(zeroblob(length(w.Words))), '00', ',0'), 2) || ']') AS p "
                          "JOIN (SELECT 1 AS Width UNION ALL SELECT 2) AS n WHERE p.key + n.Width <= length(w.Words)")
        .arg(words(row), row, from);
}

// The pieces not yet in the table, each once.
QString newPiecesSqlite(const QString& row, const QString& from)
{
    return QStringLiteral("SELECT DISTINCT Piece, Employee FROM (%1) AS n WHERE NOT EXISTS (SELECT 1 FROM tbpMasterNamePieces h "
                          "WHERE h.Piece = n.Piece AND h.Employee = n.Employee)")
        .arg(piecesSqlite(row, from));
}

QString piecesPostgres(const QString& row, const QString& from)
{
    return QStringLiteral("SELECT DISTINCT substr(w.Words, p.k + 1, n.Width) AS Piece, w.Employee FROM "
                          "(SELECT UPPER(%1) AS Words, %2.Empnum AS Employee%3) AS w "
                          "CROSS JOIN generate_series(0, length(w.Words) - 1) AS p(k) "
                          "CROSS JOIN (VALUES (1), (2)) AS n(Width) WHERE p.k + n.Width <= length(w.Words)")
        .arg(words(row), row, from);
}

const QString kPiecesTable = QStringLiteral("CREATE TABLE IF NOT EXISTS tbpMasterNamePieces "
                                            "(Piece TEXT NOT NULL, Employee TEXT NOT NULL, PRIMARY KEY (Piece, Employee))");

bool preparePiecesSqlite(Database& db)
{
    const QString present = QStringLiteral("SELECT COUNT(*) AS n FROM sqlite_master WHERE name IN ('tbpMasterNamePieces', "
                                           "'tr_tbpMaster_pieces_add', 'tr_tbpMaster_pieces_change', 'tr_tbpMaster_pieces_remove')");
    if (db.query(kStep, present).number(0, 0) == 4)
        return true;
    return buildOnce(
        db, "short texts without its table of pieces", [&] { return db.query(kStep, present).number(0, 0) != 4; },
        [&] {
            // An employee's old pieces are found by their own key, so the table needs no second index.
            const QString removeOld = QStringLiteral("DELETE FROM tbpMasterNamePieces WHERE Employee = old.Empnum AND Piece IN "
                                                     "(SELECT Piece FROM (%1)); ")
                                          .arg(piecesSqlite(QStringLiteral("old"), QString()));
            // A conflict clause inside a trigger gives way to the writing statement's, so a piece
            // already there is left out by the statement itself.
            const QString addNew = QStringLiteral("INSERT INTO tbpMasterNamePieces (Piece, Employee) %1; ")
                                       .arg(newPiecesSqlite(QStringLiteral("new"), QString()));
            db.command(kStep, kPiecesTable + QStringLiteral(" WITHOUT ROWID"));
            db.command(kStep, QStringLiteral("DELETE FROM tbpMasterNamePieces"));
            db.command(kStep, QStringLiteral("INSERT INTO tbpMasterNamePieces (Piece, Employee) %1")
                                .arg(newPiecesSqlite(QStringLiteral("m"), QStringLiteral(" FROM tbpMaster m"))));
            db.command(kStep, QStringLiteral("CREATE TRIGGER IF NOT EXISTS tr_tbpMaster_pieces_add AFTER INSERT ON tbpMaster BEGIN %1END")
                                .arg(addNew));
            db.command(kStep, QStringLiteral("CREATE TRIGGER IF NOT EXISTS tr_tbpMaster_pieces_change AFTER UPDATE OF Empnum, Lastname, "
                                           "Firstname, Middlename ON tbpMaster BEGIN %1%2END")
                                .arg(removeOld, addNew));
            db.command(kStep, QStringLiteral("CREATE TRIGGER IF NOT EXISTS tr_tbpMaster_pieces_remove AFTER DELETE ON tbpMaster BEGIN %1END")
                                .arg(removeOld));
        });
}

bool preparePiecesPostgres(Database& db)
{
    const QString present = QStringLiteral(
        "SELECT COUNT(*) AS n FROM pg_trigger WHERE tgrelid = to_regclass(quote_ident(current_schema()) || '.tbpmaster') "
        "AND tgname = 'tr_tbpmaster_pieces'");
    if (db.query(kStep, present).number(0, 0) == 1)
        return true;
    return buildOnce(
        db, "short texts without its table of pieces", [&] { return db.query(kStep, present).number(0, 0) != 1; },
        [&] {
            db.command(kStep, kPiecesTable);
            db.command(kStep, QStringLiteral("DELETE FROM tbpMasterNamePieces"));
            db.command(kStep, QStringLiteral("INSERT INTO tbpMasterNamePieces (Piece, Employee) %1")
                                .arg(piecesPostgres(QStringLiteral("m"), QStringLiteral(" FROM tbpMaster m"))));
            // An employee's old pieces are found by their own key, so the table needs no second index.
            db.command(kStep, QStringLiteral(
                                  "CREATE OR REPLACE FUNCTION tbpmaster_name_pieces() RETURNS trigger LANGUAGE plpgsql AS $body$ "
                                  "BEGIN "
                                  "IF TG_OP <> 'INSERT' THEN "
                                  "DELETE FROM tbpMasterNamePieces WHERE Employee = OLD.Empnum AND Piece IN (SELECT o.Piece FROM (%1) AS o); "
                                  "END IF; "
                                  "IF TG_OP <> 'DELETE' THEN "
                                  "INSERT INTO tbpMasterNamePieces (Piece, Employee) %2 ON CONFLICT DO NOTHING; "
                                  "END IF; "
                                  "RETURN NULL; "
                                  "END $body$")
                                .arg(piecesPostgres(QStringLiteral("OLD"), QString()), piecesPostgres(QStringLiteral("NEW"), QString())));
            db.command(kStep, QStringLiteral("CREATE TRIGGER tr_tbpmaster_pieces AFTER INSERT OR DELETE OR UPDATE OF Empnum, Lastname, "
                                           "Firstname, Middlename ON tbpMaster FOR EACH ROW EXECUTE FUNCTION tbpmaster_name_pieces()"));
        });
}

} // namespace

QString EmployeeSearch::listName(const QString& row)
{
    const QString p = row.isEmpty() ? QString() : row + QLatin1Char('.');
    return QStringLiteral("%1Lastname || ', ' || %1Firstname || CASE WHEN %1Middlename = '' THEN '' ELSE ' ' || %1Middlename END")
        .arg(p);
}

bool EmployeeSearch::prepare(Database& db)
{
    return db.backend() == Backend::SQLite ? prepareSqlite(db) : preparePostgres(db);
}

bool EmployeeSearch::preparePieces(Database& db)
{
    return db.backend() == Backend::SQLite ? preparePiecesSqlite(db) : preparePiecesPostgres(db);
}

bool EmployeeSearch::fewHoldPiece(Database& db, const QString& text)
{
    const Recordset held = db.query(
        kStep, QStringLiteral("SELECT COUNT(*) AS n FROM (SELECT 1 FROM tbpMasterNamePieces WHERE Piece = :Piece LIMIT %1) AS held")
                   .arg(FewHolders),
        {{QStringLiteral("Piece"), text}});
    return held.number(0, 0) < FewHolders;
}

QString EmployeeSearch::pieceJoin(Database& db)
{
    // Each holder's row is read by its key. SQLite takes the tables in the order written when
    // told so; PostgreSQL, which estimates a short LIKE as rare and would rather scan its
    // trigram indexes whole, is given each row from a subquery it cannot merge away.
    if (db.backend() == Backend::SQLite)
        return QStringLiteral("tbpMasterNamePieces CROSS JOIN tbpMaster ON tbpMaster.Empnum = tbpMasterNamePieces.Employee");
    return QStringLiteral("tbpMasterNamePieces CROSS JOIN LATERAL (SELECT * FROM tbpMaster WHERE tbpMaster.Empnum = "
                          "tbpMasterNamePieces.Employee OFFSET 0) AS tbpMaster");
}

QString EmployeeSearch::pieceMatch()
{
    return QStringLiteral("tbpMasterNamePieces.Piece = :Piece");
}

QString EmployeeSearch::textIndexJoin()
{
    return QStringLiteral("tbpMasterNameSearch CROSS JOIN tbpMaster ON tbpMaster.rowid = tbpMasterNameSearch.rowid");
}

QString EmployeeSearch::textIndexMatch()
{
    return QStringLiteral("tbpMasterNameSearch MATCH :Words");
}

QString EmployeeSearch::heldText(const QString& pattern)
{
    // "%TEXT%" with "!" before each "%", "_" and "!" of the text.
    if (pattern.size() < 3 || !pattern.startsWith(QLatin1Char('%')) || !pattern.endsWith(QLatin1Char('%')))
        return QString();
    QString text;
    const QStringView inner = QStringView(pattern).mid(1, pattern.size() - 2);
    for (qsizetype i = 0; i < inner.size(); ++i) {
        if (inner.at(i) == QLatin1Char('!') && i + 1 < inner.size())
            ++i;
        else if (inner.at(i) == QLatin1Char('%') || inner.at(i) == QLatin1Char('_'))
            return QString();   // a wildcard inside: not one plain text
        text += inner.at(i);
    }
    return text;
}

QString EmployeeSearch::textPhrase(const QString& pattern)
{
    QString text = heldText(pattern);
    if (text.size() < 3)
        return QString();
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}
