// Every popup list of the program names the columns it hands to its entry window (properties,
// codes, the row's key, the header boxes); each name must be one its list procedure's (and
// header procedure's) result has, on either database, whatever the case the database gives.
#include "history/HistoryTables.h"
#include "platform/ui/PopupListLogic.h"
#include "support/TestDatabase.h"
#include "timepay/frmAllowance.h"
#include "timepay/frmOvertime.h"

#include <QtTest>

namespace {

const PopupListTable& tableNamed(const QString& name)
{
    if (name == QLatin1String("trainings"))
        return HistoryTables::TrainingList();
    if (name == QLatin1String("examinations"))
        return HistoryTables::ExaminationList();
    if (name == QLatin1String("service record"))
        return HistoryTables::ServiceRecordList();
    if (name == QLatin1String("overtime"))
        return frmOvertime::Table();
    return frmAllowance::Table();
}

Recordset headerOf(Database& db, const PopupListTable& table)
{
    return table.headerProcedure.isEmpty() ? Recordset() : db.run(TextStatement(table.headerProcedure, {"000123"}));
}

} // namespace

class tst_popuplistcolumns : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qInfo("backend: %s", qPrintable(TestDatabase::backendName())); }

    void everyNameIsInItsResult_data()
    {
        QTest::addColumn<QString>("list");
        for (const char* name : {"trainings", "examinations", "service record", "overtime", "allowance"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void everyNameIsInItsResult()
    {
        QFETCH(QString, list);
        TestDatabase t;
        const PopupListTable& table = tableNamed(list);
        PopupListLogic logic(table, t.db());
        const Recordset rows = logic.readRows("000123");
        QVERIFY(rows.columnCount() > 0);
        QVERIFY(!table.properties.isEmpty());
        const QStringList missing = MissingColumns(table, rows, headerOf(t.db(), table));
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    }

    // A name the result lacks is found wherever the table holds it.
    void aWrongNameIsFound_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("missing");
        QTest::newRow("property") << "property" << "sp_GetEmployeeServiceRecord: Starts";
        QTest::newRow("code") << "code" << "sp_GetEmployeeServiceRecord: PositionCode";
        QTest::newRow("key") << "key" << "sp_GetEmployeeServiceRecord: Salaries";
        QTest::newRow("header") << "header" << "sp_GetEmployeeEducation: Courses";
    }
    void aWrongNameIsFound()
    {
        QFETCH(QString, where);
        QFETCH(QString, missing);
        TestDatabase t;
        PopupListTable table = HistoryTables::ServiceRecordList();
        if (where == QLatin1String("property"))
            table.properties[0].column = QStringLiteral("Starts");
        else if (where == QLatin1String("code"))
            table.properties[2].codeColumn = QStringLiteral("PositionCode");   // the table's, not the result's name
        else if (where == QLatin1String("key"))
            table.keyColumns[2] = QStringLiteral("Salaries");
        else
            table.headerBoxes[0].column = QStringLiteral("Courses");
        PopupListLogic logic(table, t.db());
        const Recordset rows = logic.readRows("000123");
        QCOMPARE(MissingColumns(table, rows, headerOf(t.db(), table)), QStringList{missing});
    }
};

QTEST_GUILESS_MAIN(tst_popuplistcolumns)
#include "tst_popuplistcolumns.moc"
