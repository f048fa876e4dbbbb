// The employee file's new employee and Save All: the defaults of a new employee, the checks
// before a save, and the save of the whole profile in one transaction.

#include "clsEmployeeFile.h"

#include "EmployeeFileSave.h"
#include "database/Database.h"
#include "database/DatabaseError.h"
#include "database/DisplayFormat.h"
#include "database/Statement.h"
#include "platform/lookup/clsTabulon.h"
#include "platform/ui/ShowMessage.h"
#include "startup/clsCompanySetup.h"
#include "startup/clsPayrollSetup.h"
#include "startup/modPersonnel.h"
#include "startup/modPersonnelMiscs.h"

#include <QDate>

#include <exception>
#include <vector>

namespace F = ProfileFieldId;

namespace {

// The text boxes a new employee starts with (the number, its link and the dates aside).
struct TextDefault {
    int box;
    const char* text;
};
constexpr TextDefault NewEmployeeTexts[] = {
    {32, "0"}, {33, "0"}, {34, "0"}, {35, "0"}, {9, "M"},  {8, "S"},  {6, "1"},  {7, "1"},  {39, "S"},
    {26, "V"}, {28, "P"}, {29, "R"}, {38, "M"}, {50, "OR"}, {72, "0"}, {73, "0"}, {78, "0"}, {77, "0"},
    {76, "0"}, {75, "0"}, {82, "0"}, {81, "0"}, {80, "0"}, {79, "0"}};

// The boxes a save needs filled, in the order they are checked. A date check reads date box
// `box`. After its message the box named takes the focus, its tab brought forward.
struct FieldCheck {
    int box;
    bool date;
    const char* message;
};
constexpr FieldCheck FieldChecks[] = {
    {1, false, "Lastname is empty. Please check"},
    {2, false, "Firstname is empty. Please check"},
    {3, false, "Middlename is empty. Please check"},
    {0, true, "Birthdate is empty. Please check"},
    {8, false, "Civil Status is empty. Please check"},
    {9, false, "Gender is empty. Please check"},
    {24, false, "Department is empty. Please check"},
    {25, false, "Position is empty. Please check"},
    {26, false, "Employement Type is empty. Please check"},
    {27, false, "Employee Status is empty. Please check"},
    {28, false, "Employement Mode is empty. Please check"},
    {29, false, "Report Group is empty. Please check"},
    {50, false, "Nature is empty. Please check"},
    {38, false, "Salary Scheme is empty. Please check"},
    {35, false, "Monthrate is empty. Please check"},
    {39, false, "Tax Code is empty. Please check"},
};

// The boxes whose text is an amount: the label their check names, the record field they
// hold, and the place of their value in the statement that writes them (wage and tax, or
// the allotted leave).
struct AmountBox {
    int box;
    const char* label;
    int field;
    bool leave;
    int value;
};
constexpr AmountBox AmountBoxes[] = {
    {35, "Monthly rate", F::MonthRate, false, 4},
    {34, "Daily rate", F::DayRate, false, 3},
    {33, "Hourly rate", F::HourRate, false, 2},
    {32, "Minute rate", F::MinuteRate, false, 1},
    {72, "Next Rate", F::NextRate, false, 18},
    {73, "Previous Rate", F::PrevRate, false, 19},
    {75, "Lecture monthly rate", F::MonthRate2, false, 23},
    {76, "Lecture daily rate", F::DayRate2, false, 22},
    {77, "Lecture hourly rate", F::HourRate2, false, 21},
    {78, "Lecture minute rate", F::MinuteRate2, false, 20},
    {79, "Laboratory monthly rate", F::MonthRate3, false, 27},
    {80, "Laboratory daily rate", F::DayRate3, false, 26},
    {81, "Laboratory hourly rate", F::HourRate3, false, 25},
    {82, "Laboratory minute rate", F::MinuteRate3, false, 24},
    {85, "Vacation Leave", F::VacationLeave, true, 1},
    {86, "Sick Leave", F::SickLeave, true, 2},
};

} // namespace

