/*
 * Declares and applies what a procedure's values are: the builder calls fill the typed places and
 * the employee's place, and every builder except employeeNamedOnlyWhen marks the declaration as
 * made. read() rewrites each typed place through ProcedureSql's strict readers. run() decides from
 * the raw statement whether an employee is named, then reads the values and runs the procedure,
 * inside a transaction with the 201-file check only when one is named.
 */
#include "ProcedureValues.h"

#include "DatabaseError.h"
#include "Migrations.h"
#include "Transaction.h"
#include "procedures/ProcedureSql.h"

ProcedureValues ProcedureValues::ofColumns(const QStringList& names)
{
    ProcedureValues values = plain();
    const SchemaColumns& schema = SchemaColumns::instance();
    for (int i = 0; i < names.size(); ++i) {
        // A name the schema does not know defaults to Text and stays plain; only Amount and Date
        // are taken from the schema here, never Time.
        const ColumnKind kind = schema.kind(names.at(i), ColumnKind::Text);
        if (kind == ColumnKind::Amount)
            values.amount(i, schema.canonicalName(names.at(i)));
        else if (kind == ColumnKind::Date)
            values.date(i, schema.canonicalName(names.at(i)));
    }
    return values;
}

ProcedureValues ProcedureValues::withColumnKinds(const QStringList& names) const
{
    ProcedureValues out = *this;
    const ProcedureValues columns = ofColumns(names);
    for (const Typed& t : columns.typedValues()) {
        bool declared = false;
        // The procedure's own declaration wins: only the place is compared, so an own Time at
        // place 2 keeps the schema's Amount for place 2 out. Adding to typed_ directly skips
        // typed()'s duplicate check and leaves declared_ as it was.
        for (const Typed& own : typed_)
            declared = declared || own.place == t.place;
        if (!declared)
            out.typed_ << t;
    }
    return out;
}

ProcedureValues& ProcedureValues::typed(int place, Kind kind, const QString& name)
{
    // A place declared twice is refused as it is declared; the column name passed in is what the
    // error names.
    for (const Typed& t : typed_)
        if (t.place == place)
            throw DatabaseError(name, QStringLiteral("value %1 is declared twice").arg(place));
    typed_ << Typed{place, kind, name};
    declared_ = true;
    return *this;
}

ProcedureValues& ProcedureValues::ownedByEmployee(int place, const QString& row)
{
    employee_ = place;
    row_ = row;
    noEmployee_ = false;
    declared_ = true;
    return *this;
}

ProcedureValues& ProcedureValues::ownedByEmployeeOrNone(int place, const QString& row)
{
    // noEmployee_ must be set after this call, since ownedByEmployee() resets it to false.
    ownedByEmployee(place, row);
    noEmployee_ = true;
    return *this;
}

ProcedureValues& ProcedureValues::employeeNamedOnlyWhen(std::function<bool(const Statement&)> namesEmployee)
{
    namesEmployee_ = std::move(namesEmployee);
    return *this;
}

bool ProcedureValues::namesEmployee(const Statement& s) const
{
    // With no employee place (-1), or a statement with fewer values than the place needs, nothing
    // is checked.
    if (employee_ < 0 || employee_ >= s.values().size())
        return false;
    // With empty numbers allowed, a number of only spaces counts as no employee.
    if (noEmployee_ && s.values().at(employee_).asText().trimmed().isEmpty())
        return false;
    return !namesEmployee_ || namesEmployee_(s);
}

Statement ProcedureValues::read(const Statement& s) const
{
    // With nothing typed, the statement is returned as it came.
    if (typed_.isEmpty())
        return s;
    Statement out = s;
    for (const Typed& t : typed_) {
        if (t.place >= s.values().size())
            continue;
        const SqlValue& v = s.values().at(t.place);
        switch (t.kind) {
        case Kind::Amount:
            // Each value is read from the original statement s and written into out, so one
            // place's rewrite never feeds another's.
            out.replaceValue(t.place, SqlValue::amount(ProcedureSql::amountOf(v, s.procedure(), t.name)));
            break;
        case Kind::Date:
            out.replaceValue(t.place, SqlValue::date(ProcedureSql::dateOf(v, s.procedure(), t.name)));
            break;
        case Kind::Time:
            // A time is kept as text, as timeOf gives it.
            out.replaceValue(t.place, SqlValue::text(ProcedureSql::timeOf(v, s.procedure(), t.name)));
            break;
        }
    }
    return out;
}

Recordset ProcedureValues::run(Database& db, const Statement& s, const std::function<Recordset(const Statement&)>& procedure) const
{
    // Decided on the statement as given, before any value is rewritten.
    const bool checksEmployee = namesEmployee(s);
    if (typed_.isEmpty() && !checksEmployee)
        return procedure(s);
    const Statement read = this->read(s);
    if (!checksEmployee)
        return procedure(read);
    // The check and the procedure share one transaction, so the 201 row stays held until commit.
    // An exception from either skips the commit.
    Transaction tx(db);
    ProcedureSql::requireEmployeeFile(db, s.procedure(), read.values().at(employee_), row_);
    Recordset out = procedure(read);
    tx.commit();
    return out;
}
