#include "SampleTimePay.h"
#include "SampleCodes.h"
#include "SampleDice.h"

#include "database/Database.h"
#include "database/DateText.h"
#include "database/Statement.h"
#include "platform/lookup/clsTabulon.h"

#include <QStringList>

namespace {

Statement st(const char* name) { return Statement(QLatin1String(name)); }
QString d(const QDate& date) { return DateText::fromDate(date); }

using Code = SampleCode;

// The allowance title the windows build reads its first three characters as the code.
const QList<Code> AllowanceCodes = {{"RAT", "REPRESENTATION AND TRANSPORTATION"}, {"HAZ", "HAZARD PAY"},
                                    {"LAU", "LAUNDRY ALLOWANCE"}, {"SUB", "SUBSISTENCE ALLOWANCE"},
                                    {"RIC", "RICE ALLOWANCE"}};
const QList<Code> OvertimeCodes = {{"ROT", "REGULAR OVERTIME"}, {"RDO", "REST DAY OVERTIME"},
                                   {"HOL", "HOLIDAY OVERTIME"}, {"NSD", "NIGHT SHIFT DIFFERENTIAL"}};

// Staff ('1') and managers ('2'): the skills each appraisal rates, in the order shown.
const QList<Code> StaffSkills = {
    {"PATIENT CARE", "Gives safe and kind care by the unit's procedures"},
    {"DOCUMENTATION", "Keeps charts, logs and forms complete and on time"},
    {"INFECTION CONTROL", "Follows hand hygiene, isolation and waste rules"},
    {"EQUIPMENT USE", "Uses and cares for the unit's equipment correctly"},
    {"COMMUNICATION", "Informs patients, relatives and co-workers clearly"},
    {"TEAMWORK", "Works with the team and helps where needed"},
    {"PUNCTUALITY", "Comes on time and keeps the schedule"},
    {"SAFETY", "Reports incidents and keeps the workplace safe"}};
const QList<Code> ManagerSkills = {
    {"PLANNING", "Sets the unit's targets and schedules the work"},
    {"STAFFING", "Keeps the unit staffed and its people trained"},
    {"BUDGET", "Keeps the unit's spending within its budget"},
    {"QUALITY", "Measures and improves the quality of the service"},
    {"DECISION MAKING", "Decides on time with the facts at hand"},
    {"LEADERSHIP", "Guides, coaches and evaluates the staff"},
    {"COORDINATION", "Works with the other units and offices"},
    {"POLICY", "Applies and explains the hospital's policies"}};

// Position code, level, salary grade and the plantilla items it keeps.
struct PositionSetup {
    const char* code;
    const char* title;
    int level;
    int grade;
    int items;
};
const QList<PositionSetup> Positions = {
    {"ADMIN", "ADMINISTRATIVE OFFICER", 4, 18, 2}, {"PHYS", "PHYSICIAN", 5, 24, 3},
    {"NURSE2", "NURSE II", 3, 15, 3},             {"NURSE1", "NURSE I", 2, 11, 4},
    {"MEDTECH", "MEDICAL TECHNOLOGIST", 2, 11, 3}, {"PHARM", "PHARMACIST", 2, 11, 2},
    {"RADTECH", "RADIOLOGIC TECHNOLOGIST", 2, 11, 2}, {"CLERK", "CLERK", 1, 4, 3},
    {"AIDE", "NURSING AIDE", 1, 4, 3},            {"UTIL", "UTILITY WORKER", 1, 1, 2}};

const QStringList Departments = {"ER", "OR", "ICU", "PED", "OB", "LAB", "RAD", "PHA", "ADM", "NUR"};

// The sample's current pay periods (the companies' payroll dates) and the month before.
const QDate FirstHalf(2024, 6, 15);
const QDate SecondHalf(2024, 6, 30);

void writeSkills(Database& db, const char* list, const QList<Code>& skills)
{
    if (db.run(st("sp_GetTechnicalSkills").text(QLatin1String(list))).rowCount() > 0)
        return;   // the site's own list stays
    for (int i = 0; i < skills.size(); ++i)
        db.run(st("TechnicalSkillSave").text(QLatin1String(list)).number(i + 1).text(QLatin1String(skills[i].code))
                   .text(QLatin1String(skills[i].description)));
}

// An absence of the first pay period, with its amounts as the attendance window computes them:
// the days without pay at the daily rate, the allowances for the days with pay.
void writeAbsence(Database& db, Dice& dice, const SampleWorker& w)
{
    const int day = dice.between(3, 12);
    const int paid = dice.chance(60) ? dice.between(1, 2) : 0;
    const int unpaid = paid == 0 ? 1 : dice.between(0, 1);
    const Currency dayRate = (w.monthRate * 12) / 261;
    const Currency hourRate = dayRate / 8;
    const Currency basic = w.monthRate - dayRate * unpaid;
    const Currency pera = Currency::fromUnits(2000), adcom = Currency::fromUnits(1500), laundry = Currency::fromUnits(150);
    const Currency subsistence = Currency::fromUnits(1500), hazard = Currency::fromUnits(1000), longevity = Currency();
    const Currency allowance = ((pera + adcom) * (30 - unpaid)) / 30;
    Statement s = st("sp_SaveEmployeeAttendance");
    s.text(w.empnum).text(d(FirstHalf)).text("0").text("6").text(QString::number(day));
    // With pay and without: days, hours, minutes; then the rates and amounts from the monthly rate.
    for (const Currency& c : {Currency::fromUnits(paid), Currency(), Currency(), Currency::fromUnits(unpaid), Currency(),
                              Currency(), w.monthRate, basic, allowance, dayRate, hourRate, longevity, subsistence, pera,
                              adcom, laundry, hazard})
        s.amount(c);
    db.run(s);
}

} // namespace

