// The history window shapes without their windows, on the medical record, training and
// examination tables: row picks, the checks in their order, the statements and their values,
// the row a delete names, replacing a row whose key was changed, a new row never written over
// one on file (in every personal history list), and Multiple Save.
#include "history/HistoryTables.h"
#include "startup/ProgramLists.h"
#include "platform/lookup/clsTabulon.h"
#include "startup/modPersonnel.h"
#include "support/ProgramConnection.h"
#include "support/StatementTexts.h"
#include "support/TestDatabase.h"

#include "database/DatabaseError.h"

#include <QtTest>

#include <map>

class tst_historylogic : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDatabase> t_;
    ListOf lists_ = ProgramLists();

    void addCodes(LookupList& list, std::initializer_list<std::pair<const char*, const char*>> codes)
    {
        for (const auto& [c, d] : codes)
            list.addItem(QString::fromLatin1(c), QString::fromLatin1(d));
    }

private slots:
    void init()
    {
        t_ = std::make_unique<TestDatabase>();
        t_->fileEmployees({"000100", "000101", "000102", "000103", "000123"});
        objTabulon = std::make_unique<clsTabulon>(t_->db());
        addCodes(objTabulon->objMedType(), {{"M1", "ANNUAL CHECK-UP"}, {"M2", "X-RAY"}});
        addCodes(objTabulon->objTrainingTitle(), {{"T1", "FIRST AID"}, {"T2", "FIRE DRILL"}});
        addCodes(objTabulon->objTrainingVenue(), {{"V1", "MAIN HALL"}});
        addCodes(objTabulon->objTrainingCon(), {{"C1", "RED CROSS"}});
        addCodes(objTabulon->objExamTitle(), {{"E1", "BOARD EXAM"}});
        addCodes(objTabulon->objExamVenue(), {{"V1", "MANILA"}});
    }
    void cleanup()
    {
        objTabulon.reset();
        t_.reset();
    }

    // A pick copies the row (the code from its description), names the row for Remove and
    // turns Save off; a change of the start date then replaces the row; the box's present
    // date does not steer the delete.
    void medicalRecordPickSaveRemove()
    {
        run("sp_SaveEmployeeMedicalRecord", {"000123", "M1", "yearly", "03/01/2024", "", "FIT"});
        InlineListLogic logic(HistoryTables::MedicalRecord(), t_->db(), lists_);
        QVERIFY(!logic.removeStatement());   // nothing picked: nothing to delete
        logic.readRows("000123");
        QCOMPARE(logic.countCaption(), QStringLiteral(" List of MedRec (1)"));
        QVERIFY(logic.pickRow(0, "000123"));
        FormRecord& e = logic.entry();
        QCOMPARE(e.values(), (QStringList{"M1", "yearly", "03/01/2024", "", "FIT"}));
        QVERIFY(!logic.saveEnabled());
        QVERIFY(logic.removeEnabled());

        e.setValue("txtFileValue(8)", "changed");
        logic.edited(1);
        QVERIFY(logic.saveEnabled());
        QCOMPARE(StatementTexts(logic.saveStatements("000123")),
                 QStringList{"sp_SaveEmployeeMedicalRecord '000123','M1','changed','03/01/2024','','FIT'"});

        e.setValue("dtpFileValue(0)", "04/01/2024");
        QCOMPARE(StatementTexts(logic.saveStatements("000123")),
                 (QStringList{"sp_DeleteEmployeeMedicalRecord '000123','M1','03/01/2024'",
                              "HistoryRowAdd 'sp_SaveEmployeeMedicalRecord','000123','M1','changed','04/01/2024','','FIT'"}));
        logic.save("000123");
        QCOMPARE(logic.readRows("000123").rowCount(), 1);
        QCOMPARE(logic.rows().text(0, 2), QStringLiteral("04/01/2024"));

        e.setValue("dtpFileValue(0)", "05/05/2025");   // typed after the save, not saved
        QCOMPARE(logic.removeStatement()->text(), QStringLiteral("sp_DeleteEmployeeMedicalRecord '000123','M1','04/01/2024'"));
        QCOMPARE(logic.remove(), 1);
        QVERIFY(!logic.removeEnabled());
        QCOMPARE(logic.remove(), 0);
    }

    // Add blocks picks until the save; another employee empties the entry and forgets the row.
    void medicalRecordAddAndEmployeeChange()
    {
        run("sp_SaveEmployeeMedicalRecord", {"000123", "M2", "", "", "", ""});
        InlineListLogic logic(HistoryTables::MedicalRecord(), t_->db(), lists_);
        logic.readRows("000123");
        logic.add(QDate(2024, 6, 1));
        QCOMPARE(logic.entry().values(), (QStringList{"", "", "06/01/2024", "06/01/2024", ""}));
        QVERIFY(!logic.pickRow(0, "000123"));
        logic.entry().setValue(0, "M1");
        logic.save("000123");
        QVERIFY(!logic.adding());
        QVERIFY(logic.pickRow(0, "000123"));
        logic.employeeChanged();
        QCOMPARE(logic.entry().values(), (QStringList{"", "", "", "", ""}));
        QVERIFY(!logic.removeStatement());
        QVERIFY(!logic.saveEnabled());
    }

    // A row keeps its own code: picked, it shows that code even when the list has lost it (its
    // description is then empty), and an unsaved edit is known until the save.
    void pickedRowShowsItsOwnCode()
    {
        run("sp_SaveEmployeeMedicalRecord", {"000123", "FLU", "", "03/01/2024", "", ""});
        InlineListLogic logic(HistoryTables::MedicalRecord(), t_->db(), lists_);
        logic.readRows("000123");
        QCOMPARE(logic.rows().text(0, 0), QString());
        QVERIFY(logic.pickRow(0, "000123"));
        QCOMPARE(logic.entry().value("txtFileValue(7)"), QStringLiteral("FLU"));
        QCOMPARE(logic.removeStatement()->text(), QStringLiteral("sp_DeleteEmployeeMedicalRecord '000123','FLU','03/01/2024'"));
        QVERIFY(!logic.unsaved());
        logic.entry().setValue("txtFileValue(8)", "typed");
        logic.edited(1);
        QVERIFY(logic.unsaved());
        logic.entry().setValue("txtFileValue(7)", "M1");
        logic.save("000123");
        QVERIFY(!logic.unsaved());
    }

    // Each check in its order; the first refusal names its message and field.
    void checksInOrder_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("field");
        const QStringList train{"000123", "", "", "T1", "V1", "C1", "", "", "", "", "0", "0", "0", "0"};
        auto with = [](QStringList v, int i, const char* s) { v[i] = QString::fromLatin1(s); return v; };
        QTest::newRow("medical: no code before a bad date")
            << "medical" << QStringList{"", "", "13/45/2020", "", ""} << "Please enter the LEVEL of the Medical Record entry." << "txtFileValue(7)";
        // Only the empty code is missing: a code of blanks is not asked for, but its list lacks it.
        QTest::newRow("medical: a code of blanks")
            << "medical" << QStringList{"  ", "", "13/45/2020", "", ""} << "Invalid Record Code. Please check." << "txtFileValue(7)";
        QTest::newRow("medical: a date that is no date")
            << "medical" << QStringList{"M1", "", "02/30/2024", "", ""} << "Invalid Date. Please check." << "dtpFileValue(0)";
        QTest::newRow("medical: a code its list lacks")
            << "medical" << QStringList{"FLU", "", "", "", ""} << "Invalid Record Code. Please check." << "txtFileValue(7)";
        QTest::newRow("training: bad end date before a bad title")
            << "training" << with(with(train, 2, "99/99/9999"), 3, "XX") << "Invalid Date. Please check." << "dtpFileValue(1)";
        QTest::newRow("training: title") << "training" << with(train, 3, "XX") << "Invalid Training Code. Please check." << "txtFileValue(1)";
        QTest::newRow("training: venue") << "training" << with(train, 4, "") << "Invalid Venue Code. Please check." << "txtFileValue(2)";
        QTest::newRow("training: conductor") << "training" << with(train, 5, "XX") << "Invalid Conductor Code. Please check." << "txtFileValue(3)";
        QTest::newRow("training: passes") << "training" << train << "" << "";
        QTest::newRow("examination: bad date before a bad title")
            << "examination" << QStringList{"000123", "13/01/2024", "XX", "XX", "", ""} << "Invalid Date. Please check." << "dtpFileValue(0)";
        QTest::newRow("examination: venue")
            << "examination" << QStringList{"000123", "", "E1", "XX", "", ""} << "Invalid Venue Code. Please check." << "txtFileValue(2)";
    }
    void checksInOrder()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, values);
        QFETCH(QString, message);
        QFETCH(QString, field);
        const QVector<RecordField>& fields = window == "medical"    ? HistoryTables::MedicalRecord().fields
                                              : window == "training" ? HistoryTables::TrainingEntry().fields
                                                                     : HistoryTables::ExaminationEntry().fields;
        FormRecord e(fields);
        for (int i = 0; i < values.size(); ++i)
            e.setValue(i, values[i]);
        const std::optional<RecordRefusal> refusal = e.check(lists_);
        QCOMPARE(refusal ? refusal->message : QString(), message);
        QCOMPARE(refusal ? refusal->field : QString(), field);
    }

    // View/Edit hands the entry window the row (descriptions, flags by their first digit) and
    // the row's own key; the entry window's save sends the 14 values in their order, and
    // replaces the row when its title was changed.
    void trainingEditReplacesTheRow()
    {
        run("sp_SaveEmployeeTraining",
            {"000123", "03/01/2024", "03/02/2024", "T1", "1", "0", "1", "V1", "C1", "16", "SO-7", "2024", "ok", "1"});
        PopupListLogic list(HistoryTables::TrainingList(), t_->db());
        list.readRows("000123");
        const EntryOpening open = *list.opening(1, 0, "000123");
        QCOMPARE(open.properties.value("TrainingTitle"), QStringLiteral("T1"));
        QCOMPARE(open.properties.value("TrainingVenue"), QStringLiteral("V1"));
        QCOMPARE(open.properties.value("TrainingConductedBy"), QStringLiteral("C1"));
        QCOMPARE(open.descriptions.value("TrainingTitle"), QStringLiteral("FIRST AID"));
        QCOMPARE(open.descriptions.value("TrainingVenue"), QStringLiteral("MAIN HALL"));
        QCOMPARE(open.descriptions.value("TrainingConductedBy"), QStringLiteral("RED CROSS"));
        QCOMPARE(open.properties.value("TrainingStartDate"), QStringLiteral("03/01/2024"));
        QCOMPARE(open.properties.value("TrainingSONumber"), QStringLiteral("SO-7"));
        QCOMPARE(open.properties.value("TrainingHours"), QStringLiteral("16"));
        QCOMPARE(open.properties.value("TrainingCompleted"), QStringLiteral("1"));
        QCOMPARE(open.properties.value("TrainingRequired"), QStringLiteral("0"));
        QCOMPARE(open.properties.value("TrainingCategory"), QStringLiteral("1"));
        QCOMPARE(open.originalKey, (QStringList{"000123", "03/01/2024", "T1"}));

        EntryWindowLogic entry(HistoryTables::TrainingEntry(), t_->db(), lists_);
        entry.load(open.properties, open.originalKey, {}, open.descriptions);
        QVERIFY(!entry.unsaved());
        QCOMPARE(entry.entry().value("txtFileValue(1)"), QStringLiteral("T1"));
        QCOMPARE(entry.description(3), QStringLiteral("FIRST AID"));
        entry.edited(13);   // another category is no change
        QVERIFY(!entry.unsaved());
        QCOMPARE(StatementTexts(entry.saveStatements()),
                 QStringList{"sp_SaveEmployeeTraining '000123','03/01/2024','03/02/2024','T1','1','0','1','V1','C1','16','SO-7','2024','ok','1'"});

        entry.entry().setValue("txtFileValue(1)", "T2");
        entry.edited(3);
        entry.save();
        QVERIFY(!entry.unsaved());
        const Recordset rows = list.readRows("000123");
        QCOMPARE(rows.rowCount(), 1);
        QCOMPARE(rows.text(0, 5), QStringLiteral("FIRE DRILL"));
        entry.save();   // saved again: the same row, nothing deleted twice
        QCOMPARE(list.readRows("000123").rowCount(), 1);
    }

    // A row's codes reach its entry as the row holds them, never looked up again from the
    // description shown: a code that has since left its list stays the row's code through the
    // list, the entry and its statements (a trainings list and its entry window, the
    // education inline list), where a look-up of its description finds no code.
    void aCodeTravelsAsTheRowHoldsIt()
    {
        addCodes(objTabulon->objTrainingVenue(), {{"V2", "ANNEX"}});
        addCodes(objTabulon->objEducCode(), {{"L1", "COLLEGE"}});
        addCodes(objTabulon->objSchool(), {{"S2", "ST. JUDE"}});
        addCodes(objTabulon->objCourse(), {{"K1", "NURSING"}});
        run("sp_SaveEmployeeTraining",
            {"000123", "03/01/2024", "", "T1", "0", "0", "0", "V2", "C1", "", "", "", "", "0"});
        run("sp_SaveEmployeeEducation", {"000123", "L1", "S2", "K1", "2001", "2005", ""});
        objTabulon->objTrainingVenue().deleteItem("V2");
        objTabulon->objSchool().deleteItem("S2");

        PopupListLogic list(HistoryTables::TrainingList(), t_->db());
        list.readRows("000123");
        const EntryOpening open = *list.opening(1, 0, "000123");
        QCOMPARE(open.properties.value("TrainingVenue"), QStringLiteral("V2"));
        EntryWindowLogic entry(HistoryTables::TrainingEntry(), t_->db(), lists_);
        entry.load(open);
        QCOMPARE(entry.entry().value("txtFileValue(2)"), QStringLiteral("V2"));
        QCOMPARE(entry.description(3), QStringLiteral("FIRST AID"));
        QCOMPARE(entry.statementFor("000123").text(),
                 QStringLiteral("HistoryRowAdd 'sp_SaveEmployeeTraining','000123','03/01/2024','','T1','0','0','0','V2','C1','','',"
                                "'','','0'"));

        InlineListLogic education(HistoryTables::Education(), t_->db(), lists_);
        education.readRows("000123");
        QVERIFY(education.pickRow(0, "000123"));
        QCOMPARE(education.entry().value("txtFileValue(9)"), QStringLiteral("S2"));
        QCOMPARE(education.entry().value("txtFileValue(8)"), QStringLiteral("K1"));
        QCOMPARE(education.saveStatements("000123").last().text(),
                 QStringLiteral("sp_SaveEmployeeEducation '000123','L1','S2','K1','2001','2005',''"));
    }

    // Two editors of one row: when the other has changed the row (a field, or its key, which
    // replaces it), or removed it, since this one loaded it, this one's save is refused with
    // the message for the user; the row stays as the other left it and the typed entry stays.
    // An editor saving its own row again is not refused.
    void secondEditorOfARowIsRefused_data()
    {
        QTest::addColumn<QString>("firstDoes");
        QTest::newRow("changes a field") << "field";
        QTest::newRow("changes the start date") << "key";
        QTest::newRow("removes the row") << "remove";
    }
    void secondEditorOfARowIsRefused()
    {
        QFETCH(QString, firstDoes);
        run("sp_SaveEmployeeMedicalRecord", {"000123", "M1", "yearly", "03/01/2024", "", "FIT"});
        InlineListLogic first(HistoryTables::MedicalRecord(), t_->db(), lists_);
        InlineListLogic second(HistoryTables::MedicalRecord(), t_->db(), lists_);
        for (InlineListLogic* l : {&first, &second}) {
            l->readRows("000123");
            QVERIFY(l->pickRow(0, "000123"));
        }
        if (firstDoes == "remove") {
            QCOMPARE(first.remove(), 1);
        } else {
            first.entry().setValue(firstDoes == "key" ? "dtpFileValue(0)" : "txtFileValue(8)",
                                   firstDoes == "key" ? "04/01/2024" : "by the first");
            first.save("000123");
            first.entry().setValue("txtFileValue(8)", "saved twice");
            first.save("000123");   // its own row as it wrote it: no refusal
        }
        const Recordset before = run("sp_GetEmployeeMedicalRecord", {"000123"});

        second.entry().setValue("txtFileValue(8)", "by the second");
        try {
            second.save("000123");
            QFAIL("the second editor overwrote the first's change");
        } catch (const DatabaseError& e) {
            QVERIFY2(e.message().startsWith("The entry was not saved: another user changed or removed this row of employee 000123"),
                     qPrintable(e.message()));
        }
        QCOMPARE(second.entry().value("txtFileValue(8)"), QStringLiteral("by the second"));
        const Recordset after = run("sp_GetEmployeeMedicalRecord", {"000123"});
        QCOMPARE(after.rowCount(), firstDoes == "remove" ? 0 : 1);
        for (int r = 0; r < after.rowCount(); ++r)
            for (int c = 0; c < after.columnCount(); ++c)
                QCOMPARE(after.text(r, c), before.text(r, c));
    }

    // The same through the list window and its entry window (trainings): the second entry
    // opened on the row is refused once the first has saved over it.
    void secondEntryWindowOfARowIsRefused()
    {
        run("sp_SaveEmployeeTraining",
            {"000123", "03/01/2024", "03/02/2024", "T1", "1", "0", "1", "V1", "C1", "16", "SO-7", "2024", "ok", "1"});
        PopupListLogic list(HistoryTables::TrainingList(), t_->db());
        list.readRows("000123");
        const EntryOpening open = *list.opening(1, 0, "000123");
        EntryWindowLogic first(HistoryTables::TrainingEntry(), t_->db(), lists_);
        EntryWindowLogic second(HistoryTables::TrainingEntry(), t_->db(), lists_);
        first.load(open.properties, open.originalKey, open.loaded);
        second.load(open.properties, open.originalKey, open.loaded);
        first.entry().setValue("dtpFileValue(0)", "03/05/2024");
        first.save();
        first.entry().setValue("txtFileValue(4)", "SO-8");
        first.save();   // its own row again
        second.entry().setValue("txtFileValue(4)", "SO-9");
        QVERIFY_THROWS_EXCEPTION(DatabaseError, second.save());
        const Recordset rows = list.readRows("000123");
        QCOMPARE(rows.rowCount(), 1);
        QCOMPARE(rows.text(0, 3), QStringLiteral("03/05/2024"));
        QCOMPARE(list.opening(1, 0, "000123")->properties.value("TrainingSONumber"), QStringLiteral("SO-8"));
    }

    // A new row never writes over a row on file: in every personal history list, an entry
    // that was not loaded from the row its key names is refused, naming the row, and the row
    // stays as it was (also where the key's date is empty); Multiple Save leaves out, by name,
    // an employee who has the row already.
    void addNeverOverwritesARowOnFile_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("save");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("typed");   // "box=value": the same key, other values
        QTest::addColumn<QString>("message");
        const QString select = QStringLiteral("\n\nSelect it in the list to change it.");
        QTest::newRow("medical record")
            << "medical" << "sp_SaveEmployeeMedicalRecord" << QStringList{"000123", "M1", "yearly", "03/01/2024", "", "FIT"}
            << QStringList{"txtFileValue(7)=M1", "txtFileValue(8)=again", "dtpFileValue(0)=03/01/2024", "dtpFileValue(1)="}
            << "Nothing was saved: the medical record ANNUAL CHECK-UP from 03/01/2024 is already on file for this employee." + select;
        QTest::newRow("medical record without a date")
            << "medical" << "sp_SaveEmployeeMedicalRecord" << QStringList{"000123", "M2", "chest", "", "", ""}
            << QStringList{"txtFileValue(7)=M2", "txtFileValue(8)=again", "dtpFileValue(0)=", "dtpFileValue(1)="}
            << "Nothing was saved: the medical record X-RAY from no date is already on file for this employee." + select;
        QTest::newRow("education")
            << "education" << "sp_SaveEmployeeEducation" << QStringList{"000123", "L1", "S1", "K1", "2001", "2005", ""}
            << QStringList{"txtFileValue(7)=L1", "txtFileValue(9)=S1", "txtFileValue(8)=K1", "dtpFileValue(0)=2001",
                           "dtpFileValue(1)=2006", "txtFileValue(10)=again"}
            << "Nothing was saved: the education level COLLEGE from 2001 is already on file for this employee." + select;
        QTest::newRow("membership")
            << "membership" << "sp_SaveEmployeeMembership" << QStringList{"000123", "A1", "MEMBER", "01/01/2010", "", ""}
            << QStringList{"txtFileValue(7)=A1", "txtFileValue(8)=PRESIDENT", "dtpFileValue(0)=01/01/2010"}
            << "Nothing was saved: the membership in RED CROSS from 01/01/2010 is already on file for this employee." + select;
        QTest::newRow("accomplishment")
            << "accomplishment" << "sp_SaveEmployeeAccomp" << QStringList{"000123", "AC1", "12/01/2023"}
            << QStringList{"txtFileValue(7)=AC1", "dtpFileValue(0)=12/01/2023"}
            << "Nothing was saved: the accomplishment BEST EMPLOYEE of 12/01/2023 is already on file for this employee." + select;
        QTest::newRow("training")
            << "training" << "sp_SaveEmployeeTraining"
            << QStringList{"000123", "03/01/2024", "03/02/2024", "T1", "1", "0", "1", "V1", "C1", "16", "SO-7", "2024", "ok", "1"}
            << QStringList{"dtpFileValue(0)=03/01/2024", "txtFileValue(1)=T1", "txtFileValue(6)=8"}
            << "Nothing was saved: the training FIRST AID starting 03/01/2024 is already on file for this employee.\n\nEdit "
               "it from the list of trainings to change it.";
        QTest::newRow("examination")
            << "examination" << "sp_SaveEmployeeExamination" << QStringList{"000123", "E1", "07/04/2024", "85.5", "V1", ""}
            << QStringList{"dtpFileValue(0)=07/04/2024", "txtFileValue(1)=E1", "txtFileValue(3)=99"}
            << "Nothing was saved: the examination BOARD EXAM of 07/04/2024 is already on file for this employee.\n\nEdit "
               "it from the list of examinations to change it.";
    }

    void addNeverOverwritesARowOnFile()
    {
        QFETCH(QString, list);
        QFETCH(QString, save);
        QFETCH(QStringList, stored);
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        addCodes(objTabulon->objEducCode(), {{"L1", "COLLEGE"}});
        addCodes(objTabulon->objSchool(), {{"S1", "ST. JUDE"}});
        addCodes(objTabulon->objCourse(), {{"K1", "NURSING"}});
        addCodes(objTabulon->objClubs(), {{"A1", "RED CROSS"}});
        addCodes(objTabulon->objAccomp(), {{"AC1", "BEST EMPLOYEE"}});
        run(save, stored);
        const QString listProcedure = QString(save).replace(QLatin1String("sp_Save"), QLatin1String("sp_Get"));
        const auto rowsNow = [&] {
            const Recordset rs = run(listProcedure, {"000123"});
            QStringList out;
            for (int r = 0; r < rs.rowCount(); ++r)
                for (int c = 0; c < rs.columnCount(); ++c)
                    out << rs.text(r, c);
            return out;
        };
        const QStringList before = rowsNow();
        QVERIFY(!before.isEmpty());

        const std::map<QString, const InlineListTable*> inlineLists{{"medical", &HistoryTables::MedicalRecord()},
                                                                    {"education", &HistoryTables::Education()},
                                                                    {"membership", &HistoryTables::Membership()},
                                                                    {"accomplishment", &HistoryTables::Accomplishment()}};
        std::unique_ptr<InlineListLogic> inlineList;
        std::unique_ptr<EntryWindowLogic> entryWindow;
        FormRecord* entry = nullptr;
        if (inlineLists.count(list)) {
            inlineList = std::make_unique<InlineListLogic>(*inlineLists.at(list), t_->db(), lists_);
            inlineList->readRows("000123");
            inlineList->add(QDate());
            entry = &inlineList->entry();
        } else {
            entryWindow = std::make_unique<EntryWindowLogic>(
                list == "training" ? HistoryTables::TrainingEntry() : HistoryTables::ExaminationEntry(), t_->db(), lists_);
            entryWindow->load({{list == "training" ? "TrainingEmpnum" : "ExaminationEmpnum", "000123"}}, {});
            entry = &entryWindow->entry();
        }
        for (const QString& box : typed)
            entry->setValue(box.section('=', 0, 0), box.section('=', 1));
        try {
            if (inlineList)
                inlineList->save("000123");
            else
                entryWindow->save();
            QFAIL("the new entry was written over the row on file");
        } catch (const DatabaseError& e) {
            QCOMPARE(e.message(), message);
        }
        QCOMPARE(rowsNow(), before);
        QCOMPARE(entry->value(typed.last().section('=', 0, 0)), typed.last().section('=', 1));
        if (list != "training")
            return;

        // Multiple Save: the window's own employee is new, 000101 has the row already.
        run(save, QStringList{"000101"} + stored.mid(1));
        entryWindow->entry().setValue("txtFileValue(0)", "000100");
        const QStringList failed = RunEntryBatch(
            *entryWindow, t_->db(), {"000101", "000102"}, [](const QString& n) { return BatchEmployee{n, "NAME " + n}; },
            [](const BatchEmployee&) { return true; }, [](const BatchEmployee&) {});
        QCOMPARE(failed, QStringList{"NAME 000101"});
        QCOMPARE(run(listProcedure, {"000101"}).text(0, 7), QStringLiteral("16"));
        for (const char* empnum : {"000100", "000102"})
            QCOMPARE(run(listProcedure, {empnum}).text(0, 7), QStringLiteral("8"));
    }

    // Add starts from nothing; with no rows Edit and Delete have no row; a delete names the
    // row by its own code even when the code has left its list.
    void popupOpeningsAndDelete()
    {
        PopupListLogic list(HistoryTables::TrainingList(), t_->db());
        list.readRows("000123");
        QVERIFY(!list.opening(1, 0, "000123"));
        QVERIFY(!list.deleteStatement(0));
        const EntryOpening add = *list.opening(0, -1, "000123");
        QCOMPARE(add.properties.value("TrainingEmpnum"), QStringLiteral("000123"));
        QCOMPARE(add.properties.value("TrainingTitle"), QString());
        QCOMPARE(add.properties.value("TrainingPaid"), QStringLiteral("0"));
        QVERIFY(add.originalKey.isEmpty());

        run("sp_SaveEmployeeTraining", {"000123", "", "", "T2", "0", "0", "0", "", "", "", "", "", "", "0"});
        objTabulon->objTrainingTitle().deleteItem("T2");
        list.readRows("000123");
        QCOMPARE(list.deleteStatement(0)->text(), QStringLiteral("sp_DeleteEmployeeTraining '000123','','T2'"));
        QCOMPARE(list.deleteRow(0), 1);
        QCOMPARE(list.readRows("000123").rowCount(), 0);
    }

    void examinationStatementsAndClear()
    {
        PopupListLogic list(HistoryTables::ExaminationList(), t_->db());
        list.readRows("000123");
        EntryWindowLogic entry(HistoryTables::ExaminationEntry(), t_->db(), lists_);
        entry.load(list.opening(0, -1, "000123")->properties, {});
        FormRecord& e = entry.entry();
        e.setValue("dtpFileValue(0)", "07/04/2024");
        e.setValue("txtFileValue(1)", "E1");
        e.setValue("txtFileValue(2)", "V1");
        e.setValue("txtFileValue(3)", "85.5");
        QCOMPARE(entry.saveStatements().last().text(),
                 QStringLiteral("HistoryRowAdd 'sp_SaveEmployeeExamination','000123','E1','07/04/2024','85.5','V1',''"));
        entry.save();
        list.readRows("000123");
        QCOMPARE(list.countCaption(), QStringLiteral(" List of Examination (1)"));
        QCOMPARE(list.deleteStatement(0)->text(), QStringLiteral("sp_DeleteEmployeeExamination '000123','07/04/2024','E1'"));

        entry.clear();
        QVERIFY(entry.unsaved());
        QCOMPARE(e.values(), (QStringList{"000123", "", "", "", "", ""}));
    }

    // Multiple Save: the own employee without a question, then each picked one on Yes; a
    // save that fails is named and the others stay.
    void multipleSave()
    {
        EntryWindowLogic entry(HistoryTables::TrainingEntry(), t_->db(), lists_);
        entry.load({{"TrainingEmpnum", "000100"}, {"TrainingTitle", "T1"}, {"TrainingStartDate", "03/01/2024"}}, {});
        QStringList asked;
        QList<bool> answers{true, false, true};
        const QStringList failed = RunEntryBatch(
            entry, t_->db(), {"000101", "000102", "000103"},
            [](const QString& n) { return BatchEmployee{n, "NAME " + n}; },
            [&](const BatchEmployee& who) { asked << who.name; return answers.takeFirst(); }, [](const BatchEmployee&) {});
        QVERIFY(failed.isEmpty());
        QCOMPARE(asked, (QStringList{"NAME 000101", "NAME 000102", "NAME 000103"}));
        for (const auto& [empnum, rows] : {std::pair{"000100", 1}, {"000101", 1}, {"000102", 0}, {"000103", 1}})
            QCOMPARE(run("sp_GetEmployeeTraining", {empnum}).rowCount(), rows);
    }

    // Multiple Save is all or nothing: stopped half way (the server lost while the second
    // employee is saved) it leaves no row at all, the window's own employee's included; an
    // employee's save the database refuses is named and the others are kept.
    void multipleSaveStoppedHalfWayLeavesNothing()
    {
        EntryWindowLogic entry(HistoryTables::TrainingEntry(), t_->db(), lists_);
        entry.load({{"TrainingEmpnum", "000100"}, {"TrainingTitle", "T1"}, {"TrainingStartDate", "03/01/2024"}}, {});
        const auto who = [](const QString& n) { return BatchEmployee{n, "NAME " + n}; };
        const auto yes = [](const BatchEmployee&) { return true; };
        int saving = 0;
        QVERIFY_THROWS_EXCEPTION(DatabaseError,
                                 RunEntryBatch(entry, t_->db(), {"000101", "000102", "000103"}, who, yes,
                                               [&](const BatchEmployee&) {
                                                   if (++saving == 2)
                                                       throw DatabaseError("sp_SaveEmployeeTraining", "the server closed the connection");
                                               }));
        for (const char* empnum : {"000100", "000101", "000102", "000103"})
            QCOMPARE(run("sp_GetEmployeeTraining", {empnum}).rowCount(), 0);

        const QString refused = QStringLiteral("0001") + QChar(0x1b);
        const QStringList failed = RunEntryBatch(entry, t_->db(), {"000101", refused, "000103"}, who, yes,
                                                 [](const BatchEmployee&) {});
        QCOMPARE(failed, QStringList{"NAME " + refused});
        for (const char* empnum : {"000100", "000101", "000103"})
            QCOMPARE(run("sp_GetEmployeeTraining", {empnum}).rowCount(), 1);
    }
};

QTEST_MAIN(tst_historylogic)
#include "tst_historylogic.moc"
