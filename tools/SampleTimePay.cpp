#include "SampleTimePay.h"
#include "SampleCodes.h"
#include "SampleDice.h"
#include "SamplePositions.h"

#include "appraisal/clsAppraisal.h"
#include "database/Database.h"
#include "database/DatabaseError.h"
#include "database/DateText.h"
#include "database/Statement.h"
#include "employee/clsEmployeeProfile.h"
#include "platform/lookup/clsTabulon.h"
#include "positions/clsStepIncrement.h"
#include "timepay/clsAttendanceEntry.h"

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

// An absence of the first pay period, entered as a clerk enters it in the attendance window:
// the month and day, the days with and without pay, the pay date, and the employee's rates as
// the window reads them; the window's entry computes the amounts, and saves them.
void writeAbsence(Database& db, Dice& dice, const SampleWorker& w, const SamplePayRules& rules)
{
    const int day = dice.between(3, 12);
    const int paid = dice.chance(60) ? dice.between(1, 2) : 0;
    const int unpaid = paid == 0 ? 1 : dice.between(0, 1);
    clsAttendanceEntry entry;
    entry.setAttendanceDate(rules.attendanceDate(w.company));
    clsEmployeeProfile profile;
    entry.AllowanceData(profile, w.empnum);
    entry.setText(AttendanceBox::Month, QString::number(FirstHalf.month()));
    entry.setText(AttendanceBox::Day, QString::number(day));
    entry.setText(AttendanceBox::PaidDays, QString::number(paid));
    entry.setText(AttendanceBox::UnpaidDays, QString::number(unpaid));
    entry.setPayDate(d(FirstHalf));
    entry.FormatNumerics();
    if (const std::optional<RecordRefusal> refused = entry.ValidateAttendance())
        throw DatabaseError(QStringLiteral("sample absence"), refused->message);
    db.run(entry.SaveStatement(w.empnum));
}

} // namespace

