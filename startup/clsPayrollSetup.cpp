/*
 * Reads the site's payroll switches from the "PayrollSetupSwitches" statement, where each row
 * holds a property and a value, into the object's text members. A table maps each key to its
 * member through a pointer to member. A counter shared by the whole process counts the reads.
 * Window events run only before and after the members are filled, so a reader never sees a
 * half-filled set.
 */
#include "clsPayrollSetup.h"

#include "database/Database.h"
#include "modPersonnel.h"

#include <QCoreApplication>

namespace {

// This counter is shared by every instance. It grows by one for each call whose statement
// returned, whether or not it returned rows.
quint64 reads = 0;

// Let a waiting window event run before and after a load, never in between, so a reader
// sees either the whole previous set of switches or the whole new one.
void letEventsRun()
{
    // When no QCoreApplication exists yet, no events are processed.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

} // namespace

quint64 clsPayrollSetup::ReadCount()
{
    return reads;
}

bool clsPayrollSetup::AutoNumberOn() const
{
    bool ok = false;
    // Only the number 1 counts as on. For example, " 1 " and "1.0" are on, while "2", "0" and a
    // text that is not a number such as "yes" are off.
    const double n = autoNumber_.trimmed().toDouble(&ok);
    return ok && n == 1.0;
}

bool clsPayrollSetup::PayrollSetup()
{
    letEventsRun();
    const Recordset rs = PayrollConnection().run(Statement(QStringLiteral("PayrollSetupSwitches")));
    // The count grows before any row is taken. A DatabaseError raised by the statement leaves the
    // count as it was.
    ++reads;
    if (rs.isEmpty()) {
        *this = clsPayrollSetup();
        letEventsRun();
        return true;
    }
    struct Key { const char* key; QString clsPayrollSetup::*field; };
    static const Key keys[] = {
        {"AUTONUMBER", &clsPayrollSetup::autoNumber_},
        {"PROCESSONCE", &clsPayrollSetup::processOnce_},
        {"VIEWMACNUM", &clsPayrollSetup::viewMachineNumber_},
        {"POSTONCE", &clsPayrollSetup::postOnce_},
        {"LOCKEMPNUM", &clsPayrollSetup::lockEmpnum_},
        {"VIEWLECRATE", &clsPayrollSetup::viewLecRate_},
        {"VIEWLABRATE", &clsPayrollSetup::viewLabRate_},
        {"WITHCUSTOMCALENDARSTATUS", &clsPayrollSetup::withCustomCalendarStatus_},
        {"ISMULTIPLECOMPANY", &clsPayrollSetup::isMultipleCompany_},
        {"VIEWDEPARTMENTALRATES", &clsPayrollSetup::viewDepartmentalRates_},
        {"VIEWPOSITIONITEMMANAGER", &clsPayrollSetup::viewPositionItemManager_},
        {"VIEWBATCHUPDATESALARY", &clsPayrollSetup::viewBatchUpdateSalary_},
        {"ENABLECOMMUNICATIONFEATURE", &clsPayrollSetup::enableCommunicationFeature_},
        {"VWTAXTABLEONPERSONNEL", &clsPayrollSetup::vwTaxTableOnPersonnel_},
        {"VIEWEMPLOYEERATESPERSONNEL", &clsPayrollSetup::viewEmployeeRatesPersonnel_},
        {"CLIENTTYPE", &clsPayrollSetup::clientType_},
    };
    const int property = rs.requireColumn(QStringLiteral("Property"));
    const int value = rs.requireColumn(QStringLiteral("Value"));
    for (int r = 0; r < rs.rowCount(); ++r) {
        // Keys are trimmed and upper-cased before they are compared, so " autonumber " matches
        // "AUTONUMBER". A key that is not in the table is ignored.
        const QString key = rs.text(r, property).trimmed().toUpper();
        for (const Key& k : keys) {
            if (key != QLatin1String(k.key))
                continue;
            const QString text = rs.text(r, value);
            // LockEmpnum keeps its blanks because its readers test for exactly "1", so a stored "
            // 1" reads as off. Every other value is trimmed.
            this->*k.field = k.field == &clsPayrollSetup::lockEmpnum_ ? text : text.trimmed();
            // Only the inner search stops here. A later row with the same key overwrites the
            // earlier one.
            break;
        }
    }
    letEventsRun();
    return true;
}