void WriteSampleTimePaySetup(Database& db)
{
    clsTabulon lists(db);
    AddSampleCodes(lists.objAllowCode(), AllowanceCodes);
    AddSampleCodes(lists.objOTCode(), OvertimeCodes);
    writeSkills(db, "1", StaffSkills);
    writeSkills(db, "2", ManagerSkills);
    for (const PositionSetup& p : Positions) {
        const QString code = QLatin1String(p.code);
        // The sample's positions are new: no level and no count yet.
        db.run(st("sp_SavePositionLevel").text(code).text(QString::number(p.level)).text(QString()));
        db.run(st("sp_SavePositionSlot").text(code).number(p.items).null());
    }
    // The sample shows every window: the batch salary update, the plantilla and position
    // entries, the departmental rates and the custom calendar, unless the site decided.
    const Recordset switches = db.run(st("PayrollSetupSwitches"));
    const auto hasSwitch = [&switches](const QString& property) {
        for (int r = 0; r < switches.rowCount(); ++r)
            if (switches.text(r, QStringLiteral("Property")).trimmed().compare(property, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    for (const char* property :
         {"VIEWBATCHUPDATESALARY", "VIEWPOSITIONITEMMANAGER", "VIEWDEPARTMENTALRATES", "WITHCUSTOMCALENDARSTATUS"})
        if (!hasSwitch(QLatin1String(property)))
            db.run(st("PayrollSetupSwitchAdd").text(QLatin1String(property)).text(QStringLiteral("1")));
}

void WriteSampleTimePay(Database& db, const SampleWorker& w, quint32 seed)
{
    Dice dice(seed ^ (quint32(w.number) * 2654435761u));
    const Currency pera = Currency::fromUnits(2000), addcom = Currency::fromUnits(1500);
    const Currency laundry = Currency::fromUnits(150), subsistence = Currency::fromUnits(1500);
    const Currency hazard = Currency::fromUnits(1000);

    // Salary history: the rate at hiring, then a 3 % step every few years up to the rate on file.
    QList<QDate> steps{w.hired};
    for (QDate next = w.hired.addYears(dice.between(2, 4)); next < QDate(2024, 6, 1) && steps.size() < 4;
         next = next.addYears(dice.between(2, 4)))
        steps << next;
    Currency rate = w.monthRate;
    QList<Currency> rates;
    for (int i = 0; i < steps.size(); ++i) {
        rates.prepend(rate);
        rate = (rate * Currency::fromRaw(9709)).rounded(0);   // the rate before a 3 % step
    }
    for (int i = 0; i < steps.size(); ++i) {
        const QDate to = i + 1 < steps.size() ? steps[i + 1].addDays(-1) : QDate();
        const QString covered = d(steps[i]) + (to.isValid() ? QStringLiteral(" - ") + d(to) : QStringLiteral(" - PRESENT"));
        db.run(st("RateHistoryRowSave").text(w.empnum).text(covered).date(steps[i]).amount(rates[i])
                   .amount(Currency::fromUnits(i * 500)).amount(hazard).amount(pera).amount(addcom).amount(laundry)
                   .amount(subsistence));
    }
    if (w.resigned)
        return;

    // Notice of step increment for the last step taken.
    if (steps.size() > 1) {
        const QDate effective = steps.last();
        const Currency before = rates[rates.size() - 2];
        db.run(st("PERSONNEL_ServiceRecords_StepIncrements_Save").value(SqlValue::null()).value(SqlValue::null())
                   .text(w.empnum).date(effective.addDays(-30)).date(effective).text(w.departmentName)
                   .text(w.positionTitle).amount(Currency::fromUnits(0)).amount(Currency::fromUnits(1))
                   .amount(Currency()).amount(w.monthRate - before).text(QStringLiteral("DR. ANTONIO M. REYES"))
                   .text(QStringLiteral("11")).text(QString::number(steps.size() - 1)).text(QStringLiteral("11"))
                   .text(QString::number(steps.size())).amount(before).amount(w.monthRate).date(w.hired)
                   .text(QStringLiteral("SI")).text(QStringLiteral("ADMIN")).null());
    }

    // Allowances: about a third of the staff has one or two.
    if (dice.chance(35)) {
        QList<Code> codes = AllowanceCodes;
        for (int i = 0, n = dice.between(1, 2); i < n; ++i) {
            const Code c = codes.takeAt(dice.between(0, int(codes.size()) - 1));
            db.run(st("sp_SaveEmployeeAllowance").text("101").text(w.empnum).text(QLatin1String(c.code))
                       .amount(Currency::fromUnits(dice.between(5, 40) * 50)).text(d(QDate(2024, dice.between(1, 5), 1))));
        }
    }
    // Overtime in the current pay periods.
    if (dice.chance(25)) {
        for (int i = 0, n = dice.between(1, 3); i < n; ++i) {
            const QDate payDate = dice.chance(50) ? FirstHalf : SecondHalf;
            const QDate rendered = payDate.addDays(-dice.between(1, 12));
            const int hours = dice.between(2, 4);
            db.run(st("sp_SaveEmployeeOvertime").text(w.empnum).text(QLatin1String(dice.pick(OvertimeCodes).code))
                       .text(d(rendered)).text(QStringLiteral("17:00")).text(QStringLiteral("%1:00").arg(17 + hours))
                       .text(QStringLiteral("S")).text(d(payDate)).text(QString::number(hours)).text(QStringLiteral("0")));
        }
    }
    if (dice.chance(15))
        writeAbsence(db, dice, w);
    // Advance leaves filed for the coming months.
    if (dice.chance(10)) {
        const QDate start(2024, dice.between(7, 11), dice.between(1, 25));
        db.run(st("sp_SaveEmployeeLeaveAdvance").text(w.empnum).text(dice.chance(50) ? "801" : "800").text(d(start))
                   .text(d(start.addDays(dice.between(0, 2)))).text("1").text("FILED IN ADVANCE").text("0").text("0"));
    }
    // A few work shifts in a second department, paid at its own rates.
    if (dice.chance(5)) {
        QString other = dice.pick(Departments);
        if (other == w.department)
            other = Departments.at((Departments.indexOf(other) + 1) % Departments.size());
        const Currency month = w.monthRate + Currency::fromUnits(dice.between(1, 10) * 100);
        const Currency day = (month * 12) / 261;
        db.run(st("sp_SaveDepartmentalRate").text(w.empnum).text(other).amount(month).amount(day).amount(day / 8)
                   .amount(day / 480));
    }
    // A calendar of their own: the casual staff on four-day weeks.
    if (w.casual && dice.chance(30))
        db.run(st("sp_SaveEmployeeCustomCalendarStatus").text(w.empnum).number(208).number(10).number(17));
    // The letter of appointment of the position held.
    if (dice.chance(10))
        db.run(st("AppointmentSave").text(w.empnum).text(w.department).text(w.positionCode).date(w.hired)
                   .amount(rates.first()));
    // The last appraisal: the job, the rated skills, the potential, placement and training.
    if (dice.chance(5)) {
        const bool manager = w.positionCode == QLatin1String("ADMIN") || w.positionCode == QLatin1String("PHYS");
        const QList<Code>& skills = manager ? ManagerSkills : StaffSkills;
        const QDate start(2023, 7, 1), end(2024, 6, 30);
        const QStringList ratings = {"5", "4", "3", "2"};
        const QStringList levels = {"Exceptional", "Very Satisfactory", "Satisfactory", "Unsatisfactory"};
        const auto row = [&](const QString& type, int first, const QStringList& own) {
            Statement s = st("sp_SaveStaffAppraisal");
            s.text(type).text(w.empnum).date(start).date(end).text(w.name).text(w.positionTitle).text(w.departmentName)
                .text(QStringLiteral("MA. TERESA B. VILLANUEVA")).text(QStringLiteral("CHIEF NURSE")).text(w.departmentName)
                .text(QStringLiteral("To serve the hospital's patients in the unit")).text(QStringLiteral("ADMIN"))
                .text(QStringLiteral("Immediate Supervisor"));
            for (int v = 14; v <= 33; ++v) {
                const QString text = v >= first && v < first + own.size() ? own.at(v - first) : QString();
                if (v == 25)
                    s.value(text.isEmpty() ? SqlValue::null() : SqlValue::number(text.toLongLong()));
                else
                    s.text(text);
            }
            db.run(s);
        };
        const int overall = dice.between(0, 2);
        row(QStringLiteral("1"), 14, {"1", "Carries out the duties of the position", ratings[overall], levels[overall], ""});
        row(QStringLiteral("1"), 14, {"", "OVERALL PERFORMANCE RATING", ratings[overall], levels[overall], "KEEP IT UP"});
        for (int i = 0; i < skills.size(); ++i) {
            const int r = dice.between(0, 2);
            row(QStringLiteral("2"), 19, {QString::number(i + 1), QLatin1String(skills[i].code),
                                          QLatin1String(skills[i].description), ratings[r], levels[r], QString()});
        }
        row(QStringLiteral("3"), 25, {"3", "Promotable", "Can take on more in the present position"});
        row(QStringLiteral("4"), 28, {"1", w.positionTitle, "PROMOTION", "1-2 YEARS"});
        row(QStringLiteral("5"), 32, {"1", "LEADERSHIP TRAINING"});
    }
}

int SamplePlantillaSeats(const QString& positionCode)
{
    for (const PositionSetup& p : Positions)
        if (positionCode == QLatin1String(p.code))
            return p.items - 1;
    return 0;
}

void WriteSamplePlantilla(Database& db, const QList<SampleWorker>& holders)
{
    for (int k = 0; k < Positions.size(); ++k) {
        const PositionSetup& p = Positions[k];
        const QString grade = QString::number(p.grade);
        // Item 1 is the administrative officer's, who signs the notices of step increment.
        const QString firstItem = QString::number(k * 10 + 1);
        if (!db.run(st("sp_GetPositionDetails_ByItem").text(firstItem)).isEmpty())
            continue;   // the site's own plantilla stays
        // The position's own record: its current item, slots, grade and first step.
        db.run(st("sp_SaveBuildPosition").text(QLatin1String(p.code)).text(QLatin1String(p.title)).text("1").text(firstItem)
                   .number(p.items).text("").number(0).text(grade).text("1").text("").text(""));
        QList<const SampleWorker*> seated;
        for (const SampleWorker& w : holders)
            if (w.positionCode == QLatin1String(p.code) && seated.size() < p.items - 1)
                seated << &w;
        for (int i = 0; i < p.items; ++i) {
            const QString item = QString::number(k * 10 + 1 + i);
            // Regular ("V") items, the type a code of the employment types.
            db.run(st("sp_SaveBuildPosition_Individual").text("").text(QLatin1String(p.title)).text("1").text(item).text("1")
                       .text("").text("").text(grade).text("1").text("").text("").text("V").text("1").text(item).text("1")
                       .text("V").text("1").null());
            if (i >= seated.size())
                continue;
            const SampleWorker& w = *seated[i];
            db.run(st("sp_Position_Save_EmployeeByItemPage").text(w.empnum).text(item).text("1").text(grade).text("1")
                       .text(grade).text("1").text("V").text("1").text("V").text("1").text("1").text(w.department)
                       .date(w.hired).text("P").number(0));   // a new item: its first version
        }
    }
}
