// The employee file window displaying employees (offscreen: the boxes, the seventeen
// descriptions, the four grids, the leave usage and the photograph), against reading the
// same rows with bare prepared SQL on the same connection, in the same run:
//   - one employee shown again and again, at each size (in rounds, the display and the bare
//     read taking turns; the ratio is the median of the rounds');
//   - a walk through a department with the next button (up to 1,000 employees).
//   bench_employee_file [sizes...]      (default 1000 100000; SQLite in a temporary folder)
// With PERSONNEL_BENCH_PG=postgresql://... it runs on that server (in a schema of its own) too.

#include "Median.h"
#include "BenchSample.h"
#include "app/ProgramWiring.h"
#include "database/Database.h"
#include "employee/EmployeeListData.h"
#include "employee/clsEmployeeProfile.h"
#include "employee/frmEmployeeFile.h"
#include "platform/lookup/clsTabulon.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/modPersonnel.h"
#include "startup/modPersonnelMiscs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <vector>

namespace {

constexpr int Repeats = 200;
constexpr int Rounds = 10;   // the repeats in rounds, the display and the bare read in turns
constexpr int WalkLength = 1000;

// What one display reads, by bare SQL: the 201 file (the photograph with it, read once), the
// four tab lists, the leave used, and the seventeen descriptions of its codes.
const char* const BareQueries[] = {
    "SELECT * FROM tbpMaster WHERE Empnum = :e",
    "SELECT * FROM tbpEmployeeDependent WHERE Empnum = :e",
    "SELECT * FROM tbpEmployeeLeave WHERE Empnum = :e",
    "SELECT * FROM tbpEmployeeSkill WHERE Empnum = :e",
    "SELECT * FROM tbpEmployeeOffense WHERE Empnum = :e",
    "SELECT LeaveCode, COUNT(*) FROM tbpEmployeeLeave WHERE Empnum = :e GROUP BY LeaveCode",
};
// The seventeen descriptions of the codes, each from its own list, as a plain program reads
// them: fifteen lists share one code table (one statement), ZIP codes and positions have their own.
struct DescribedCode { const char* column; const char* list; };
constexpr DescribedCode DescribedCodes[] = {
    {"ZIPCode", nullptr},          {"PositionCode", nullptr},     {"GenderCode", "objGender"},
    {"CivilStatusCode", "objCivilStatus"}, {"NationalityCode", "objNationality"},
    {"ReligionCode", "objReligion"},
    {"TaxStatus", "objTaxCode"},          {"DepartmentCode", "objdepartment"},
    {"EmploymentTypeCode", "objEmployType"}, {"EmploymentMode", "objEmployMode"},
    {"BloodTypeCode", "objBloodType"},    {"IQRatingCode", "objIQRating"},
    {"EmployeeStatusCode", "objEmployeeStatus"}, {"ReportGroupCode", "objRepGroup"},
    {"SalarySchemeCode", "objPayCycle"},  {"NatureCode", "objSerRemarks"},
    {"SectionCode", "objSectionCode"}};
constexpr int OwnTableCodes = 2;   // the ZIP code and the position, first
constexpr int SharedListCodes = int(std::size(DescribedCodes)) - OwnTableCodes;
const QString BareDescriptions = [] {
    QStringList pairs;
    for (int i = 0; i < SharedListCodes; ++i)
        pairs << QStringLiteral("(:l%1, :c%1)").arg(i);
    return QStringLiteral("SELECT ListName, Code, Description FROM tbcLookupCodes WHERE (ListName, Code) IN (VALUES %1)")
        .arg(pairs.join(QStringLiteral(", ")));
}();
const QString BareOwnDescriptions[OwnTableCodes] = {
    QStringLiteral("SELECT Code, Description FROM tbcZIPCodes WHERE Code = :z"),
    QStringLiteral("SELECT Code, Description FROM tbcPosition WHERE Code = :z")};

struct Bare {
    std::vector<std::unique_ptr<QSqlQuery>> queries;
    std::unique_ptr<QSqlQuery> description;
    std::vector<std::unique_ptr<QSqlQuery>> ownDescriptions;
    qint64 described = 0;   // the descriptions the last read found for one employee
};

Bare prepareBare(Database& db)
{
    QSqlDatabase conn = QSqlDatabase::database(db.connectionName());
    const auto prepared = [&conn](const QString& sql) {
        auto q = std::make_unique<QSqlQuery>(conn);
        q->setForwardOnly(true);
        q->prepare(sql);
        return q;
    };
    Bare bare;
    for (const char* sql : BareQueries)
        bare.queries.push_back(prepared(QLatin1String(sql)));
    bare.description = prepared(BareDescriptions);
    for (const QString& sql : BareOwnDescriptions)
        bare.ownDescriptions.push_back(prepared(sql));
    return bare;
}

qint64 readBare(Bare& bare, const QStringList& numbers)
{
    QElapsedTimer timer;
    timer.start();
    qint64 cells = 0;
    qint64 described = 0;
    for (const QString& e : numbers) {
        QStringList codes;
        for (auto& q : bare.queries) {
            q->bindValue(QStringLiteral(":e"), e);
            q->exec();
            const QSqlRecord record = q->record();
            while (q->next()) {
                for (int c = 0; c < record.count(); ++c)
                    cells += q->value(c).isValid() ? 1 : 0;
                if (codes.isEmpty() && record.indexOf(QStringLiteral("GenderCode")) >= 0)
                    for (const DescribedCode& d : DescribedCodes)
                        codes << q->value(QLatin1String(d.column)).toString();
            }
            q->finish();
        }
        for (int i = 0; i < SharedListCodes; ++i) {
            bare.description->bindValue(QStringLiteral(":l%1").arg(i), QLatin1String(DescribedCodes[i + OwnTableCodes].list));
            bare.description->bindValue(QStringLiteral(":c%1").arg(i), codes.value(i + OwnTableCodes));
        }
        bare.description->exec();
        while (bare.description->next())
            described += bare.description->value(2).isValid() ? 1 : 0;
        bare.description->finish();
        for (int i = 0; i < OwnTableCodes; ++i) {
            QSqlQuery& own = *bare.ownDescriptions[std::size_t(i)];
            own.bindValue(QStringLiteral(":z"), codes.value(i));
            own.exec();
            while (own.next())
                described += own.value(1).isValid() ? 1 : 0;
            own.finish();
        }
    }
    const qint64 ns = timer.nsecsElapsed();
    if (cells == 0 || described == 0)
        std::printf("(no cells or descriptions read)\n");
    bare.described = numbers.isEmpty() ? 0 : described / numbers.size();
    return ns;
}

frmEmployeeFile& openOn(long viewMode, const QString& key)
{
    Windows::Unload<frmEmployeeFile>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frmEmployeeFile::setViewMode(viewMode);
    frmEmployeeFile::setModeKey(key);
    frmEmployeeFile::Open();
    frmEmployeeFile& w = *Windows::IfLoaded<frmEmployeeFile>();
    w.listForm().Activated();
    return w;
}

// Shows the same employee again and again: each Cancel redisplays the employee in view mode.
qint64 logicAlone(frmEmployeeFile& w)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < Repeats; ++i)
        w.logic().SetEntryMode(clsEmployeeFile::View);   // the display of the window's logic...
    return timer.nsecsElapsed();
}

