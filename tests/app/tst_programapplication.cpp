// The program's application object, the last resort behind the shapes' own guards: a database
// failure that an event handler lets out is told in the clerk's words (no step or procedure
// name), and the program, the window and what was typed into it go on as they were.
#include "app/ProgramApplication.h"
#include "database/DatabaseError.h"
#include "support/ScriptedMessages.h"

#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <utility>

namespace {

const QString Lost = QStringLiteral("the connection to the database server was lost; it is opened again at the next try");

[[noreturn]] void lose()
{
    throw DatabaseError(QStringLiteral("LookupCodeByCode"), Lost);
}

} // namespace

class tst_programapplication : public QObject {
    Q_OBJECT

private slots:
    void failureOutOfAHandlerIsToldAndTheProgramGoesOn_data()
    {
        QTest::addColumn<QString>("handler");
        QTest::newRow("a click") << "click";
        QTest::newRow("a key") << "key";
        QTest::newRow("a timer") << "timer";
    }
    void failureOutOfAHandlerIsToldAndTheProgramGoesOn()
    {
        QFETCH(QString, handler);
        QWidget window;
        window.setWindowTitle(QStringLiteral("Batch Update Salary"));
        auto* layout = new QVBoxLayout(&window);
        auto* street = new QLineEdit(&window);
        auto* lookUp = new QPushButton(QStringLiteral("..."), &window);
        layout->addWidget(street);
        layout->addWidget(lookUp);
        int clicks = 0;
        bool failing = handler == QLatin1String("click");
        connect(lookUp, &QPushButton::clicked, &window, [&clicks, &failing] {
            ++clicks;
            if (std::exchange(failing, false))
                lose();
        });
        auto* key = new QShortcut(QKeySequence(Qt::Key_F3), &window);
        connect(key, &QShortcut::activated, &window, [] { lose(); });
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        street->setFocus();
        QTest::keyClicks(street, QStringLiteral("12 MABINI ST"));

        ScriptedMessages messages;
        messages.expect(QStringLiteral("The connection to the database server was lost; it is opened again at the next try"),
                        MessageFlags::Critical, QStringLiteral("Batch Update Salary"));
        if (handler == QLatin1String("click"))
            QTest::mouseClick(lookUp, Qt::LeftButton);
        else if (handler == QLatin1String("key"))
            QTest::keyClick(street, Qt::Key_F3);
        else
            QTimer::singleShot(0, &window, [] { lose(); });
        QTRY_VERIFY2(messages.done(), qPrintable(messages.problems().join(QLatin1Char('\n'))));
        QVERIFY(window.isVisible());
        QCOMPARE(street->text(), QStringLiteral("12 MABINI ST"));
        // The window still answers its clerk.
        const int before = clicks;
        QTest::mouseClick(lookUp, Qt::LeftButton);
        QCOMPARE(clicks, before + 1);
    }
};

QTEST_MAIN_WRAPPER(tst_programapplication, QTEST_QAPP_SETUP(ProgramApplication))
#include "tst_programapplication.moc"
