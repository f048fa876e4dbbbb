#include "SampleData.h"
#include "SamplePayroll.h"
#include "SampleCodes.h"
#include "SampleDice.h"
#include "SampleNames.h"
#include "SamplePay.h"
#include "SamplePositions.h"
#include "SampleTimePay.h"

#include "database/Database.h"
#include "database/PlannerStatistics.h"
#include "database/DateText.h"
#include "database/Statement.h"
#include "database/Transaction.h"
#include "database/fixtures/FixtureProcedures.h"
#include "employee/EmployeeFileSave.h"
#include "employee/clsEmployeeProfile.h"
#include "platform/lookup/clsTabulon.h"
#include "startup/clsCompanySetup.h"
#include "startup/clsPayrollSetup.h"
#include "startup/modPersonnel.h"

#include <QHash>
#include <QRandomGenerator>
#include <QStringList>

namespace {

using SampleNames::FemaleFirstNames;
using SampleNames::LastNames;
using SampleNames::MaleFirstNames;
const QStringList Streets = {"Rizal St.", "Mabini St.", "Bonifacio Ave.", "Luna St.", "Burgos St.", "Del Pilar St.",
                             "Quezon Blvd.", "Magsaysay Ave.", "Osmeña Hwy.", "Aguinaldo St."};
const QStringList Barangays = {"San Isidro", "Poblacion", "San Roque", "Santa Cruz", "Bagong Silang", "Malinis",
                               "San Jose", "Santo Niño", "Mabuhay", "Bagumbayan"};
const QStringList Cities = {"Quezon City", "Manila", "Cebu City", "Davao City", "Iloilo City", "Baguio",
                            "Bacolod", "Cagayan de Oro", "Tacloban", "Naga"};

QList<SampleCode> positionCodes()
{
    QList<SampleCode> out;
    for (const SamplePosition& p : SamplePositions)
        out.push_back({p.code, p.title});
    return out;
}

// Every code the sample employees carry, with its description, list by list.
const QList<QPair<CodeList, QList<SampleCode>>> SampleCodeLists = {
    {CodeList::objdepartment,
     {{"ER", "EMERGENCY ROOM"}, {"OR", "OPERATING ROOM"}, {"ICU", "INTENSIVE CARE UNIT"}, {"PED", "PEDIATRICS"},
      {"OB", "OBSTETRICS AND GYNECOLOGY"}, {"LAB", "LABORATORY"}, {"RAD", "RADIOLOGY"}, {"PHA", "PHARMACY"},
      {"ADM", "ADMINISTRATION"}, {"NUR", "NURSING SERVICE"}}},
    {CodeList::objPosition, positionCodes()},
    {CodeList::objGender, {{"F", "FEMALE"}, {"M", "MALE"}}},
    {CodeList::objCivilStatus, {{"S", "SINGLE"}, {"M", "MARRIED"}}},
    {CodeList::objNationality, {{"1", "FILIPINO"}}},
    {CodeList::objReligion, {{"1", "ROMAN CATHOLIC"}, {"2", "PROTESTANT"}}},
    {CodeList::objBloodType, {{"A", "TYPE A"}, {"B", "TYPE B"}, {"AB", "TYPE AB"}, {"O", "TYPE O"}}},
    {CodeList::objEmployType, {{"V", "REGULAR"}, {"C", "CASUAL"}}},
    {CodeList::objEmployeeStatus, {{"1", "ACTIVE"}, {"2", "RESIGNED"}}},
    // The employee file halves a salary table pick for mode "P": the part-timers' mode.
    {CodeList::objEmployMode, {{"F", "FULL-TIME"}, {"P", "PART-TIME"}}},
    {CodeList::objRepGroup, {{"R", "REGULAR EMPLOYEES"}}},
    {CodeList::objSerRemarks, {{"OR", "ORIGINAL APPOINTMENT"}, {"SI", "STEP INCREMENT"}}},
    {CodeList::objPayCycle, {{"A", "ANNUAL"}, {"M", "MONTHLY"}, {"S", "SEMI-MONTHLY"}}},
    {CodeList::objbank, {{"LBP", "LAND BANK OF THE PHILIPPINES"}, {"DBP", "DEVELOPMENT BANK OF THE PHILIPPINES"}}},
    {CodeList::objTaxCode,
     {{"S", "SINGLE"}, {"ME0", "MARRIED"}, {"ME1", "MARRIED WITH 1 DEPENDENT"}, {"ME2", "MARRIED WITH 2 DEPENDENTS"},
      {"ME3", "MARRIED WITH 3 DEPENDENTS"}, {"ME4", "MARRIED WITH 4 DEPENDENTS"}}},
    {CodeList::objRelationship,
     {{"01", "SON"}, {"02", "DAUGHTER"}, {"03", "STEPSON"}, {"04", "STEPDAUGHTER"}, {"05", "ADOPTED CHILD"}}},
    {CodeList::objLeaveCode, {{"800", "SICK LEAVE"}, {"801", "VACATION LEAVE"}}},
    {CodeList::objSkill,
     {{"01", "COMPUTER LITERACY"}, {"02", "FIRST AID"}, {"03", "BASIC LIFE SUPPORT"}, {"04", "PHLEBOTOMY"},
      {"05", "IV THERAPY"}, {"06", "SIGN LANGUAGE"}, {"07", "DRIVING"}, {"08", "FOREIGN LANGUAGE"}}},
    // In the order of Penalties: the heavier the offense, the heavier the penalty.
    {CodeList::objOffense, {{"01", "TARDINESS"}, {"02", "ABSENCE WITHOUT OFFICIAL LEAVE"}, {"03", "INSUBORDINATION"}}},
    {CodeList::objSectionCode,
     {{"TRI", "TRIAGE"}, {"NICU", "NEONATAL INTENSIVE CARE"}, {"HEM", "HEMATOLOGY"}, {"XR", "X-RAY AND ULTRASOUND"},
      {"REC", "RECORDS"}}},
    {CodeList::objIQRating, {{"AA", "ABOVE AVERAGE"}, {"AV", "AVERAGE"}, {"BA", "BELOW AVERAGE"}}},
    // The personal history windows' lists.
    {CodeList::objMedType,
     {{"PRE", "PRE-EMPLOYMENT MEDICAL EXAMINATION"}, {"APE", "ANNUAL PHYSICAL EXAMINATION"},
      {"HEPB", "HEPATITIS B VACCINATION"}, {"CXR", "CHEST X-RAY"}, {"DT", "DRUG TEST"}}},
    {CodeList::objTrainingTitle,
     {{"BLS", "BASIC LIFE SUPPORT"}, {"ACLS", "ADVANCED CARDIAC LIFE SUPPORT"},
      {"IPC", "INFECTION PREVENTION AND CONTROL"}, {"FIRE", "FIRE SAFETY AND EVACUATION"},
      {"PSAF", "PATIENT SAFETY"}, {"CSE", "CUSTOMER SERVICE EXCELLENCE"}, {"RECS", "RECORDS MANAGEMENT"}}},
    {CodeList::objTrainingVenue,
     {{"AUD", "HOSPITAL AUDITORIUM"}, {"CR1", "CONFERENCE ROOM 1"}, {"PHC", "PHILIPPINE HEART CENTER"},
      {"ONL", "ONLINE"}}},
    {CodeList::objTrainingCon,
     {{"HRD", "HUMAN RESOURCE DEVELOPMENT OFFICE"}, {"PRC", "PHILIPPINE RED CROSS"}, {"DOH", "DEPARTMENT OF HEALTH"},
      {"PNA", "PHILIPPINE NURSES ASSOCIATION"}}},
    {CodeList::objExamTitle,
     {{"NLE", "NURSE LICENSURE EXAMINATION"}, {"MTLE", "MEDICAL TECHNOLOGIST LICENSURE EXAMINATION"},
      {"PLE", "PHYSICIAN LICENSURE EXAMINATION"}, {"PHLE", "PHARMACIST LICENSURE EXAMINATION"},
      {"RTLE", "RADIOLOGIC TECHNOLOGY LICENSURE EXAMINATION"}, {"CSP", "CIVIL SERVICE PROFESSIONAL"},
      {"CSSP", "CIVIL SERVICE SUBPROFESSIONAL"}}},
    {CodeList::objExamVenue, {{"MNL", "MANILA"}, {"CEB", "CEBU CITY"}, {"DVO", "DAVAO CITY"}, {"BAG", "BAGUIO"}}},
    {CodeList::objEducCode,
     {{"EL", "ELEMENTARY"}, {"HS", "SECONDARY"}, {"VOC", "VOCATIONAL"}, {"COL", "COLLEGE"}, {"MS", "MASTERAL"}}},
    {CodeList::objSchool,
     {{"MES", "MABINI ELEMENTARY SCHOOL"}, {"RES", "RIZAL ELEMENTARY SCHOOL"}, {"QCHS", "QUEZON CITY HIGH SCHOOL"},
      {"MSHS", "MANILA SCIENCE HIGH SCHOOL"}, {"UST", "UNIVERSITY OF SANTO TOMAS"},
      {"UP", "UNIVERSITY OF THE PHILIPPINES"}, {"FEU", "FAR EASTERN UNIVERSITY"}, {"CEU", "CENTRO ESCOLAR UNIVERSITY"},
      {"SLU", "SAINT LOUIS UNIVERSITY"}, {"TESDA", "TESDA TRAINING CENTER"}}},
    {CodeList::objCourse,
     {{"BSN", "BACHELOR OF SCIENCE IN NURSING"}, {"BSMT", "BACHELOR OF SCIENCE IN MEDICAL TECHNOLOGY"},
      {"MD", "DOCTOR OF MEDICINE"}, {"BSPH", "BACHELOR OF SCIENCE IN PHARMACY"},
      {"BSRT", "BACHELOR OF SCIENCE IN RADIOLOGIC TECHNOLOGY"}, {"BSBA", "BACHELOR OF SCIENCE IN BUSINESS ADMINISTRATION"},
      {"MAN", "MASTER OF ARTS IN NURSING"}, {"CG", "CAREGIVING"}}},
    {CodeList::objClubs,
     {{"PNA", "PHILIPPINE NURSES ASSOCIATION"}, {"PAMET", "PHILIPPINE ASSOCIATION OF MEDICAL TECHNOLOGISTS"},
      {"PMA", "PHILIPPINE MEDICAL ASSOCIATION"}, {"PPHA", "PHILIPPINE PHARMACISTS ASSOCIATION"},
      {"PART", "PHILIPPINE ASSOCIATION OF RADIOLOGIC TECHNOLOGISTS"}, {"PRCV", "PHILIPPINE RED CROSS VOLUNTEERS"}}},
    {CodeList::objAccomp,
     {{"EOM", "EMPLOYEE OF THE MONTH"}, {"LSA", "LOYALTY SERVICE AWARD"}, {"PATT", "PERFECT ATTENDANCE"},
      {"BRP", "BEST RESEARCH PAPER"}, {"OUT", "OUTSTANDING EMPLOYEE OF THE YEAR"}}},
    {CodeList::objZIPCode,
     {{"1100", "QUEZON CITY"}, {"1000", "MANILA"}, {"6000", "CEBU CITY"}, {"8000", "DAVAO CITY"}, {"5000", "ILOILO CITY"},
      {"2600", "BAGUIO"}, {"6100", "BACOLOD"}, {"9000", "CAGAYAN DE ORO"}, {"6500", "TACLOBAN"}, {"4400", "NAGA"}}},
};

const QList<SampleCode> Companies = {{"1", "SAN RAFAEL GENERAL HOSPITAL"}, {"2", "SAN RAFAEL MEDICAL ARTS CENTER"}};

QStringList companyCodes()
{
    QStringList out;
    for (const SampleCode& c : Companies)
        out << QLatin1String(c.code);
    return out;
}

// The sample's day: what it writes is as a site would have it at the end of June 2024.
const QDate LastDay(2024, 6, 30);
// Probation lasts six months: a regular employee hired within them is not yet regularized.
constexpr int ProbationMonths = 6;

QStringList codesOf(CodeList list)
{
    QStringList out;
    for (const auto& [l, codes] : SampleCodeLists)
        if (l == list)
            for (const SampleCode& c : codes)
                out << QLatin1String(c.code);
    return out;
}

const QStringList Departments = codesOf(CodeList::objdepartment);
const QStringList Relationships = codesOf(CodeList::objRelationship);
const QStringList SkillCodes = codesOf(CodeList::objSkill);
const QStringList OffenseCodes = codesOf(CodeList::objOffense);
const QStringList ZipCodes = codesOf(CodeList::objZIPCode);
const QStringList Penalties = {"WRITTEN REPRIMAND", "SUSPENSION 3 DAYS", "SUSPENSION 15 DAYS"};
const QStringList TrainingTitles = codesOf(CodeList::objTrainingTitle);
const QStringList TrainingVenues = codesOf(CodeList::objTrainingVenue);
const QStringList TrainingConductors = codesOf(CodeList::objTrainingCon);
const QStringList ExamVenues = codesOf(CodeList::objExamVenue);
const QStringList Accomplishments = codesOf(CodeList::objAccomp);

// What each position studied, passed and belongs to: the college course (none: high school
// only), the licence examination and the professional association.
struct PositionSchooling {
    const char* position;
    const char* course;
    const char* exam;
    const char* association;
};
const QList<PositionSchooling> Schooling = {
    {"NURSE1", "BSN", "NLE", "PNA"},  {"NURSE2", "BSN", "NLE", "PNA"},   {"MEDTECH", "BSMT", "MTLE", "PAMET"},
    {"PHYS", "MD", "PLE", "PMA"},     {"CLERK", "BSBA", "CSSP", ""},    {"ADMIN", "BSBA", "CSP", ""},
    {"PHARM", "BSPH", "PHLE", "PPHA"}, {"RADTECH", "BSRT", "RTLE", "PART"}, {"AIDE", "CG", "", ""},
    {"UTIL", "", "", ""}};

const PositionSchooling& schoolingOf(const QString& position)
{
    for (const PositionSchooling& s : Schooling)
        if (position == QLatin1String(s.position))
            return s;
    return Schooling.last();
}

QString d(const QDate& date) { return DateText::fromDate(date); }

QString descriptionOf(CodeList list, const QString& code)
{
    for (const auto& [l, codes] : SampleCodeLists)
        if (l == list)
            for (const SampleCode& c : codes)
                if (code == QLatin1String(c.code))
                    return QLatin1String(c.description);
    return code;
}

// The personal history a hospital keeps of an employee: schooling, licence examination,
// association, trainings since hired, awards and medical examinations.
void writePersonalHistory(Database& db, Dice& dice, const QString& empnum, const QDate& birth, const QDate& hired,
                          const QString& positionCode)
{
    const auto statement = [](const char* name) { return Statement(QLatin1String(name)); };
    const auto year = [](const QDate& date) { return QString::number(date.year()); };
    const PositionSchooling& schooling = schoolingOf(positionCode);
    const QString course = QLatin1String(schooling.course);
    const QDate lastDay(2024, 6, 30);

    // Education: elementary, high school, then the course (college, or vocational for a caregiver).
    const auto education = [&](const QString& level, const QString& school, const QString& courseCode, int fromAge,
                               int toAge, const QString& remarks) {
        db.run(statement("sp_SaveEmployeeEducation").text(empnum).text(level).text(school).text(courseCode)
                   .text(year(birth.addYears(fromAge))).text(year(birth.addYears(toAge))).text(remarks));
    };
    education("EL", dice.chance(50) ? "MES" : "RES", {}, 6, 12, {});
    education("HS", dice.chance(70) ? "QCHS" : "MSHS", {}, 12, 16, dice.chance(20) ? "WITH HONORS" : "");
    if (course == QLatin1String("CG"))
        education("VOC", "TESDA", course, 17, 18, "NC II");
    else if (!course.isEmpty())
        education("COL", dice.pick(QStringList{"UST", "UP", "FEU", "CEU", "SLU"}), course, 16,
                  course == QLatin1String("MD") ? 24 : 20, dice.chance(15) ? "CUM LAUDE" : "");
    if (course == QLatin1String("BSN") && dice.chance(20))
        education("MS", "UST", QStringLiteral("MAN"), 28, 30, {});

    // The licence or civil service examination, passed before the employee was hired.
    if (*schooling.exam) {
        const QDate taken = dice.dateBetween(birth.addYears(21), hired.addDays(-30));
        db.run(statement("sp_SaveEmployeeExamination").text(empnum).text(QLatin1String(schooling.exam)).date(taken)
                   .text(QString::number(dice.between(7600, 9400) / 100.0, 'f', 2)).text(dice.pick(ExamVenues))
                   .text(QStringLiteral("PASSED")));
    }

    // The professional association, joined after the licence; a few volunteer with the Red Cross.
    if (*schooling.association && dice.chance(70)) {
        const QDate joined = dice.dateBetween(hired.addYears(-1), lastDay);
        db.run(statement("sp_SaveEmployeeMembership").text(empnum).text(QLatin1String(schooling.association))
                   .text(dice.chance(15) ? QStringLiteral("CHAPTER OFFICER") : QStringLiteral("MEMBER")).date(joined)
                   .dateOrEmpty(QDate()).text(QString()));
    }
    if (dice.chance(15))
        db.run(statement("sp_SaveEmployeeMembership").text(empnum).text("PRCV").text("VOLUNTEER")
                   .date(dice.dateBetween(hired, lastDay)).dateOrEmpty(QDate()).text("BLOOD DONATION DRIVES"));

    // Trainings since hired: one to three, the basic life support course for the nursing staff first.
    for (int i = 0, n = dice.between(1, 3); i < n; ++i) {
        const QDate start = dice.dateBetween(hired, QDate(2024, 6, 1));
        const bool clinical = !course.isEmpty() && course != QLatin1String("BSBA");
        const QString title = i == 0 && clinical ? QStringLiteral("BLS") : dice.pick(TrainingTitles);
        const int days = dice.between(1, 3);
        db.run(statement("sp_SaveEmployeeTraining").text(empnum).date(start).date(start.addDays(days - 1)).text(title)
                   .text("1").text(i == 0 ? "1" : "0").text(dice.chance(80) ? "1" : "0").text(dice.pick(TrainingVenues))
                   .text(dice.pick(TrainingConductors)).text(QString::number(days * 8))
                   .text(QString::number(dice.between(10, 250))).text(year(start)).text(QString())
                   .text(dice.chance(70) ? "0" : "1"));
    }

    // Awards: most have none, some one or two.
    for (int i = 0, n = dice.chance(60) ? 0 : dice.between(1, 2); i < n; ++i)
        db.run(statement("sp_SaveEmployeeAccomp").text(empnum).text(dice.pick(Accomplishments))
                   .date(dice.dateBetween(hired, lastDay)));

    // Medical: the pre-employment examination, then the annual ones of the last two years.
    db.run(statement("sp_SaveEmployeeMedicalRecord").text(empnum).text("PRE").text("FIT TO WORK")
               .date(hired.addDays(-14)).date(hired.addDays(-14)).text("FIT"));
    for (int y : {2022, 2023}) {
        const QDate exam = dice.dateBetween(QDate(y, 2, 1), QDate(y, 4, 30));
        if (exam <= hired)
            continue;
        db.run(statement("sp_SaveEmployeeMedicalRecord").text(empnum).text("APE").text("ANNUAL PHYSICAL EXAMINATION")
                   .date(exam).date(exam).text(dice.chance(90) ? "NORMAL" : "FOR FOLLOW-UP"));
    }
}

// A dependant's first name: a son's or stepson's a man's, a daughter's or stepdaughter's a
// woman's, an adopted child's either.
QString dependantFirstName(Dice& dice, const QString& relationship)
{
    if (relationship == QLatin1String("01") || relationship == QLatin1String("03"))
        return dice.pick(MaleFirstNames);
    if (relationship == QLatin1String("02") || relationship == QLatin1String("04"))
        return dice.pick(FemaleFirstNames);
    return dice.pick(dice.chance(50) ? MaleFirstNames : FemaleFirstNames);
}

SampleWorker writeEmployee(clsEmployeeProfile& p, Dice& dice, const QString& empnum, int number, bool casual,
                           const SampleDataOptions& options, const SamplePayRules& rules)
{
    const bool histories = options.histories, payroll = options.payroll;
    // The record builds its six saves of the employee file; they go to the database as one
    // statement, the whole new row in one INSERT.
    Statement file(QStringLiteral("EmployeeFileAdd"));
    p.setSaveSink([&file](const Statement& save) {
        for (const SqlValue& v : save.values())
            file.value(v);
    });
    const bool female = dice.chance(60);
    const QString gender = female ? QStringLiteral("F") : QStringLiteral("M");
    const QString last = dice.pick(LastNames);
    const QString first = dice.pick(SampleNames::FirstNamesOf(gender));
    const QString middle = dice.pick(LastNames);
    const QString mi = middle.left(1);
    const bool married = dice.chance(55);
    const QDate birth = dice.dateBetween(QDate(1962, 1, 1), QDate(2001, 12, 31));
    // About one regular employee in twenty-five is new, hired this half-year and still on probation.
    const bool newHire = !casual && dice.chance(4);
    const QDate hired = newHire ? dice.dateBetween(LastDay.addMonths(-ProbationMonths).addDays(1), LastDay)
                                : dice.dateBetween(birth.addYears(21), LastDay);
    const bool onProbation = !casual && hired > LastDay.addMonths(-ProbationMonths);
    const SamplePosition& position = dice.pick(SamplePositions);
    const QString positionCode = QLatin1String(position.code);
    const QString dept = dice.pick(Departments);
    // About three in four work at the main hospital.
    const QString company = QLatin1String(Companies.at(dice.chance(75) ? 0 : 1).code);
    const bool resigned = dice.chance(5);
    const QDate resignedOn = resigned ? dice.dateBetween(hired, LastDay) : QDate();   // kept as drawn for the payroll results
    // Paid the salary table's amount for the position's grade and the steps of the years served.
    const QList<SampleStep> career = rules.career(company, position.grade, hired, resigned ? resignedOn : LastDay);
    const Currency month = career.last().monthRate;
    const SampleRates rates = rules.rates(company, month);
    const QString none;
    const QString one = QStringLiteral("1");
    const QStringList& opposite = female ? MaleFirstNames : FemaleFirstNames;

    p.SaveIdentification(empnum, last, first, middle, dice.pick(Cities), d(birth), one, dice.chance(85) ? one : "2",
                         married ? "M" : "S", gender, dice.pick(QStringList{"A", "B", "AB", "O"}), none,
                         female && married ? dice.pick(LastNames) : none, none,
                         QString::number(dice.between(48, 62) / 10.0, 'f', 1), QString::number(dice.between(100, 200)),
                         empnum, mi, dice.digits(4), one, dice.chance(10) ? "DR." : none, none, company);
    p.SaveOtherDetails(empnum, married ? dice.pick(opposite) + " " + last : none,
                       married ? QString::number(dice.between(0, 4)) : "0", married ? "TEACHER" : none,
                       dice.pick(MaleFirstNames) + " " + last, "FARMER", dice.pick(Cities), dice.pick(Streets) + ", " + dice.pick(Cities),
                       dice.pick(FemaleFirstNames) + " " + middle, "HOUSEWIFE", dice.pick(Cities), dice.pick(Streets) + ", " + dice.pick(Cities),
                       one);
    QString bankAccount;
    p.SaveEmployment(empnum, dept, none, positionCode, casual ? "C" : "V", resigned ? "2" : "1", "F", "R", d(hired),
                     resigned ? d(resignedOn) : none, resigned ? "PERSONAL" : none,
                     none, "OR", d(hired), none, d(career.last().from), casual ? d(hired) : none,
                     casual ? d(hired.addMonths(6)) : none, one,
                     positionCode.startsWith("NURSE") || positionCode == "PHYS" ? d(dice.dateBetween(QDate(2024, 1, 1), QDate(2027, 12, 31))) : none,
                     casual ? d(hired) : none, casual ? none : d(hired),
                     casual || onProbation ? none : d(hired.addMonths(ProbationMonths)));
    // No item or page: the plantilla seats its holders afterwards, and their save writes them.
    p.SaveWageTax(empnum, rates.minute, rates.hour, rates.day, rates.month, QString::number(position.grade),
                  QString::number(career.last().step), "M",
                  married ? "ME" + QString::number(dice.between(0, 4)) : "S", dice.digits(10), dice.digits(9),
                  dice.digits(12), dice.chance(40) ? dice.digits(7) : none, dice.digits(12), bankAccount = dice.digits(10),
                  none, d(hired), none, "0", "0",
                  "0", "0", "0", "0", "0", "0", "0", "0", dice.chance(10) ? 1 : 0, none, one);
    p.SaveContacts(empnum, QString::number(dice.between(1, 999)) + " " + dice.pick(Streets), dice.pick(Barangays),
                   dice.pick(ZipCodes), "02" + dice.digits(7), none, "09" + dice.digits(9), none,
                   first.toLower().remove(' ') + "." + last.toLower().remove(' ').remove('\'') + "@mail.example",
                   none, none, dice.pick(dice.chance(50) ? MaleFirstNames : FemaleFirstNames) + " " + last,
                   "09" + dice.digits(9), one);
    p.SaveLeave(empnum, 15, 15, one);
    p.setSaveSink({});
    Database& db = PayrollConnection();
    db.run(file);
    SampleWorker worker{empnum, number, (last + QStringLiteral(", ") + first + QLatin1Char(' ') + mi + QLatin1Char('.')).toUpper(),
                        dept, descriptionOf(CodeList::objdepartment, dept), positionCode,
                        QLatin1String(position.title), company, position.grade, career, month, hired, resigned, casual};
    if (!histories)
        return worker;

    const auto statement = [](const char* name) { return Statement(QLatin1String(name)); };
    for (int i = 0, n = married ? dice.between(0, 3) : 0; i < n; ++i) {
        const QDate born = dice.dateBetween(hired.addYears(-2), QDate(2023, 12, 31));
        const QString relationship = dice.pick(Relationships);
        db.run(statement("sp_SaveEmployeeDependent").text(empnum).text(dependantFirstName(dice, relationship) + " " + last)
                   .date(born).text("S").text(relationship).text(QString::number(born.daysTo(LastDay) / 365))
                   .text(dice.chance(80) ? "1" : "0").text(dice.chance(70) ? "1" : "0"));
    }
    for (int i = 0, n = dice.between(0, 5); i < n; ++i) {
        const QDate start = dice.dateBetween(QDate(2023, 1, 2), QDate(2024, 6, 28));
        const bool sick = dice.chance(40);
        db.run(statement("sp_SaveEmployeeLeave").text(empnum).text(sick ? "800" : "801").date(start)
                   .date(start.addDays(dice.between(0, 2))).text("1").text(dice.chance(30) ? "family matter" : "")
                   .text(dice.chance(15) ? "1" : "0").text(dice.chance(10) ? "1" : "0"));
    }
    for (int i = 0, n = dice.between(0, 2); i < n; ++i)
        db.run(statement("sp_SaveEmployeeSkill").text(empnum).text(dice.pick(SkillCodes)));
    if (dice.chance(4)) {
        const QDate start = dice.dateBetween(hired, QDate(2024, 6, 1));
        const int which = dice.between(0, int(OffenseCodes.size()) - 1);
        db.run(statement("sp_SaveEmployeeOffense").text(empnum).text(OffenseCodes.at(which)).text(Penalties.at(which))
                   .date(start).date(start.addDays(which == 2 ? 14 : which == 1 ? 2 : 0)));
    }
    if (dice.chance(60))
        db.run(statement("sp_SaveEmployeeProvAddress").text(empnum).text(dice.pick(Streets)).text(dice.pick(Barangays))
                   .text(dice.pick(ZipCodes)));
    writePersonalHistory(db, dice, empnum, birth, hired, positionCode);
    // The periods of service, one a step: the original appointment, then each step increment;
    // the last open while employed, closed on the day resigned.
    for (int i = 0; i < career.size(); ++i) {
        const bool lastPeriod = i == career.size() - 1;
        const QDate end = lastPeriod ? resignedOn : career[i + 1].from.addDays(-1);
        const Currency salary = career[i].monthRate;
        const SampleAllowances a = SampleAllowancesAt(i);
        Statement row = statement("sp_SaveEmployeeServiceRecord");
        row.text(empnum).date(career[i].from).dateOrEmpty(end).text(positionCode).amount(salary * 12).text("A")
            .amount(a.pera).text("M").text(casual ? "C" : "V").text(company).text(i == 0 ? "OR" : "SI")
            .amount(salary).amount(a.longevity).amount(a.hazardPay).amount(a.pera).amount(a.adCom)
            .amount(a.laundry).amount(a.subsistence).amount(Currency())
            .text("E").text("ADMIN").text(dept).text(i == 0 ? "original appointment" : "step increment")
            .text(lastPeriod && !resigned ? "ACTIVE" : "");
        db.run(row);
    }
    if (payroll)
        WriteSamplePayroll(db, {empnum, company, dept, month, Currency::parseOrZero(rates.day),
                                Currency::parseOrZero(rates.hour), hired, resignedOn, bankAccount});
    WriteSampleTimePay(db, worker, rules, options.seed);
    return worker;
}

// A company's profile as its payroll office keeps it: where it is, its employer numbers, who
// signs its reports, the dates of the current payroll period and the pay tables in force.
struct SampleProfile {
    const char* code;
    QList<QPair<CompanyField, const char*>> fields;
};

const QDate SalaryTableDates[] = {QDate(2023, 1, 1), QDate(2024, 1, 1)};
const QDate TaxTableDate(2009, 1, 1);

QList<SampleProfile> sampleProfiles()
{
    using F = CompanyField;
    // What both companies share: the payroll calendar, the period and the tables in force.
    const QList<QPair<F, const char*>> common = {
        {F::SalTableDate, "01/01/2024"}, {F::TaxTableDate, "01/01/2009"},
        {F::PayrollDate, "06/15/2024"}, {F::PreviousDate, "05/15/2024"},
        {F::PayrollDate2, "06/30/2024"}, {F::PreviousDate2, "05/31/2024"},
        {F::AttendanceDate, "06/10/2024"}, {F::AnnualYear, "12/31/2024"},
        {F::AnnualStart, "01/01/2024"}, {F::AnnualEnd, "12/31/2024"},
        {F::BonusFirstDate, "05/15/2024"}, {F::BonusSecondDate, "11/29/2024"},
        {F::Country, "PHILIPPINES"}, {F::TaxCycle, "S"}, {F::GSISCycle, "M"}, {F::PagibigCycle, "M"},
        {F::BonusCycle, "A"}, {F::YearDays, "261"}, {F::MonthDays, "21.75"}, {F::DayHours, "8"},
        {F::YearDays2, "261"}, {F::MonthDays2, "21.75"}, {F::DayHours2, "8"}, {F::BonusMonths, "1"},
        {F::IsFirstHalf, "True"}, {F::IsSameHalf, "False"}, {F::IsProjectedTax, "True"},
        {F::IsTaxDueActual, "False"}, {F::IsPagComputed, "True"}, {F::ProcessBonus, "1"},
        {F::DataEntryStatus, "1"}, {F::DataProcessStatus, "0"}, {F::AccumulationStatus, "0"},
        {F::YearEndStatus, "0"}, {F::DataEntryStatus2, "0"}, {F::DataProcessStatus2, "0"},
        {F::AccumulationStatus2, "0"}, {F::IsLatePayroll, "0"}};
    SampleProfile hospital{"1", common};
    hospital.fields += {
        {F::Street, "1250 Rizal Avenue"}, {F::Barangay, "San Isidro"}, {F::ZIPCode, "1100"},
        {F::ContactNumber1, "(02) 8712-3456"}, {F::ContactNumber2, "0917-555-0142"},
        {F::TIN, "004-512-387-000"}, {F::GSIS, "1002-0030-04"}, {F::Pagibig, "2001-4587-1123"},
        {F::PHIC, "01-050012345-6"}, {F::BankCode, "LBP"}, {F::BankAccount, "0012-3456-78"},
        {F::BankAddress, "Quezon Avenue, Quezon City"},
        {F::OICPersonnel, "MA. TERESA B. VILLANUEVA"}, {F::PayrollMaster, "JOSEFINA R. SANTOS"},
        {F::Administrator, "DR. ANTONIO M. REYES"},
        {F::ReportSignatory1, "MA. TERESA B. VILLANUEVA"}, {F::ReportSignatory2, "JOSEFINA R. SANTOS"},
        {F::ReportSignatory3, "ERNESTO L. CRUZ"}, {F::ReportSignatory4, "DR. ANTONIO M. REYES"},
        {F::ReportSignatory5, "LOURDES P. GARCIA"}, {F::ReportSignatory6, "RAMON D. BAUTISTA"}};
    SampleProfile arts{"2", common};
    arts.fields += {
        {F::Street, "88 Mabini Street"}, {F::Barangay, "Poblacion"}, {F::ZIPCode, "1000"},
        {F::ContactNumber1, "(02) 8523-9087"}, {F::ContactNumber2, "0918-555-0177"},
        {F::TIN, "004-512-388-000"}, {F::GSIS, "1002-0030-05"}, {F::Pagibig, "2001-4587-2290"},
        {F::PHIC, "01-050012346-4"}, {F::BankCode, "DBP"}, {F::BankAccount, "0450-1123-09"},
        {F::BankAddress, "Taft Avenue, Manila"},
        {F::OICPersonnel, "CRISTINA A. MERCADO"}, {F::PayrollMaster, "NOEL S. DOMINGO"},
        {F::Administrator, "DR. EDUARDO F. CASTILLO"},
        {F::ReportSignatory1, "CRISTINA A. MERCADO"}, {F::ReportSignatory2, "NOEL S. DOMINGO"},
        {F::ReportSignatory3, "ROWENA T. FLORES"}, {F::ReportSignatory4, "DR. EDUARDO F. CASTILLO"}};
    return {hospital, arts};
}

// Fills the profile of each sample company that nobody has filled yet (no street), through
// the company record's own save, as the profile window would.
void writeSampleProfiles()
{
    const QList<SampleProfile> profiles = sampleProfiles();
    ForEachSampleCompanyProfile(companyCodes(), [&profiles](const QString& code, clsCompanySetup& profile) {
        if (!profile.Street().isEmpty())
            return;
        for (const SampleProfile& sample : profiles)
            if (code == QLatin1String(sample.code))
                for (const auto& [field, text] : sample.fields)
                    profile.setField(field, QLatin1String(text));
        profile.SaveCompanyProfile();
    });
}

bool hasSchedule(Database& db, const char* kind, const QDate& date)
{
    const Recordset dates = db.run(Statement(QStringLiteral("sp_GetTableDates")).text(QLatin1String(kind)));
    for (int r = 0; r < dates.rowCount(); ++r)
        if (dates.date(r, QStringLiteral("SchedDate")) == date)
            return true;
    return false;
}

// Salary grades 1 to 33 of each schedule, steps 1 to 8: a grade about 9.5 % above the one
// below, a step about 1.1 % above the one before, in whole pesos; the later schedule 6 % up.
void writeSampleSalaryTables(Database& db)
{
    for (int s = 0; s < int(std::size(SalaryTableDates)); ++s) {
        const QDate date = SalaryTableDates[s];
        if (hasSchedule(db, "S", date))
            continue;
        Currency gradeStart = Currency::fromUnits(s == 0 ? 12517 : 13268);
        for (int grade = 1; grade <= 33; ++grade) {
            Currency step = gradeStart;
            for (int n = 1; n <= 8; ++n) {
                db.run(Statement(QStringLiteral("SalaryTableStepSave")).date(date).number(grade).number(n).amount(step));
                step = (step * Currency::fromRaw(10110)).rounded(0);
            }
            gradeStart = (gradeStart * Currency::fromRaw(10950)).rounded(0);
        }
    }
}

// The monthly withholding tax table: the base tax and the rate over each bracket, then each
// tax status with its yearly exemption and the income at which each bracket starts.
void writeSampleTaxTable(Database& db)
{
    if (hasSchedule(db, "T", TaxTableDate))
        return;
    struct Row { const char* status; const char* exemption; std::array<const char*, 8> brackets; };
    const Row rows[] = {
        {"EXEMPTION", "0", {"0", "0", "41.67", "208.33", "708.33", "1875", "4166.67", "10416.67"}},
        {"+% OVER", "0", {"0", "5", "10", "15", "20", "25", "30", "32"}},
        {"Z", "0", {"1", "0", "833", "2500", "5833", "11667", "20833", "41667"}},
        {"S", "50000", {"1", "4167", "5000", "6667", "10000", "15833", "25000", "45833"}},
        {"ME0", "50000", {"1", "4167", "5000", "6667", "10000", "15833", "25000", "45833"}},
        {"ME1", "75000", {"1", "6250", "7083", "8750", "12083", "17917", "27083", "47917"}},
        {"ME2", "100000", {"1", "8333", "9167", "10833", "14167", "20000", "29167", "50000"}},
        {"ME3", "125000", {"1", "10417", "11250", "12917", "16250", "22083", "31250", "52083"}},
        {"ME4", "150000", {"1", "12500", "13333", "15000", "18333", "24167", "33333", "54167"}},
    };
    int rowNo = 0;
    for (const Row& row : rows) {
        Statement save(QStringLiteral("TaxTableRowSave"));
        save.date(TaxTableDate).number(++rowNo).text(QLatin1String(row.status))
            .amount(Currency::parseOrZero(QLatin1String(row.exemption)));
        for (const char* bracket : row.brackets)
            save.amount(Currency::parseOrZero(QLatin1String(bracket)));
        db.run(save);
    }
}

} // namespace

