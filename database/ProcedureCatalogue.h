#pragma once
// The procedure catalogue: every procedure name the program calls, mapped to its
// implementation. A procedure is either prepared SQL that runs unchanged on SQLite and
// PostgreSQL, with named parameters bound from the statement's values in order, or a
// C++ function for the few that need logic. Names are matched without regard to case,
// as the database server always has.

#include "Database.h"
#include "PositionalSql.h"
#include "ProcedureValues.h"

#include <QHash>
#include <QStringList>
#include <functional>

struct SqlProcedure {
    QString name;
    // Parameter names, in the order of the statement's values. Each SQL text uses
    // any of them as ":Name".
    QStringList parameters;
    // One or more statements, run in order (in one transaction when more than one);
    // the result is that of the last statement that returns rows.
    QStringList sql;
    // Optional: the result's fixed column names and declared kinds.
    ResultShape shape = {};
    // What its values are (ProcedureValues); a parameter of a statement that writes, named as an
    // amount or date column of the schema, is read as one without being declared here.
    ProcedureValues values = {};

    // Worked out once when the procedure is added: each SQL text with positional marks, and
    // for each mark the index of the statement value it takes (-1: not a parameter, such as
    // a code list's name), and the code list's stored name for a mark that names one.
    QVector<PositionalSql> positional = {};
    QVector<QVector<int>> valueOfMark = {};
    QVector<QStringList> listOfMark = {};
    // Optional: a last step over the result, for a figure SQL does not count alike on both
    // backends (the days a leave takes).
    std::function<Recordset(const Recordset&)> reshape = {};
};

using NativeProcedure = std::function<Recordset(Database&, const Statement&)>;

// The statement that lists every row of one employee: the employee number, then no value (SQL
// NULL) for each further parameter of the list, so a list by pay date gives every date's rows.
Statement EveryRowStatement(const QString& listProcedure, const QString& empnum);

class ProcedureCatalogue {
public:
    // The program's catalogue.
    static const ProcedureCatalogue& instance();

    // A second catalogue that Database::run looks a name up in when the program's lacks it: the
    // writes that only the sample data and the tests make (database/fixtures, a library of its
    // own that only tests/, tools/ and bench/ link and install). The program links none, so it
    // cannot run them. Installing again replaces it; a name in both catalogues raises
    // DatabaseError. Installed before any second thread runs a statement.
    static void installFixtures(const ProcedureCatalogue& fixtures);
    // The installed fixtures' catalogue, or nullptr.
    static const ProcedureCatalogue* fixtures();

    void add(SqlProcedure procedure);
    // A procedure in C++; `values` says what its values are, and the catalogue reads them and
    // checks the employee before the procedure runs (ProcedureValues::run).
    void add(const QString& name, NativeProcedure procedure, const ProcedureValues& values = {});

    // The adding form of a save procedure: the save's values, but the row is added only while
    // no row of its key is on file, never written over one; the result's affected rows say
    // which (0: a row of that key is there, nothing was written). "HistoryRowAdd" runs it. Its
    // values are read and its employee checked as the save's are.
    void addAdding(const QString& save, NativeProcedure adding);

    // What the procedure's values are, as it was added (for a procedure of SQL, with the kinds its
    // parameters take from the schema); nullptr for a name the catalogue lacks.
    const ProcedureValues* values(const QString& name) const;
    // Whether the procedure has an adding form.
    bool hasAdding(const QString& name) const { return addingProcedure(name) != nullptr; }

    const SqlProcedure* sqlProcedure(const QString& name) const;
    const NativeProcedure* nativeProcedure(const QString& name) const;
    const NativeProcedure* addingProcedure(const QString& save) const;
    bool contains(const QString& name) const;
    QStringList names() const;

private:
    // The key of a name: upper-cased, looked up without upper-casing it again when the caller
    // spells the name as it was added.
    QString keyOf(const QString& name) const;

    QHash<QString, SqlProcedure> sql_;          // by upper-cased name
    QHash<QString, NativeProcedure> native_;
    QHash<QString, NativeProcedure> adding_;    // by the save's upper-cased name
    QHash<QString, ProcedureValues> nativeValues_;   // by upper-cased name
    QHash<QString, QString> keys_;              // the key by the name as added
};