const char* clsEmployeeFile::AmountBoxLabel(int box)
{
    for (const AmountBox& a : AmountBoxes)
        if (a.box == box)
            return a.label;
    return nullptr;
}

namespace {

// The box's number fits its column at the two decimals a save writes; the allotted leave
// days are read back as whole days in 16 bits, so they must fit that too.
bool withinRange(const AmountBox& a, const QString& text)
{
    const std::optional<Currency> value = Currency::parse(text);
    if (!value)
        return false;
    try {
        const Currency cents = value->rounded(2);
        constexpr std::int64_t dayLimit = (32767 * Currency::Scale) + Currency::Scale / 2;
        return !a.leave || (cents.raw() < dayLimit && cents.raw() > -dayLimit - Currency::Scale);
    } catch (const AmountOutOfRange&) {
        return false;
    }
}

// A save the database turned down before anything was written: the message says why.
struct SaveRefused {
    QString message;
    int flags;
    QString title;
    bool clearNumber;
};

QString asDateText(const QString& value)
{
    const QDate d = DisplayFormat::looseDate(value);
    return d.isValid() ? d.toString(QStringLiteral("MM/dd/yyyy")) : QString();
}

// The amount a box names, at the two decimals a save writes ("" for no amount at all).
std::optional<Currency> shownAmount(const QString& text)
{
    if (text.trimmed().isEmpty() || !DisplayFormat::isNumeric(text))
        return std::nullopt;
    return Currency::parseOrZero(FormatAmountText(text, 1));
}

// Empties the shared record's save sink again however the save ends.
struct CollectedSaves {
    explicit CollectedSaves(clsEmployeeProfile& record) : record_(record)
    {
        record_.setSaveSink([this](const Statement& s) { statements.push_back(s); });
    }
    ~CollectedSaves() { record_.setSaveSink({}); }
    CollectedSaves(const CollectedSaves&) = delete;
    CollectedSaves& operator=(const CollectedSaves&) = delete;
    std::vector<Statement> statements;

private:
    clsEmployeeProfile& record_;
};

} // namespace

// "WARNING! The employee number number you entered is already in use by CRUZ, ANA."
QString clsEmployeeFile::numberInUseWarning(const QString& empnum)
{
    // A record of its own: the shared one holds the employee on screen.
    clsEmployeeProfile holder;
    holder.GetEmployeeProfile(empnum);
    return EmployeeFileText::NumberInUse + holder.Lastname() + QStringLiteral(", ") + holder.Firstname()
           + QStringLiteral(".");
}

const clsPayrollSetup& clsEmployeeFile::payrollSetup(bool reload) const
{
    if (payrollSetupSource_)
        return payrollSetupSource_(reload);
    if (reload)
        objPayrollSetup().PayrollSetup();
    return objPayrollSetup();
}

// ---------------------------------------------------------------- what the display read

void clsEmployeeFile::keepLoaded(bool onFile)
{
    Loaded = LoadedRecord();
    Loaded.Empnum = Text[0];
    Loaded.OnFile = onFile;
    Loaded.RowVersion = record_.RowVersion();
    if (!onFile)
        return;
    for (const AmountBox& a : AmountBoxes) {
        const QVariant& v = record_.fieldValue(a.field);
        Currency stored;
        if (a.leave)
            stored = record_.exactValue(a.field);
        else if (v.metaType() == QMetaType::fromType<Currency>())
            stored = v.value<Currency>();
        else
            stored = Currency::parseOrZero(v.toString());
        Loaded.Shown[a.box] = Text[a.box];
        Loaded.Stored[a.box] = stored;
    }
}

// ---------------------------------------------------------------- new employee