void WriteSampleCompanySetup(Database& db)
{
    // Companies, schedules, switches and payroll results have no window that writes them.
    FixtureProcedures::install();
    Database* previous = nullptr;
    try { previous = &PayrollConnection(); } catch (...) {}
    SetPayrollConnection(&db);
    // The sample is written for every company at once: with one company chosen (a program or
    // bench that showed a report first), the record's reads would not find the other company's
    // employees, and an absence would be entered against a monthly rate of nothing.
    const QString selectedBefore = SelectedCompanyCode;
    SelectedCompanyCode.clear();
    const auto restore = [&] {
        SetPayrollConnection(previous);
        SelectedCompanyCode = selectedBefore;
    };
    try {
        // One transaction for the whole set-up: each code, company and profile written on its
        // own would be a commit of its own, and a commit waits for the disk.
        Transaction tx(db);
        WriteSampleCodeLists(db);
        WriteSampleTimePaySetup(db);
        writeSampleSalaryTables(db);
        writeSampleTaxTable(db);
        writeSampleProfiles();
        tx.commit();
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

void WriteSampleCodeLists(Database& db)
{
    clsTabulon lists(db);
    for (const auto& [list, codes] : SampleCodeLists)
        AddSampleCodes(*lists.list(CodeLists::name(list)), codes);
    for (const SampleCode& c : Companies) {
        if (lists.objCompany().GetItem(QLatin1String(c.code)) == QLatin1String("UNKNOWN"))
            db.run(Statement(QStringLiteral("CompanyNameSave")).text(QLatin1String(c.code)).text(QLatin1String(c.description)));
    }
    // The sample keeps two companies, so it switches the company chooser on (and automatic employee numbers),
    // unless the site has set those switches itself.
    const Recordset switches = db.run(Statement(QStringLiteral("PayrollSetupSwitches")));
    auto hasSwitch = [&switches](const QString& property) {
        for (int r = 0; r < switches.rowCount(); ++r)
            if (switches.text(r, QStringLiteral("Property")).trimmed().compare(property, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    for (const char* property : {"IsMultipleCompany", "AutoNumber"}) {
        if (!hasSwitch(QLatin1String(property)))
            db.run(Statement(QStringLiteral("PayrollSetupSwitchAdd")).text(QLatin1String(property)).text(QStringLiteral("1")));
    }
}

void GenerateSampleData(Database& db, const SampleDataOptions& options, const std::function<void(int)>& progress)
{
    FixtureProcedures::install();
    Database* previous = nullptr;
    try { previous = &PayrollConnection(); } catch (...) {}
    SetPayrollConnection(&db);
    // The sample is written for every company at once: with one company chosen (a program or
    // bench that showed a report first), the record's reads would not find the other company's
    // employees, and an absence would be entered against a monthly rate of nothing.
    const QString selectedBefore = SelectedCompanyCode;
    SelectedCompanyCode.clear();
    const auto restore = [&] {
        SetPayrollConnection(previous);
        SelectedCompanyCode = selectedBefore;
    };
    try {
        Dice dice(options.seed);
        WriteSampleCompanySetup(db);
        if (options.histories && options.payroll) {
            Transaction tx(db);
            WriteSamplePayrollPeriods(db);
            tx.commit();
        }
        clsEmployeeProfile profile;
        constexpr int Batch = 5000;
        QList<SampleWorker> holders;   // the first of each position, whom the plantilla seats
        QHash<QString, int> seated;
        const SamplePayRules rules(db, companyCodes());
        for (int done = 0; done < options.employees;) {
            Transaction tx(db);
            for (int i = 0; i < Batch && done < options.employees; ++i, ++done) {
                const int number = options.firstNumber + done;
                // About one in ten is a casual employee, numbered in the casual series.
                const bool casual = number % 10 == 7;
                const QString empnum = casual ? QStringLiteral("C%1").arg(number, 7, 10, QLatin1Char('0'))
                                              : QStringLiteral("%1").arg(number, 6, 10, QLatin1Char('0'));
                const SampleWorker w = writeEmployee(profile, dice, empnum, number, casual, options, rules);
                // The plantilla's regular items seat regular employees still employed.
                if (!w.resigned && !w.casual && seated.value(w.positionCode) < SamplePlantillaSeats(w.positionCode)) {
                    ++seated[w.positionCode];
                    holders << w;
                }
            }
            tx.commit();
            if (progress)
                progress(done);
        }
        if (options.histories) {
            Transaction tx(db);
            WriteSamplePlantilla(db, holders);
            tx.commit();
        }
        // A large write: the planner's statistics of the tables it filled, as the program
        // gathers them after one (and at its next opening, were this left out).
        if (options.statistics)
            PlannerStatistics::gather(db);
    } catch (...) {
        restore();
        throw;
    }
    restore();
}
