// The saves and deletes of the medical record, training and examination rows. Each row is
// named by its employee, a code and a date (which may be empty); a save of a row already on
// file replaces it. The windows send every value as text, dates as "MM/dd/yyyy" or ''.

#include "../ProcedureCatalogue.h"
#include "KeyedRows.h"
#include "ProcedureAreas.h"

namespace {

using KeyedRows::Column;

QString S(const char* text) { return QString::fromLatin1(text); }

void addRow(ProcedureCatalogue& c, const char* save, const char* remove, const char* table,
            const QVector<Column>& columns, const QVector<Column>& key)
{
    QStringList keyNames;
    for (const Column& k : key)
        keyNames << k.name;
    const QString t = S(table);
    c.add(S(save), [t, columns, keyNames](Database& db, const Statement& s) {
        return KeyedRows::save(db, s, t, columns, keyNames);
    });
    c.add(S(remove), [t, key](Database& db, const Statement& s) { return KeyedRows::remove(db, s, t, key); });
}

} // namespace

void registerEmployeeHistoryEntryProcedures(ProcedureCatalogue& c)
{
    // 'employee','record code','description','start','end','status'; deleted by employee, code, start.
    addRow(c, "sp_SaveEmployeeMedicalRecord", "sp_DeleteEmployeeMedicalRecord", "tbpEmployeeMedicalRecord",
           {{S("Empnum")}, {S("MedicalCode")}, {S("Description")}, {S("DateStart"), true}, {S("DateEnd"), true},
            {S("Status")}},
           {{S("Empnum")}, {S("MedicalCode")}, {S("DateStart"), true}});

    // 14 values: employee, start, end, title, completed, mandatory, company paid, venue,
    // conductor, hours, SO number, SO year, remarks, category; deleted by employee, start, title.
    addRow(c, "sp_SaveEmployeeTraining", "sp_DeleteEmployeeTraining", "tbpEmployeeTraining",
           {{S("Empnum")}, {S("DateStart"), true}, {S("DateEnd"), true}, {S("TrainingTitleCode")},
            {S("TrainingCompleted")}, {S("TrainingMandatory")}, {S("CompanyPaid")}, {S("VenueCode")},
            {S("ConductorCode")}, {S("TrainingHours")}, {S("SONumber")}, {S("SOYear")}, {S("Remarks")},
            {S("TrainingCategory")}},
           {{S("Empnum")}, {S("DateStart"), true}, {S("TrainingTitleCode")}});

    // employee, title, exam date, rating, venue, remarks; deleted by employee, exam date, title.
    addRow(c, "sp_SaveEmployeeExamination", "sp_DeleteEmployeeExamination", "tbpEmployeeExamination",
           {{S("Empnum")}, {S("ExamTitleCode")}, {S("ExamDate"), true}, {S("Rating")}, {S("VenueCode")}, {S("Remarks")}},
           {{S("Empnum")}, {S("ExamDate"), true}, {S("ExamTitleCode")}});
}
