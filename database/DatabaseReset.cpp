#include "DatabaseReset.h"

#include "Database.h"
#include "DatabaseError.h"

namespace {

const QString kInstall = QStringLiteral("keep the template's rows");
const QString kPutBack = QStringLiteral("put the test database back");

// The kept rows and the notes: a schema of their own beside the program's, which no statement of
// the program names.
const char* const kSchema = R"SQL(
CREATE SCHEMA copy_reset;
CREATE TABLE copy_reset.changed (tbl text NOT NULL);
CREATE TABLE copy_reset.schema_changes (tag text NOT NULL);
CREATE TABLE copy_reset.kept (tbl text NOT NULL, cols text NOT NULL);
CREATE TABLE copy_reset.sequences (seq text NOT NULL, value bigint NOT NULL, called boolean NOT NULL);
)SQL";

// The notes are taken as the table's owner (the superuser), so that a connection signed on as a
// user with fewer rights writes them too. Appended, never looked up: two connections noting the
// same table never wait for each other.
const char* const kNotes = R"SQL(
CREATE FUNCTION copy_reset.note_change() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER
SET search_path = pg_catalog AS $$
BEGIN
    INSERT INTO copy_reset.changed (tbl) VALUES (TG_TABLE_NAME);
    RETURN NULL;
END $$;
CREATE FUNCTION copy_reset.note_schema_change() RETURNS event_trigger LANGUAGE plpgsql SECURITY DEFINER
SET search_path = pg_catalog AS $$
BEGIN
    INSERT INTO copy_reset.schema_changes (tag) VALUES (TG_TAG);
END $$;
)SQL";

// What each table holds now (the columns a row is written with: not the generated ones), every
// sequence's value, and the triggers that note a change from now on.
const char* const kKeep = R"SQL(
DO $$
DECLARE
    t record;
    cols text;
    has_rows boolean;
BEGIN
    FOR t IN SELECT c.oid, c.relname FROM pg_class c
              WHERE c.relnamespace = current_schema()::regnamespace AND c.relkind IN ('r', 'p')
              ORDER BY c.relname LOOP
        EXECUTE format('SELECT EXISTS (SELECT FROM %I)', t.relname) INTO has_rows;
        IF has_rows THEN
            SELECT string_agg(quote_ident(a.attname), ', ' ORDER BY a.attnum) INTO cols
              FROM pg_attribute a
             WHERE a.attrelid = t.oid AND a.attnum > 0 AND NOT a.attisdropped AND a.attgenerated = '';
            EXECUTE format('CREATE TABLE copy_reset.%I AS SELECT %s FROM %I', t.relname, cols, t.relname);
            INSERT INTO copy_reset.kept (tbl, cols) VALUES (t.relname, cols);
        END IF;
        EXECUTE format('CREATE TRIGGER copy_reset_note AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON %I '
                       'FOR EACH STATEMENT EXECUTE FUNCTION copy_reset.note_change()', t.relname);
    END LOOP;
    INSERT INTO copy_reset.sequences (seq, value, called)
    SELECT format('%I.%I', schemaname, sequencename), COALESCE(last_value, start_value), last_value IS NOT NULL
      FROM pg_sequences WHERE schemaname = current_schema();
END $$;
CREATE EVENT TRIGGER copy_reset_schema ON ddl_command_start EXECUTE FUNCTION copy_reset.note_schema_change();
)SQL";

// Empties what changed (with whatever refers to it: TRUNCATE ... CASCADE), writes the kept rows
// back into every kept table left empty, and sets every sequence back, since a sequence moves on
// even in a transaction that was rolled back. The session's triggers stay quiet meanwhile
// (replica mode), so the table's own triggers neither fire nor note the put-back as a change.
// Connections the test left in the middle of something (a report's reading left open holds its
// tables until its window goes) are ended first, as dropping the copy would end them; idle ones,
// which hold nothing, stay. A table still held makes it fail within a second rather than wait.
const char* const kPutBackFunction = R"SQL(
CREATE FUNCTION copy_reset.put_back() RETURNS boolean LANGUAGE plpgsql AS $$
DECLARE
    tables text;
    k record;
    s record;
BEGIN
    IF EXISTS (SELECT FROM copy_reset.schema_changes) THEN
        RETURN false;
    END IF;
    SELECT string_agg(DISTINCT quote_ident(tbl), ', ') INTO tables FROM copy_reset.changed;
    IF tables IS NOT NULL THEN
        PERFORM pg_terminate_backend(pid, 1000) FROM pg_stat_activity
         WHERE datname = current_database() AND pid <> pg_backend_pid()
           AND backend_type = 'client backend' AND state <> 'idle';
        PERFORM set_config('session_replication_role', 'replica', true);
        PERFORM set_config('lock_timeout', '1s', true);
        EXECUTE 'TRUNCATE ' || tables || ' CASCADE';
        FOR k IN SELECT tbl, cols FROM copy_reset.kept LOOP
            EXECUTE format('INSERT INTO %I (%s) OVERRIDING SYSTEM VALUE SELECT %s FROM copy_reset.%I '
                           'WHERE NOT EXISTS (SELECT FROM %I)', k.tbl, k.cols, k.cols, k.tbl, k.tbl);
        END LOOP;
        DELETE FROM copy_reset.changed;
    END IF;
    FOR s IN SELECT seq, value, called FROM copy_reset.sequences LOOP
        PERFORM setval(s.seq, s.value, s.called);
    END LOOP;
    RETURN true;
END $$;
)SQL";

} // namespace

namespace DatabaseReset {

void install(Database& templateDatabase)
{
    if (templateDatabase.backend() != Backend::PostgreSQL)
        throw DatabaseError(kInstall, QStringLiteral("only a PostgreSQL database is put back in place"));
    // Without a superuser nothing is kept: each test then takes a fresh copy (putBack fails).
    if (templateDatabase.query(kInstall, QStringLiteral("SELECT CASE WHEN rolsuper THEN 1 ELSE 0 END AS n FROM pg_roles "
                                                        "WHERE rolname = current_user"))
            .number(0, 0)
        != 1)
        return;
    templateDatabase.begin();
    try {
        for (const char* sql : {kSchema, kNotes, kPutBackFunction, kKeep})
            templateDatabase.command(kInstall, QString::fromUtf8(sql));
        templateDatabase.commit();
    } catch (...) {
        templateDatabase.rollback();
        throw;
    }
}

bool putBack(Database& copy)
{
    return copy.query(kPutBack, QStringLiteral("SELECT CASE WHEN copy_reset.put_back() THEN 1 ELSE 0 END AS done")).number(0, 0) == 1;
}

} // namespace DatabaseReset