qint64 display(frmEmployeeFile& w, int times)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < times; ++i) {
        w.logic().SetEntryMode(clsEmployeeFile::View);
        w.refresh();                                       // ...and what the window shows of it
        QCoreApplication::processEvents();
    }
    return timer.nsecsElapsed();
}

qint64 walk(const QString& department, int steps)
{
    frmEmployeeFile& w = openOn(1, department);
    QCoreApplication::processEvents();   // painted once before the walk, as opened
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < steps - 1; ++i) {
        w.listForm().cmdPosition[0]->click();
        QCoreApplication::processEvents();
    }
    return timer.nsecsElapsed();
}

void benchOne(Database& db, const QString& backend, int size, const QString& photoFile)
{
    objTabulon = std::make_unique<clsTabulon>(db);
    UseEmployeeRecordForListForms();
    RegisterProgramWindows();   // the employee file's list form row, as start-up registers it

    // The walk's department, its first employees with a photograph each.
    QString department = QStringLiteral("NUR");
    QStringList walkNumbers;
    QString counter;
    LoadEmployeeNumbersByDepartment(department, walkNumbers, counter);
    walkNumbers = walkNumbers.mid(0, WalkLength);
    clsEmployeeProfile writer;
    for (const QString& e : walkNumbers)
        writer.SavePhoto(e, photoFile);

    const QString one = walkNumbers.first();
    Bare bare = prepareBare(db);
    readBare(bare, QStringList(20, one));
    frmEmployeeFile& shownWindow = openOn(0, one);
    shownWindow.logic().ShownEmpnum = one;
    QCoreApplication::processEvents();   // the window's first paint belongs to its opening, not to a display
    std::printf("    (of which the logic alone: %.3f ms)\n", logicAlone(shownWindow) / 1e6 / Repeats);
    // The display and the bare read take turns, round by round, so a busy spell of the machine
    // falls on both; the ratio is the median of the rounds'.
    qint64 shown = 0, read = 0;
    QList<double> roundRatios;
    for (int r = 0; r < Rounds; ++r) {
        const qint64 s = display(shownWindow, Repeats / Rounds);
        const qint64 b = readBare(bare, QStringList(Repeats / Rounds, one));
        shown += s;
        read += b;
        roundRatios << double(s) / double(b);
    }
    const double ratio = Median(roundRatios);
    // Both sides must find the same descriptions, or they did not do the same work.
    int describedShown = 0;
    for (const QString& d : shownWindow.logic().Description)
        describedShown += !d.isEmpty() && d != QLatin1String("UNKNOWN") ? 1 : 0;
    std::printf("%-10s %7d employees: display %.3f ms, bare SQL %.3f ms per employee; ratio %.2f "
                "(median of %d rounds in turns; of the totals %.2f; descriptions found: display %d, bare %lld)\n",
                qPrintable(backend), size, shown / 1e6 / Repeats, read / 1e6 / Repeats, ratio, Rounds,
                double(shown) / double(read), describedShown, bare.described);

    const int steps = int(walkNumbers.size());
    const qint64 walked = walk(department, steps);
    const qint64 walkedBare = readBare(bare, walkNumbers.mid(1));
    std::printf("%-10s %7d employees: walk of %d with the next button %.3f ms, bare SQL %.3f ms per employee; "
                "ratio %.2f\n",
                qPrintable(backend), size, steps, walked / 1e6 / (steps - 1), walkedBare / 1e6 / (steps - 1),
                double(walked) / double(walkedBare));
    std::fflush(stdout);

    Windows::Unload<frmEmployeeFile>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    bare = Bare();
    objTabulon.reset();
    ReleaseEmployeeProfile();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QList<int> sizes = BenchSample::sizes(app, {1000, 100000});
    QTemporaryDir photos;
    const QString photoFile = photos.filePath(QStringLiteral("photo.png"));
    QImage picture(240, 240, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    picture.save(photoFile);
    std::printf("The employee file displaying one employee (%d times) and walking a department\n", Repeats);
    for (int size : sizes)
        BenchSample::forEachBackend(size, [&](Database& db, const QString& backend) {
            benchOne(db, backend, size, photoFile);
        });
    return 0;
}
