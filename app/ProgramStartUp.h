#pragma once
// The program's start, once the database is open: sign-on, the connection record, the
// company profile and the payroll switches, the company chooser, the reminder, and the main
// window.

// How start-up ended: Running (the main window is shown; the event loop runs the rest), or
// one of the ways out before running. Failed: the database could not be reached or a
// statement failed; a message has told the user, and nothing is left open.
enum class StartUpResult { Running, Cancelled, Unauthorized, NoCompany, Failed };
StartUpResult StartUp();

class DatabaseError;
// Tells the user that the database named for the start could not be opened, and why, in words
// (the step that failed goes to the log): the program then ends.
void TellDatabaseNotOpened(const DatabaseError& error);