void WriteSampleTimePaySetup(Database& db)
{
    clsTabulon lists(db);
    AddSampleCodes(lists.objAllowCode(), AllowanceCodes);
    AddSampleCodes(lists.objOTCode(), OvertimeCodes);
    writeSkills(db, "1", StaffSkills);
    writeSkills(db, "2", ManagerSkills);
    for (const SamplePosition& p : SamplePositions) {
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

void WriteSampleTimePay(Database& db, const SampleWorker& w, const SamplePayRules& rules, quint32 seed)
{
    Dice dice(seed ^ (quint32(w.number) * 2654435761u));

    // Salary history: the rate of each step since hired, the last the rate on file.
    const QList<SampleStep>& steps = w.career;
    for (int i = 0; i < steps.size(); ++i) {
        const QDate to = i + 1 < steps.size() ? steps[i + 1].from.addDays(-1) : QDate();
        const QString covered = d(steps[i].from) + (to.isValid() ? QStringLiteral(" - ") + d(to) : QStringLiteral(" - PRESENT"));
        const SampleAllowances a = SampleAllowancesAt(i);
        db.run(st("RateHistoryRowSave").text(w.empnum).text(covered).date(steps[i].from).amount(steps[i].monthRate)
                   .amount(a.longevity).amount(a.hazardPay).amount(a.pera).amount(a.adCom).amount(a.laundry)
                   .amount(a.subsistence));
    }
    if (w.resigned)
        return;

    // Notice of step increment for the last step taken, made as the notice window makes it:
    // the employee's details, the current and the new grade and step picked from the salary
    // table, the length of service worked out from them, the window's signatory.
    if (steps.size() > 1) {
        const SampleStep& before = steps.at(steps.size() - 2);
        const SampleStep& after = steps.last();
        StepIncrementNotice n;
        n.Empnum = w.empnum;
        n.NoticeDate = after.from.addDays(-30);
        n.Effectivity = after.from;
        n.AsOf = after.from.addDays(-1);
        n.EmployeeName = w.name;
        n.Department = w.departmentName;
        n.Designation = w.positionTitle;
        n.LastPromotion = w.hired;
        n.DateEmployed = d(w.hired);
        n.MeritSteps = QStringLiteral("0");
        n.MeritAmount = clsStepIncrement::TwoDigitAmount(Currency());
        n.Signatory = rules.noticeSignatory(w.company);
        n.ReasonCode = QStringLiteral("SI");
        const QString grade = QString::number(w.grade);
        clsStepIncrement::ApplySalaryPick(n, false, {grade, QString::number(before.step), before.monthRate.toFixed2()});
        clsStepIncrement::ApplySalaryPick(n, true, {grade, QString::number(after.step), after.monthRate.toFixed2()});
        db.run(clsStepIncrement::SaveStatement(n, QStringLiteral("ADMIN")));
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
        writeAbsence(db, dice, w, rules);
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
        const SampleRates r = rules.rates(w.company, w.monthRate + Currency::fromUnits(dice.between(1, 10) * 100));
        db.run(st("sp_SaveDepartmentalRate").text(w.empnum).text(other).amount(Currency::parseOrZero(r.month))
                   .amount(Currency::parseOrZero(r.day)).amount(Currency::parseOrZero(r.hour))
                   .amount(Currency::parseOrZero(r.minute)));
    }
    // A calendar of their own: the casual staff on four-day weeks.
    if (w.casual && dice.chance(30))
        db.run(st("sp_SaveEmployeeCustomCalendarStatus").text(w.empnum).number(208).number(10).number(17));
    // The letter of appointment of the position held.
    if (dice.chance(10))
        db.run(st("AppointmentSave").text(w.empnum).text(w.department).text(w.positionCode).date(w.hired)
                   .amount(steps.first().monthRate));
    // The last appraisal: the job, the rated skills, the potential, placement and training,
    // each rating with the level, the rater, the potential and the placement with the texts
    // the appraisal window writes for its choices.
    if (dice.chance(5)) {
        const bool manager = w.positionCode == QLatin1String("ADMIN") || w.positionCode == QLatin1String("PHYS");
        const QList<Code>& skills = manager ? ManagerSkills : StaffSkills;
        const QDate start(2023, 7, 1), end(2024, 6, 30);
        const QStringList ratings = {"5", "4", "3", "2"};
        const SampleAppraisal appraisal{w.empnum, start, end,
                                        {w.name, w.positionTitle, w.departmentName, QStringLiteral("MA. TERESA B. VILLANUEVA"),
                                         QStringLiteral("CHIEF NURSE"), w.departmentName,
                                         QStringLiteral("To serve the hospital's patients in the unit"), QStringLiteral("ADMIN"),
                                         clsAppraisal::Raters().at(0)}};
        const auto row = [&](const QString& type, int first, const QStringList& own) {
            WriteSampleAppraisalRow(db, appraisal, type, first, own);
        };
        const QString overall = ratings[dice.between(0, 2)];
        const QString level = clsAppraisal::RatingLevel(overall);
        row(QStringLiteral("1"), 14, {"1", "Carries out the duties of the position", overall, level, ""});
        row(QStringLiteral("1"), 14, {"", clsAppraisal::OverallRating, overall, level, "KEEP IT UP"});
        for (int i = 0; i < skills.size(); ++i) {
            const QString rating = ratings[dice.between(0, 2)];
            row(QStringLiteral("2"), 19, {QString::number(i + 1), QLatin1String(skills[i].code),
                                          QLatin1String(skills[i].description), rating, clsAppraisal::RatingLevel(rating), QString()});
        }
        const clsAppraisal::Potential& potential = clsAppraisal::Potentials().at(2);
        row(QStringLiteral("3"), 25, {potential.rate, potential.level, potential.definition});
        row(QStringLiteral("4"), 28, {"1", w.positionTitle, clsAppraisal::MovementTypes().at(1), clsAppraisal::ReadinessTexts().at(3)});
        row(QStringLiteral("5"), 32, {"1", "LEADERSHIP TRAINING"});
    }
}

int SamplePlantillaSeats(const QString& positionCode)
{
    for (const SamplePosition& p : SamplePositions)
        if (positionCode == QLatin1String(p.code))
            return p.items - 1;
    return 0;
}

void WriteSamplePlantilla(Database& db, const QList<SampleWorker>& holders)
{
    for (int k = 0; k < SamplePositions.size(); ++k) {
        const SamplePosition& p = SamplePositions[k];
        const QString grade = QString::number(p.grade);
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
            // Regular ("V") items, the type a code of the employment types, under their position
            // (the item window's save would make each a position of its own).
            db.run(st("PlantillaItemAdd").text(item).text("1").text("V").text("1").text(QLatin1String(p.code)).text(grade).text("1"));
            // The first item stays vacant; the holders take the others, at their own step, by
            // original appointment (a nature of the service record's remarks).
            if (i == 0 || i > seated.size())
                continue;
            const SampleWorker& w = *seated[i - 1];
            const QString step = QString::number(w.career.last().step);
            db.run(st("sp_Position_Save_EmployeeByItemPage").text(w.empnum).text(item).text("1").text(grade).text(step)
                       .text(grade).text(step).text("V").text("1").text("V").text("1").text("1").text(w.department)
                       .date(w.hired).text("OR").number(0));   // a new item: its first version
        }
    }
}

void WriteSampleAppraisalRow(Database& db, const SampleAppraisal& appraisal, const QString& type, int first,
                             const QStringList& own)
{
    Statement s = st("sp_SaveStaffAppraisal");
    s.text(type).text(appraisal.empnum).date(appraisal.start).date(appraisal.end);
    for (const QString& text : appraisal.identifying)
        s.text(text);
    for (int v = 14; v <= 33; ++v) {
        const QString text = v >= first && v < first + own.size() ? own.at(v - first) : QString();
        if (v == 25)
            s.value(text.isEmpty() ? SqlValue::null() : SqlValue::number(text.toLongLong()));
        else
            s.text(text);
    }
    db.run(s);
}
