// Every window of the catalogue, and the windows its windows open (OpenedWindows.h, and a few
// more below in a state of their own), at 1024x768 with the program's style on the sample data: its frame fits the screen, every button lies inside it,
// and every caption, heading, frame title, tab, button and box shows its text whole.
// Built a second time as tst_windowsfitfulllength, on the sample whose every name, title, remark
// and description is as long as a site's longest (FullLengthTexts.h), checked as WindowFit.h
// says for such data.
#include "SampleTimePay.h"
#include "appraisal/AppraisalWindow.h"
#include "database/Database.h"
#include "database/DateText.h"
#include "mainwindow/frmMainMDIPersonnel.h"
#include "platform/login/frmFirstAdministrator.h"
#include "platform/login/frmSignOn.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/WindowCatalogue.h"
#include "platform/ui/WindowRegistry.h"
#include "positions/frmBuildPosition.h"
#include "support/CatalogueWindows.h"
#include "support/TestDatabase.h"
#include "support/WindowFit.h"

#include <QLineEdit>
#include <QtTest>
#include <functional>

#ifdef PERSONNEL_FIT_FULL_LENGTH
constexpr WindowData Data = WindowData::FullLength;
#else
constexpr WindowData Data = WindowData::AsSampled;
#endif

class tst_windowsfit : public QObject {
    Q_OBJECT

    CatalogueWindows windows_;
    QStringList problems_;

    // Runs `open`; a modal window it shows is checked while it is up, then closed; a window
    // it leaves on the screen is checked after it, then closed.
    void checkWhileOpen(const QString& name, const std::function<void()>& open)
    {
        windows_.whileOpen(open, [this, name](QWidget* w) {
            for (const QString& p : WindowFitProblems(w, CatalogueWindows::Screen, Data))
                problems_ << name + QStringLiteral(": ") + p;
        });
    }

    // Rows with the longest texts the program writes, for the employee the windows open on: a
    // batch raise's period in the salary history, an allowance by percentage, and an appraisal
    // with every rating's level (the fixture's overtime entry is one of the current payroll date).
    void writeLongestValues()
    {
        Database& db = windows_.database().db();
        db.run(Statement(QStringLiteral("sp_Save_BatchUpdateSalary")).text("").text("").amount(*Currency::parse("25.50"))
                   .amount(*Currency::parse("1000.00")).text(""));
        const Recordset history = db.run(Statement(QStringLiteral("sp_GetEmployeeRateHistory")).text(CatalogueWindows::Empnum));
        QVERIFY(history.text(history.rowCount() - 1, 0).startsWith(QLatin1String("Batch update ")));
        db.run(Statement(QStringLiteral("sp_SaveEmployeeAllowance")).text("111").text(CatalogueWindows::Empnum).text("RAT")
                   .amount(*Currency::parse("12.5")).text("01/15/2024"));
        const SampleAppraisal appraisal{CatalogueWindows::Empnum, QDate(2023, 7, 1), QDate(2024, 6, 30),
                                        {"DELA CRUZ, MARIA", "NURSE1", "", "", "", "", "", Evaluator, clsAppraisal::Raters().at(0)}};
        const auto row = [&](const QString& type, int first, const QStringList& own) {
            WriteSampleAppraisalRow(db, appraisal, type, first, own);
        };
        // In the order a save writes them: the job's rows, then the skills'.
        const QStringList& ratings = clsAppraisal::Ratings();
        for (int i = 0; i < ratings.size(); ++i)
            row(AppraisalRowType::JobDescriptionRow, 14, {QString::number(i + 1), "Keeps the ward's records", ratings[i],
                                                          clsAppraisal::RatingLevel(ratings[i]), ""});
        for (int i = 0; i < ratings.size(); ++i)
            row(AppraisalRowType::TechnicalSkillRow, 19, {QString::number(i + 1), "PATIENT CARE", "Gives safe and kind care",
                                                          ratings[i], clsAppraisal::RatingLevel(ratings[i]), ""});
    }

    static inline const QString Evaluator = QStringLiteral("ADMIN");

private slots:
    void initTestCase()
    {
        windows_.start(Data == WindowData::FullLength);
        writeLongestValues();
    }
    void cleanupTestCase() { windows_.finish(); }
    void cleanup() { windows_.closeAll(); }

