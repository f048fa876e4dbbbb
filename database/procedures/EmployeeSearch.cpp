#include "EmployeeSearch.h"

#include "../Database.h"
#include "../DatabaseError.h"
#include "../Transaction.h"

#include <QtGlobal>

namespace {

const QString kStep = QStringLiteral("prepare the employee search");

// Every employee's number and name as the lookup list shows and searches them.
QString words(const QString& row)
{
    return QStringLiteral("%1.Empnum || ' ' || %2").arg(row, EmployeeSearch::listName(row));
}

bool prepareSqlite(Database& db)
{
    const Recordset made = db.query(kStep, QStringLiteral("SELECT COUNT(*) AS n FROM sqlite_master WHERE name IN "
                                                          "('tbpMasterNameSearch', 'ix_tbpMaster_upper_name')"));
    if (made.number(0, 0) == 2)
        return true;
    // With the list's order after it, so the first name of a range is found in the index alone.
    db.command(kStep, QStringLiteral("CREATE INDEX IF NOT EXISTS ix_tbpMaster_upper_name ON tbpMaster "
                                     "(UPPER(Lastname), Lastname, Firstname, Middlename, Empnum)"));
    try {
        Transaction tx(db);
        if (db.query(kStep, QStringLiteral("SELECT COUNT(*) AS n FROM sqlite_master WHERE name = 'tbpMasterNameSearch'"))
                .number(0, 0) == 0) {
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
        }
        tx.commit();
    } catch (const DatabaseError& e) {
        qWarning("The employee search reads without its text index (slower at many employees): %s",
                 qPrintable(e.driverMessage()));
        return false;
    }
    return true;
}

QString quotedIdentifier(const QString& name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

bool preparePostgres(Database& db)
{
    const QString present = QStringLiteral(
        "SELECT COUNT(*) AS n FROM pg_indexes WHERE schemaname = current_schema() "
        "AND indexname IN ('ix_tbpmaster_upper_name', 'ix_tbpmaster_name_trgm', 'ix_tbpmaster_empnum_trgm')");
    if (db.query(kStep, present).number(0, 0) == 3)
        return true;
    {
        Transaction tx(db);
        // Programs starting together take turns, as they do for the migrations.
        db.query(kStep, QStringLiteral("SELECT pg_advisory_xact_lock(727274)"));
        db.command(kStep, QStringLiteral("CREATE INDEX IF NOT EXISTS ix_tbpMaster_upper_name ON tbpMaster "
                                         "(UPPER(Lastname) text_pattern_ops, Lastname, Firstname, Middlename, Empnum)"));
        tx.commit();
    }
    try {
        Transaction tx(db);
        db.query(kStep, QStringLiteral("SELECT pg_advisory_xact_lock(727274)"));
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
        tx.commit();
    } catch (const DatabaseError& e) {
        qWarning("The employee search reads without its trigram indexes (slower at many employees): %s",
                 qPrintable(e.driverMessage()));
        return false;
    }
    return true;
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

QString EmployeeSearch::textIndexJoin()
{
    return QStringLiteral("tbpMasterNameSearch CROSS JOIN tbpMaster ON tbpMaster.rowid = tbpMasterNameSearch.rowid");
}

QString EmployeeSearch::textIndexMatch()
{
    return QStringLiteral("tbpMasterNameSearch MATCH :Words");
}

QString EmployeeSearch::textPhrase(const QString& pattern)
{
    // "%TEXT%" with "!" before each "%", "_" and "!" of the text.
    QString text;
    const QStringView inner = QStringView(pattern).mid(1, qMax<qsizetype>(0, pattern.size() - 2));
    for (qsizetype i = 0; i < inner.size(); ++i) {
        if (inner.at(i) == QLatin1Char('!') && i + 1 < inner.size())
            ++i;
        text += inner.at(i);
    }
    if (!pattern.startsWith(QLatin1Char('%')) || text.size() < 3)
        return QString();
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}
