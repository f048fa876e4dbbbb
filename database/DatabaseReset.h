#pragma once
// A PostgreSQL copy of the tests' template (DatabaseCopies) made like new again in place, so that
// one copy and one connection serve test after test: a new database and a new server session for
// every test cost far more than the test itself (the session's caches of the catalogue start
// empty each time).
//
// The template keeps, in a schema of its own, the rows of every table that holds any and the
// value of every sequence. A trigger on each table notes, once per statement, that the table
// changed; an event trigger notes any change of the schema itself. Putting back empties the
// changed tables, puts the kept rows back and sets the sequences back; a copy whose schema
// changed is not put back: it goes, and the next test takes a new one.
//
// Only for databases the tests throw away: the triggers and the kept rows live in every copy.

class Database;

namespace DatabaseReset {

// Run on the template, migrated. Only the server's superuser may set up the event trigger and
// the quiet put-back: for another user it does nothing, and a copy is never put back (each test
// takes a fresh one). Raises DatabaseError.
void install(Database& templateDatabase);

// Makes the copy like new again. Returns false, and changes nothing, when its schema changed
// since it was made (a CREATE, ALTER, DROP, GRANT or the like). Raises DatabaseError when a table
// could not be emptied (another connection still holds it) or the template was made without
// what putting back needs.
bool putBack(Database& copy);

} // namespace DatabaseReset
