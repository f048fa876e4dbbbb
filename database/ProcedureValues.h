#pragma once
// What a procedure's values are, where binding them as they come would store something else than
// the clerk meant: its amounts, dates and times, and, for a save of a row that an employee owns,
// which value is the employee's number. Every procedure says it where it is added to the
// catalogue, and the catalogue acts on it before the procedure runs, so no procedure reads these
// values its own way:
// - each amount, date and time is read strictly (ProcedureSql::amountOf, dateOf, timeOf): a text
//   that names none ("1,2,3", "9e14", "NaN", "02/31/2024", "25:99") is refused naming the value,
//   never stored as 0, as NULL or as whatever the database makes of it;
// - a save of an employee's row refuses, in the clerk's words, an employee with no 201 file,
//   inside the save's transaction, with the 201 row held against its deletion until the save
//   commits (ProcedureSql::requireEmployeeFile).
// A procedure of prepared SQL that writes takes the kinds of the columns its parameters are named
// after from the column registry (SchemaColumns), so those need no saying.

#include "Database.h"
#include "Statement.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class ProcedureValues {
public:
    enum class Kind { Amount, Date, Time };
    struct Typed {
        int place = 0;   // among the statement's values, from 0
        Kind kind = Kind::Amount;
        QString name;    // as a refusal names it: the column's name
    };

    // A save none of whose values is an amount, a date or a time, and that owns no employee's
    // row: said so, as every save says what its values are.
    static ProcedureValues plain()
    {
        ProcedureValues v;
        v.declared_ = true;
        return v;
    }

    // The values of a procedure named as the columns they are written to, in order: each takes
    // the kind its column has in the schema (SchemaColumns); a name that is no amount or date
    // column is a plain value.
    static ProcedureValues ofColumns(const QStringList& names);
    // These values, and each one not declared that is named (`names`, in order) as an amount or
    // date column read as one; whether the procedure said what its values are stays as it was.
    ProcedureValues withColumnKinds(const QStringList& names) const;

    // Declaring: the value at `place` is an amount, a date or a time ("HH:mm").
    ProcedureValues& amount(int place, const QString& name) { return typed(place, Kind::Amount, name); }
    ProcedureValues& date(int place, const QString& name) { return typed(place, Kind::Date, name); }
    ProcedureValues& time(int place, const QString& name) { return typed(place, Kind::Time, name); }
    // The procedure saves a row that the employee whose number is at `place` owns; `row` is how
    // the refusal calls it ("training": "... the training was not saved.").
    ProcedureValues& ownedByEmployee(int place, const QString& row);
    // The same, but a row of no employee (an empty number) is kept as before: an appraisal of a
    // name typed without picking the employee is stored under no number.
    ProcedureValues& ownedByEmployeeOrNone(int place, const QString& row);
    // For a save whose statement names its employee only in some forms: the employee's number is
    // checked only where `namesEmployee` says the statement names one (a grant to every employee
    // names none, whatever its employee value holds).
    ProcedureValues& employeeNamedOnlyWhen(std::function<bool(const Statement&)> namesEmployee);

    // True once the procedure said what its values are (plain() included).
    bool declared() const { return declared_; }
    const QVector<Typed>& typedValues() const { return typed_; }
    bool ownedByEmployee() const { return employee_ >= 0; }
    int employeePlace() const { return employee_; }
    const QString& ownedRow() const { return row_; }
    bool noEmployeeAllowed() const { return noEmployee_; }
    // Whether this statement names an employee whose 201 file the save needs.
    bool namesEmployee(const Statement& s) const;

    // The statement with each declared value read strictly: an amount as an amount, a date as a
    // date or NULL (no value, '' or an empty date box's "--/--/----"), a time as given. Raises
    // DatabaseError naming the value when one names none. Places beyond the statement's values
    // are left to the procedure's own count check.
    Statement read(const Statement& s) const;
    // Runs `procedure` on the statement read() gives; for a save of an employee's row, inside a
    // transaction that first finds the employee's 201 file (refused in words when there is none).
    Recordset run(Database& db, const Statement& s, const std::function<Recordset(const Statement&)>& procedure) const;

private:
    ProcedureValues& typed(int place, Kind kind, const QString& name);

    QVector<Typed> typed_;
    int employee_ = -1;
    QString row_;
    bool noEmployee_ = false;
    std::function<bool(const Statement&)> namesEmployee_;
    bool declared_ = false;
};