void clsEmployeeFile::StartNewEmployee()
{
    SetEntryMode(Add);
    Loaded = LoadedRecord();
    const clsPayrollSetup& setup = payrollSetup(true);
    clsCompanySetup& company = objCompanySetup();
    if (setup.AutoNumberOn())
        setBox(0, company.GetLastEmpnum());
    setBox(83, Text[0]);
    Date[0] = QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy"));
    Date[1] = company.GetCurrentPayrollDate();
    Date[2].clear();
    Date[3] = asDateText(company.SalTableDate());
    Date[9] = company.GetCurrentPayrollDate();
    Date[7] = company.GetCurrentPayrollDate();
    Date[8] = company.GetCurrentPayrollDate();
    showAge(0);
    for (const TextDefault& d : NewEmployeeTexts)
        setBox(d.box, QString::fromLatin1(d.text));
    // The status described "Active"; a list without it leaves the box for the user to fill
    // (its check asks for it) rather than filing "UNKNOWN" as a status code.
    const QString active =
        objTabulon ? objTabulon->objEmployeeStatus().GetItem(QStringLiteral("Active"), 2) : QString();
    setBox(27, active == QLatin1String("UNKNOWN") ? QString() : active);
    FocusBox = EmpnumLocked ? 1 : 0;
}

void clsEmployeeFile::ShowCasualEmployeeNumber()
{
    setBox(0, objCompanySetup().GetCasualLastEmpnum());
    FocusBox = 0;
}

// ---------------------------------------------------------------- the checks

// A save files a new employee unless the number shown is the one the display read from file.
bool clsEmployeeFile::savesNewEmployee() const
{
    return !Loaded.OnFile || Text[0] != Loaded.Empnum;
}

bool clsEmployeeFile::ValidateEmployeeFile()
{
    FocusBox = -1;
    FocusDate = -1;
    const auto refuse = [this](const QString& message, int focus) {
        ShowMessage(message, MessageFlags::OKOnly, EmployeeFileText::Title);
        FocusBox = focus;
        return false;
    };
    const auto numberInUse = [this] {
        if (!EmployeeNumberExists(Text[0]))
            return false;
        ShowMessage(numberInUseWarning(Text[0]), MessageFlags::Exclamation, QStringLiteral("Message"));
        setBox(0, QString());
        FocusBox = 0;
        return true;
    };

    if (Text[0].trimmed().isEmpty())
        return refuse(QStringLiteral("Employee # is empty. Please check"), 0);
    // An employee on file keeps the number it is filed under; a new employee needs a free one.
    const bool renumbered = EntryMode != Add && Loaded.OnFile && Text[0] != Loaded.Empnum;
    const bool newEmployee = savesNewEmployee();
    if (renumbered && numberInUse())
        return false;

    const bool middleNameOptional = services_.switches().ClientType == QLatin1String("7");
    for (const FieldCheck& c : FieldChecks) {
        if (c.box == 3 && middleNameOptional)
            continue;
        const bool blank = c.date ? (Date[c.box].isEmpty() || Date[c.box] == QLatin1String("--/--/----"))
                                  : Text[c.box].trimmed().isEmpty();
        if (blank && c.date) {
            refuse(QString::fromLatin1(c.message), -1);
            FocusDate = c.box;
            return false;
        }
        if (blank)
            return refuse(QString::fromLatin1(c.message), c.box);
    }
    // Amounts go into the database as numbers: a text that is none is sent back to be fixed
    // before anything is written.
    // A number beyond what its column keeps (or what the record reads back: whole days in
    // 16 bits) is refused too, instead of being stored as something else.
    for (const AmountBox& a : AmountBoxes) {
        const QString& text = Text[a.box];
        if (text.trimmed().isEmpty())
            continue;
        const QString label = QString::fromLatin1(a.label);
        if (text.trimmed() == DisplayFormat::outOfRangeText())
            return refuse(EmployeeFileText::OutOfRange.arg(label), a.box);
        if (!DisplayFormat::isNumeric(text))
            return refuse(EmployeeFileText::NotANumber.arg(label), a.box);
        if (!withinRange(a, text))
            return refuse(EmployeeFileText::OutOfRange.arg(label), a.box);
    }

    if (renumbered)
        return refuse(EmployeeFileText::NoRenumbering.arg(Loaded.Empnum, Text[0]), 0);
    if (newEmployee && numberInUse())
        return false;
    return true;
}

