#include "SampleData.h"

#include "database/Database.h"
#include "database/DateText.h"
#include "database/Statement.h"
#include "database/Transaction.h"
#include "employee/EmployeeFileSave.h"
#include "employee/clsEmployeeProfile.h"
#include "startup/modPersonnel.h"

#include <QRandomGenerator>
#include <QStringList>

namespace {

const QStringList LastNames = {
    "Santos", "Reyes", "Cruz", "Bautista", "Ocampo", "Garcia", "Mendoza", "Torres", "Tomas", "Andrada",
    "Castillo", "Flores", "Villanueva", "Ramos", "Castro", "Rivera", "Aquino", "Navarro", "Salazar", "Mercado",
    "Dela Cruz", "De Leon", "Gonzales", "Lim", "Tan", "Del Rosario", "Pascual", "Domingo", "O'Neil", "Peña"};
const QStringList FirstNames = {
    "Maria", "Jose", "Juan", "Ana", "Mark", "Angelica", "John Paul", "Kristine", "Michael", "Jennifer",
    "Carlo", "Rowena", "Ramon", "Liza", "Paolo", "Maricel", "Antonio", "Grace", "Noel", "Rosalinda",
    "Jerome", "Cristina", "Arnel", "Lourdes", "Ñino", "Divina", "Eduardo", "Teresita", "Rommel", "Aileen"};
const QStringList Streets = {"Rizal St.", "Mabini St.", "Bonifacio Ave.", "Luna St.", "Burgos St.", "Del Pilar St.",
                             "Quezon Blvd.", "Magsaysay Ave.", "Osmeña Hwy.", "Aguinaldo St."};
const QStringList Barangays = {"San Isidro", "Poblacion", "San Roque", "Santa Cruz", "Bagong Silang", "Malinis",
                               "San Jose", "Santo Niño", "Mabuhay", "Bagumbayan"};
const QStringList Cities = {"Quezon City", "Manila", "Cebu City", "Davao City", "Iloilo City", "Baguio",
                            "Bacolod", "Cagayan de Oro", "Tacloban", "Naga"};
const QStringList ZipCodes = {"1100", "1000", "6000", "8000", "5000", "2600", "6100", "9000", "6500", "4400"};
const QStringList Departments = {"ER", "OR", "ICU", "PED", "OB", "LAB", "RAD", "PHA", "ADM", "NUR"};
// Position code and its monthly rate range.
const QList<QPair<QString, QPair<int, int>>> Positions = {
    {"NURSE1", {22000, 27000}}, {"NURSE2", {27000, 33000}}, {"MEDTECH", {24000, 30000}}, {"PHYS", {60000, 95000}},
    {"CLERK", {14000, 18000}},  {"ADMIN", {30000, 45000}},  {"PHARM", {25000, 32000}},   {"RADTECH", {23000, 29000}},
    {"AIDE", {12000, 15000}},   {"UTIL", {11000, 13000}}};
const QStringList Relationships = {"01", "02", "03", "04", "05"};
const QStringList SkillCodes = {"01", "02", "03", "04", "05", "06", "07", "08"};
const QStringList OffenseCodes = {"01", "02", "03"};
const QStringList Penalties = {"WRITTEN REPRIMAND", "SUSPENSION 3 DAYS", "SUSPENSION 15 DAYS"};

class Dice {
public:
    explicit Dice(quint32 seed) : rng_(seed) {}
    int between(int low, int high) { return low + int(rng_.bounded(quint32(high - low + 1))); }
    bool chance(int percent) { return between(1, 100) <= percent; }
    template <class T> const T& pick(const QList<T>& list) { return list.at(between(0, int(list.size()) - 1)); }
    QDate dateBetween(const QDate& from, const QDate& to)
    {
        return to <= from ? from : from.addDays(between(0, int(from.daysTo(to))));
    }
    QString digits(int n)
    {
        QString s;
        for (int i = 0; i < n; ++i)
            s += QChar(u'0' + between(0, 9));
        return s;
    }

private:
    QRandomGenerator rng_;
};

QString d(const QDate& date) { return DateText::fromDate(date); }

void writeEmployee(clsEmployeeProfile& p, Dice& dice, const QString& empnum, bool casual, bool histories)
{
    const QString last = dice.pick(LastNames);
    const QString first = dice.pick(FirstNames);
    const QString middle = dice.pick(LastNames);
    const QString mi = middle.left(1);
    const bool female = dice.chance(60);
    const bool married = dice.chance(55);
    const QDate birth = dice.dateBetween(QDate(1962, 1, 1), QDate(2001, 12, 31));
    const QDate hired = dice.dateBetween(birth.addYears(21), QDate(2024, 6, 30));
    const auto& position = dice.pick(Positions);
    const QString dept = dice.pick(Departments);
    const Currency month = Currency::fromUnits(dice.between(position.second.first, position.second.second) / 50 * 50);
    const Currency day = (month * 12) / 261;
    const Currency hour = day / 8;
    const Currency minute = hour / 60;
    const QString none;
    const QString one = QStringLiteral("1");

    p.SaveIdentification(empnum, last, first, middle, dice.pick(Cities), d(birth), one, dice.chance(85) ? one : "2",
                         married ? "M" : "S", female ? "F" : "M", dice.pick(QStringList{"A", "B", "AB", "O"}), none,
                         female && married ? dice.pick(LastNames) : none, none,
                         QString::number(dice.between(48, 62) / 10.0, 'f', 1), QString::number(dice.between(100, 200)),
                         empnum, mi, dice.digits(4), one, dice.chance(10) ? "DR." : none, none, SelectedCompanyCode);
    p.SaveOtherDetails(empnum, married ? dice.pick(FirstNames) + " " + last : none,
                       married ? QString::number(dice.between(0, 4)) : "0", married ? "TEACHER" : none,
                       dice.pick(FirstNames) + " " + last, "FARMER", dice.pick(Cities), dice.pick(Streets) + ", " + dice.pick(Cities),
                       dice.pick(FirstNames) + " " + middle, "HOUSEWIFE", dice.pick(Cities), dice.pick(Streets) + ", " + dice.pick(Cities),
                       one);
    const bool resigned = dice.chance(5);
    p.SaveEmployment(empnum, dept, none, position.first, casual ? "C" : "V", resigned ? "2" : "1", "P", "R", d(hired),
                     resigned ? d(dice.dateBetween(hired, QDate(2024, 6, 30))) : none, resigned ? "PERSONAL" : none,
                     none, "OR", d(hired), none, d(hired), casual ? d(hired) : none,
                     casual ? d(hired.addMonths(6)) : none, one,
                     position.first.startsWith("NURSE") || position.first == "PHYS" ? d(dice.dateBetween(QDate(2024, 1, 1), QDate(2027, 12, 31))) : none,
                     casual ? d(hired) : none, casual ? none : d(hired), casual ? none : d(hired.addMonths(6)));
    p.SaveWageTax(empnum, minute.toFixed4(), hour.toFixed4(), day.toFixed4(), month.toFixed4(),
                  QString::number(dice.between(1, 24)), QString::number(dice.between(1, 8)), "M",
                  married ? "ME" + QString::number(dice.between(0, 4)) : "S", dice.digits(10), dice.digits(9),
                  dice.digits(12), dice.chance(40) ? dice.digits(7) : none, dice.digits(12), dice.digits(10),
                  QString::number(dice.between(1, 40)), d(hired), QString::number(dice.between(1, 500)), "0", "0",
                  "0", "0", "0", "0", "0", "0", "0", "0", dice.chance(10) ? 1 : 0, none, one);
    p.SaveContacts(empnum, QString::number(dice.between(1, 999)) + " " + dice.pick(Streets), dice.pick(Barangays),
                   dice.pick(ZipCodes), "02" + dice.digits(7), none, "09" + dice.digits(9), none,
                   first.toLower().remove(' ') + "." + last.toLower().remove(' ').remove('\'') + "@mail.example",
                   none, none, dice.pick(FirstNames) + " " + last, "09" + dice.digits(9), one);
    p.SaveLeave(empnum, 15, 15, one);
    if (!histories)
        return;

    Database& db = PayrollConnection();
    const auto statement = [](const char* name) { return Statement(QLatin1String(name)); };
    for (int i = 0, n = married ? dice.between(0, 3) : 0; i < n; ++i) {
        const QDate born = dice.dateBetween(hired.addYears(-2), QDate(2023, 12, 31));
        db.run(statement("sp_SaveEmployeeDependent").text(empnum).text(dice.pick(FirstNames) + " " + last).date(born)
                   .text("S").text(dice.pick(Relationships)).text(QString::number(born.daysTo(QDate(2024, 6, 30)) / 365))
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
    // The periods of service, the last one open.
    QDate start = hired;
    Currency salary = month;
    for (int i = 0, n = dice.between(1, 3); i < n; ++i) {
        const bool lastPeriod = i == n - 1;
        const QDate end = lastPeriod ? QDate() : start.addYears(dice.between(1, 4)).addDays(-1);
        Statement row = statement("sp_SaveEmployeeServiceRecord");
        row.text(empnum).date(start).dateOrEmpty(end).text(position.first).amount(salary * 12).text("A")
            .amount(Currency::fromUnits(2000)).text("M").text(casual ? "C" : "V").text("2").text("OR")
            .amount(salary).number(0).number(0).amount(Currency::fromUnits(2000)).number(0)
            .amount(Currency::fromUnits(150)).amount(Currency::fromUnits(1500)).number(0)
            .text("E").text("ADMIN").text(dept).text(i == 0 ? "original appointment" : "step increment")
            .text(lastPeriod ? "ACTIVE" : "");
        db.run(row);
        if (lastPeriod || end >= QDate(2024, 6, 30))
            break;
        start = end.addDays(1);
        salary = (salary * Currency::fromRaw(10300)).rounded(0);   // a 3 % step
    }
}

} // namespace

void GenerateSampleData(Database& db, const SampleDataOptions& options, const std::function<void(int)>& progress)
{
    Database* previous = nullptr;
    try { previous = &PayrollConnection(); } catch (...) {}
    SetPayrollConnection(&db);
    Dice dice(options.seed);
    clsEmployeeProfile profile;
    constexpr int Batch = 500;
    try {
        for (int done = 0; done < options.employees;) {
            Transaction tx(db);
            for (int i = 0; i < Batch && done < options.employees; ++i, ++done) {
                const int number = options.firstNumber + done;
                // About one in ten is a casual employee, numbered in the casual series.
                const bool casual = number % 10 == 7;
                const QString empnum = casual ? QStringLiteral("C%1").arg(number, 7, 10, QLatin1Char('0'))
                                              : QStringLiteral("%1").arg(number, 6, 10, QLatin1Char('0'));
                writeEmployee(profile, dice, empnum, casual, options.histories);
            }
            tx.commit();
            if (progress)
                progress(done);
        }
    } catch (...) {
        SetPayrollConnection(previous);
        throw;
    }
    SetPayrollConnection(previous);
}