    void everyWindowFits_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : CatalogueWindows::allNames())
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyWindowFits()
    {
        QFETCH(QString, name);
        problems_.clear();
        QVERIFY2(windows_.whileShown(name,
                                     [this, &name](QWidget* w) {
                                         for (const QString& p : WindowFitProblems(w, CatalogueWindows::Screen, Data))
                                             problems_ << name + QStringLiteral(": ") + p;
                                     }),
                 "the window did not show");
        QVERIFY2(problems_.isEmpty(), qPrintable(problems_.join(QLatin1Char('\n'))));
    }

    // Windows in a state of their own, and the sign-on dialogs the start-up shows.
    void dialogsFit_data()
    {
        QTest::addColumn<int>("dialog");
        QTest::newRow("frmBuildPosition with holders") << 0;
        QTest::newRow("frmFirstAdministrator") << 1;
        QTest::newRow("frmFirstAdministrator after a refusal, narrowed") << 2;
        QTest::newRow("frmSignOn after a refusal, narrowed") << 3;
        QTest::newRow("frmAppraisalStaff with a saved appraisal") << 4;
    }
    void dialogsFit()
    {
        QFETCH(int, dialog);
        problems_.clear();
        const std::function<void()> open[] = {
            // The position build file showing the holders of the position that has the most.
            [this] {
                const Recordset positions = windows_.database().db().run(Statement(QStringLiteral("sp_GetPositionSlot")));
                int most = -1;
                for (int r = 0; r < positions.rowCount(); ++r)
                    if (most < 0 || positions.text(r, 3).toInt() > positions.text(most, 3).toInt())
                        most = r;
                QVERIFY(most >= 0 && positions.text(most, 3).toInt() > 0);
                frmBuildPosition::Open();
                auto& w = Windows::Default<frmBuildPosition>();
                w.txtFileValue(0)->setText(positions.text(most, 0));
                w.LoadPositionByCode();
                QVERIFY(w.grdMain()->Rows() > 1);
                // Every column lies within the grid, the last (Date Employed) too.
                int used = 0;
                for (int c = 0; c < w.grdMain()->Cols(); ++c)
                    used += w.grdMain()->isColumnHidden(c) ? 0 : w.grdMain()->columnWidth(c);
                QVERIFY2(used <= w.grdMain()->fillWidth(), qPrintable(QStringLiteral("%1 of %2").arg(used).arg(w.grdMain()->fillWidth())));
            },
            // The sign-on dialogs, as the program shows them on its way to the main window, and
            // once a clerk (or the window manager) has tried to make them narrower.
            [] { frmFirstAdministrator(QString()).exec(); },
            [] {
                frmFirstAdministrator d(QStringLiteral("The two passwords are not the same. Please type them again."));
                QTimer::singleShot(0, &d, [&d] { d.resize(d.width() / 2, d.height()); });
                d.exec();
            },
            [] {
                frmSignOn d(QStringLiteral("The user code or the password is not correct."));
                QTimer::singleShot(0, &d, [&d] { d.resize(d.width() / 2, d.height()); });
                d.exec();
            },
            // The staff appraisal showing the saved one: its evaluator typed, then Return.
            [] {
                frmAppraisalStaff::Open();
                auto& w = Windows::Default<frmAppraisalStaff>();
                w.appraisal().setBox(AppraisalBox::EmployeeName, QStringLiteral("DELA CRUZ, MARIA"));
                w.appraisal().setBox(AppraisalBox::IdNumber, CatalogueWindows::Empnum);
                w.appraisal().setBox(AppraisalBox::EvaluatedBy, Evaluator);
                w.txtFileValue(AppraisalBox::EvaluatedBy)->setText(Evaluator);
                w.txtFileValue(AppraisalBox::EvaluatedBy)->setFocus();
                QTest::keyClick(w.txtFileValue(AppraisalBox::EvaluatedBy), Qt::Key_Return);
                QCOMPARE(w.mshlist1()->Rows(), int(clsAppraisal::Ratings().size()) + 1);
                w.SSTab1()->setCurrentIndex(1);
            },
        };
        checkWhileOpen(QString::fromLatin1(QTest::currentDataTag()), open[dialog]);
        QVERIFY2(problems_.isEmpty(), qPrintable(problems_.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(tst_windowsfit)
#include "tst_windowsfit.moc"
