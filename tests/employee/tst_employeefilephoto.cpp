// The employee file's photograph: the picked file's bytes stored unchanged, the pending
// picture dropped whenever another employee (or none) is shown, and the files Add Picture
// refuses at once.

#include "database/Database.h"
#include "database/Statement.h"
#include "employee/clsEmployeeFile.h"
#include "platform/lookup/clsTabulon.h"
#include "startup/modPersonnel.h"
#include "support/ScriptedFileDialog.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString PictureTitle = QStringLiteral("Velmor Program");

void addEmployee(const QString& empnum, const QString& last)
{
    clsEmployeeProfile p;
    p.SaveIdentification(empnum, last, "ANA", "LOPEZ", "", "03/15/1990", "", "", "S", "F", "", "", "", "", "", "", "",
                         "L", "", "1");
}

// A photograph-like JPEG of about 50 KB: noise does not compress.
QByteArray jpegOfAbout50K(const QString& path)
{
    QImage picture(230, 175, QImage::Format_RGB32);
    QRandomGenerator noise(7);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, noise.generate() | 0xff000000u);
    if (!picture.save(path, "JPG", 95))
        return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

clsEmployeeFile::Services noRights()
{
    return {[] { return EmployeeFileSwitches{}; }, [](const QString&) { return QString(); },
            [] { return std::pair<int, int>{261, 8}; }, [] { return 0.0; }};
}

} // namespace

class tst_employeefilephoto : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qInfo("backend: %s", qPrintable(TestDatabase::backendName())); }

    void init()
    {
        db_ = std::make_unique<TestDatabase>();
        objTabulon = std::make_unique<clsTabulon>(db_->db());
        addEmployee("000123", "CRUZ");
        addEmployee("000200", "REYES");
        QVERIFY(dir_.isValid());
        jpeg_ = jpegOfAbout50K(dir_.filePath("photo.jpg"));
        QVERIFY2(jpeg_.size() > 40 * 1024 && jpeg_.size() < 60 * 1024, qPrintable(QString::number(jpeg_.size())));
    }

    void cleanup()
    {
        objTabulon.reset();
        ReleaseEmployeeProfile();
        db_.reset();
    }

    // The stored column holds the file's very bytes, and the display shows them as a picture.
    void storedBytesComeBackUnchanged()
    {
        clsEmployeeProfile& record = objEmployeeProfile();
        record.SavePhoto("000123", jpeg_);
        const Recordset stored = PayrollConnection().run(Statement("sp_GetEmployeePhoto").text("000123").text("1"));
        QCOMPARE(stored.value(0, "Photo").toByteArray(), jpeg_);
        QImage shown;
        record.GetPhoto("000123", "1", shown);
        QCOMPARE(shown.size(), QSize(230, 175));
    }

    // Add Picture keeps the file's bytes pending; a cancelled dialog keeps the earlier pick,
    // a second pick replaces it; a display, Add and Cancel drop it, and an employee without
    // a photograph shows none.
    void pendingPictureLivesUntilAnotherEmployeeIsShown()
    {
        objEmployeeProfile().SavePhoto("000123", jpeg_);
        clsEmployeeFile file(objEmployeeProfile(), noRights());
        file.DisplayEmployee("000123");
        QVERIFY(!file.Picture().isNull());
        file.DisplayEmployee("000200");
        QVERIFY(file.Picture().isNull());   // never the previous employee's

        QImage second(20, 10, QImage::Format_RGB32);
        second.fill(Qt::red);
        QVERIFY(second.save(dir_.filePath("second.png")));
        ScriptedFileDialog dialog;
        dialog.answer(dir_.filePath("photo.jpg")).answer(QString()).answer(dir_.filePath("second.png"));
        QVERIFY(file.AddPicture());
        QCOMPARE(file.PendingPhoto, jpeg_);
        QCOMPARE(file.Picture().size(), QSize(230, 175));
        QVERIFY(file.SaveAllEnabled);
        QCOMPARE(file.EntryMode, int(clsEmployeeFile::View));
        QVERIFY(!file.DataChanged);
        QVERIFY(!file.AddPicture());   // cancelled
        QCOMPARE(file.PendingPhoto, jpeg_);
        QVERIFY(file.AddPicture());
        QCOMPARE(file.Picture().size(), QSize(20, 10));
        QCOMPARE(dialog.asked.first(), QStringLiteral("Add Picture|JPEG Files (*.jpg *.jpeg)"));

        file.DisplayEmployee("000123");
        QVERIFY(file.PendingPhoto.isEmpty());
        QCOMPARE(file.Picture().size(), QSize(230, 175));   // the stored one, not the pick

        dialog.answer(dir_.filePath("photo.jpg")).answer(dir_.filePath("photo.jpg"));
        QVERIFY(file.AddPicture());
        file.SetEntryMode(clsEmployeeFile::Add);
        QVERIFY(file.PendingPhoto.isEmpty());
        QVERIFY(file.Picture().isNull());
        QVERIFY(file.AddPicture());
        file.ShownEmpnum = "000200";
        file.AddOrCancel();   // cancel back to view mode
        QCOMPARE(file.EntryMode, int(clsEmployeeFile::View));
        QVERIFY(file.PendingPhoto.isEmpty());
    }

    void refusedFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a picture") << "notes.jpg" << QByteArray("not a picture at all")
                                       << "ERROR: notes.jpg is not a picture.";
        QTest::newRow("empty file") << "empty.jpg" << QByteArray() << "ERROR: empty.jpg is not a picture.";
        QTest::newRow("over 5 MB") << "huge.jpg" << QByteArray(5 * 1024 * 1024 + 1, 'x')
                                   << "ERROR: huge.jpg is larger than 5 MB. Please choose a smaller picture.";
    }

    // A refused file is told at once and leaves the earlier pick pending and shown.
    void refusedFiles()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        writeFile(dir_.filePath(name), content);
        clsEmployeeFile file(objEmployeeProfile(), noRights());
        ScriptedFileDialog dialog;
        dialog.answer(dir_.filePath("photo.jpg")).answer(dir_.filePath(name));
        QVERIFY(file.AddPicture());
        ScriptedMessages messages;
        messages.expect(message, MessageFlags::OKOnly, PictureTitle);
        QVERIFY(!file.AddPicture());
        QVERIFY(messages.done());
        QCOMPARE(file.PendingPhoto, jpeg_);
        QCOMPARE(file.Picture().size(), QSize(230, 175));
    }

    // Stored bytes that are no picture: the rest of the employee shows, and the picture,
    // decoded only when looked at, is none, told once.
    void storedJunkShowsNoPicture()
    {
        objEmployeeProfile().SavePhoto("000123", jpeg_);
        objEmployeeProfile().SavePhoto("000200", QByteArray("junk"));
        clsEmployeeFile file(objEmployeeProfile(), noRights());
        file.DisplayEmployee("000123");
        QVERIFY(!file.Picture().isNull());
        file.DisplayEmployee("000200");
        QCOMPARE(file.Text[1], QStringLiteral("REYES"));
        QCOMPARE(file.DisplayedEmpnum, QStringLiteral("000200"));
        ScriptedMessages messages;
        messages.expect("The stored photograph of 000200 is not a picture.", MessageFlags::Critical,
                        QStringLiteral("Employee Profile"));
        QVERIFY(file.Picture().isNull());
        QVERIFY(file.Picture().isNull());
        QVERIFY(messages.done());
    }

private:
    std::unique_ptr<TestDatabase> db_;
    QTemporaryDir dir_;
    QByteArray jpeg_;
};

QTEST_MAIN(tst_employeefilephoto)
#include "tst_employeefilephoto.moc"