// ---------------------------------------------------------------- Save All

clsEmployeeFile::SaveAllResult clsEmployeeFile::SaveAll()
{
    if (!ValidateEmployeeFile())
        return SaveAllResult::NotSaved;
    if (ShowMessage(EmployeeFileText::SaveQuestion, MessageFlags::YesNo, EmployeeFileText::SaveQuestionTitle)
        != MessageResult::Yes)
        return SaveAllResult::NotSaved;
    SaveAllEnabled = false;

    const QString empnum = Text[0];
    const bool newEmployee = savesNewEmployee();
    const bool secondHistoryRow = payrollSetup(false).WritesCommunicationHistory();
    // An amount nobody changed is written back as it was stored, not as the box rounds it.
    const auto untouched = [this](const AmountBox& a) -> std::optional<Currency> {
        const auto shown = Loaded.Shown.find(a.box);
        if (shown == Loaded.Shown.end())
            return std::nullopt;
        const std::optional<Currency> now = shownAmount(Text[a.box]);
        if (!now || now != shownAmount(shown->second))
            return std::nullopt;
        return Loaded.Stored.at(a.box);
    };

    std::vector<int> changedAmounts;
    qint64 savedVersion = 0;
    try {
        RunSaveAllInOneTransaction([&] {
            Database& db = PayrollConnection();
            if (newEmployee) {
                if (db.run(Statement(QStringLiteral("EmployeeNumberClaim")).text(empnum)).affectedRows() == 0)
                    throw SaveRefused{numberInUseWarning(empnum), MessageFlags::Exclamation, QStringLiteral("Message"),
                                      true};
            } else if (db.run(Statement(QStringLiteral("EmployeeRowVersionBump")).text(empnum).number(Loaded.RowVersion))
                           .affectedRows()
                       == 0) {
                throw SaveRefused{EmployeeFileText::ChangedByOther.arg(empnum), MessageFlags::Exclamation,
                                  EmployeeFileText::Title, false};
            }

            SaveEmployeeHistory(empnum, LoggedEmployeeCode, QString(), QStringLiteral("1"));
            const QString one = QStringLiteral("1");
            CollectedSaves saves(record_);
            const auto& T = Text;
            const auto& D = Date;
            record_.SaveIdentification(T[0], T[1], T[2], T[3], T[4], D[0], T[6], T[7], T[8], T[9], T[10], T[11], T[12],
                                       T[13], T[43], T[44], T[83], T[84], T[91], one, T[93], T[94],
                                       newEmployee ? SelectedCompanyCode : QString());
            record_.SaveOtherDetails(T[0], T[14], T[71], T[15], T[16], T[17], T[18], T[19], T[20], T[21], T[22], T[23],
                                     one);
            record_.SaveEmployment(T[0], T[24], T[74], T[25], T[26], T[27], T[28], T[29], D[1], D[2], T[30], T[31],
                                   T[50], D[7], D[8], D[3], D[10], D[11], one, D[14], D[15], D[16], D[17]);
            record_.SaveWageTax(T[0], T[32], T[33], T[34], T[35], T[52], T[51], T[38], T[39], T[45], T[5], T[46], T[48],
                                T[47], T[49], T[63], D[9], T[68], T[72], T[73], T[78], T[77], T[76], T[75], T[82],
                                T[81], T[80], T[79], Checked[1] ? 1 : 0, T[92], one);
            record_.SaveContacts(T[0], T[40], T[41], T[42], T[53], T[54], T[55], T[56], T[57], T[58], T[59], T[60],
                                 T[61], one);
            record_.SaveLeave(T[0], FormatAmountText(T[85], 1).toDouble(), FormatAmountText(T[86], 1).toDouble(), one);

            // statements: identification, other details, employment, wage and tax, contacts, leave
            Statement& wageTax = saves.statements.at(3);
            Statement& leave = saves.statements.at(5);
            for (const AmountBox& a : AmountBoxes) {
                if (const std::optional<Currency> stored = untouched(a))
                    (a.leave ? leave : wageTax).replaceValue(a.value, SqlValue::amount(*stored));
                else
                    changedAmounts.push_back(a.box);
            }
            for (const Statement& s : saves.statements)
                db.run(s);

            if (!PendingPhoto.isEmpty())
                record_.SavePhoto(empnum, PendingPhoto);
            if (secondHistoryRow)
                SaveEmployeeHistory(empnum, LoggedEmployeeCode, QStringLiteral("X"), QStringLiteral("0"));
            // Each write of the row moved its version on: a further save checks against the last.
            savedVersion = db.run(Statement(QStringLiteral("EmployeeRowVersion")).text(empnum)).number(0, 0);
        });
    } catch (const SaveRefused& refused) {
        ShowMessage(refused.message, refused.flags, refused.title);
        if (refused.clearNumber) {
            setBox(0, QString());
            FocusBox = 0;
        }
        SaveAllEnabled = true;
        return SaveAllResult::NotSaved;
    } catch (const std::exception& e) {
        // Nothing was written: the user's input stays, and so does Save.
        const auto* dbError = dynamic_cast<const DatabaseError*>(&e);
        QString why = dbError ? DatabaseFailureText(*dbError, false) : QString::fromUtf8(e.what());
        if (!why.endsWith(QLatin1Char('.')))
            why += QLatin1Char('.');
        ShowMessage(EmployeeFileText::SaveFailed + why, MessageFlags::Critical, EmployeeFileText::Title);
        SaveAllEnabled = true;
        return SaveAllResult::NotSaved;
    }

    PendingPhoto.clear();
    DataChanged = false;
    // What is on file now: a further save from this window checks against it.
    if (newEmployee) {
        Loaded = LoadedRecord();
        Loaded.Empnum = empnum;
        Loaded.OnFile = true;
        Loaded.RowVersion = savedVersion;
    } else {
        Loaded.RowVersion = savedVersion;
        for (int box : changedAmounts) {
            Loaded.Shown.erase(box);
            Loaded.Stored.erase(box);
        }
    }
    ShowMessage(EmployeeFileText::Saved, MessageFlags::OKOnly, EmployeeFileText::Title);

    const bool askServiceRecord = ServiceRecordChanged || IsNewEmployee;
    ShownEmpnum = empnum;
    IsNewEmployee = false;
    if (askServiceRecord
        && ShowMessage(EmployeeFileText::ServiceRecordQuestion, MessageFlags::YesNo,
                       EmployeeFileText::ServiceRecordTitle)
               == MessageResult::Yes) {
        try {
            SaveServiceRecordFromEmployeeFile(empnum, Text[25], Text[35], Text[26], SelectedCompanyCode, Text[50],
                                              LoggedEmployeeCode, Text[24]);
            ServiceRecordChanged = false;
            ShowMessage(EmployeeFileText::ServiceRecordWritten, MessageFlags::Information, EmployeeFileText::Title);
            // Back in view mode on the saved employee, as after any other save: the clerk
            // returns from the service record to a file that can add the next employee.
            SetEntryMode(View);
            return SaveAllResult::SavedWithServiceRecord;
        } catch (const DatabaseError& e) {
            // The profile is saved; only the service record row is missing, and the user is told.
            ShowMessage(QStringLiteral("The profile was saved, but the service record row was not written.\n\n")
                            + DatabaseFailureText(e),
                        MessageFlags::Critical, EmployeeFileText::Title);
        }
    }
    SetEntryMode(View);
    return SaveAllResult::Saved;
}
