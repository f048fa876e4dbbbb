/*
 * Drives the report parameters window over a ReportParameterWindow built from ReportOptionTables.
 * Open frames and shows the single default instance. activated resets the filters, applies the
 * catalogue entry for the ReportCode property, and prepares the report with values built from a
 * copy of the shared record. Print/View gathers the filters and the company profile into a Print
 * request, builds the values into objReportOption(), and opens the report and its viewer.
 * Employment authorization remarks are loaded when an employee is picked for code 101 and saved
 * when the remarks box loses focus.
 */
#include "frmReportOption.h"

#include "ReportOptionTables.h"

#include "database/DatabaseError.h"
#include "platform/lookup/clsTabulon.h"
#include "platform/report/frmReportViewer.h"
#include "platform/ui/DatabaseGuard.h"
#include "platform/ui/EntryKeys.h"
#include "platform/ui/DateBox.h"
#include "platform/ui/MainWindowArea.h"
#include "platform/ui/ShowMessage.h"
#include "platform/ui/TypedTextGuard.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/ProgramLists.h"
#include "startup/clsCompanySetup.h"
#include "startup/modPersonnel.h"
#include "startup/modReports.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace T = ReportOptionTables;

namespace {

const QString MessageTitle = QStringLiteral("Velmor Program");

// The window's named properties, such as ReportCode and LeaveCode, are what other windows set
// before showing this one.
frmReportOption::Properties& properties()
{
    return Windows::PropertiesOf<frmReportOption>();
}

LookupList& listOf(CodeList list)
{
    return ProgramLists()(list);
}

QGroupBox* remarksFrame(QWidget* remarks)
{
    // The remarks box's parent group box is enabled and disabled as one unit with the box itself.
    return qobject_cast<QGroupBox*>(remarks->parentWidget());
}

} // namespace

frmReportOption::frmReportOption() : ReportParameterWindow(T::Table())
{
    setObjectName(QStringLiteral("frmReportOption"));
    QPlainTextEdit* remarks = remarksBox();
    TypedTextGuard::set(remarks, TypedTextGuard::None);
    // 250 characters are exactly the five 50-character lines that SplitAuthorizationRemarks makes
    // for Remarks1 to Remarks5.
    TypedTextGuard::limitLength(remarks, 250);
    // The remarks open when an employee is picked for the authorization.
    remarksFrame(remarks)->setEnabled(false);
    // Remarks are saved each time focus leaves the box, and saveRemarks writes only when the text
    // has changed.
    EntryKeys::onFocusLeft(remarks, [this] { saveRemarks(); });
    for (int k = 0; k < 3; ++k)
        strip(k)->setCurrentIndex(0);
}

frmReportOption::~frmReportOption() = default;

void frmReportOption::Open(QMdiArea* area)
{
    frmReportOption& window = Windows::Default<frmReportOption>();
    QWidget* frame = Windows::frameOf(&window);
    // A report key while the window is on screen: the new code applies now, whether or not
    // the window system tells of an activation (a reset twice leaves it the same).
    const bool shown = frame->isVisible();
    // Framing happens only while the window is still its own frame and hidden; later calls reuse
    // the existing frame.
    if (frame == &window && !shown) {
        // Its first showing since it loaded: framed in the main window with a fixed dialog
        // border, across the main window's middle, a third of the way down.
        const auto place = [](QWidget* frame) {
            if (const QWidget* main = MainWindowArea::Window())
                frame->move((main->width() - frame->width()) / 2, (main->height() - frame->height()) / 3);
        };
        frmReportOption* w = &window;
        frame = MainWindowArea::Frame(&window,
                                      {MainWindowArea::FrameKind::Dialog,
                                       [&place](QWidget* sub, const QMdiArea&) { place(sub); },
                                       [w](bool active) { w->frameActivation(active); }},
                                      area);
        // If Frame left the window unframed, it is deleted on close and sized and placed by hand.
        if (frame == &window) {
            window.setAttribute(Qt::WA_DeleteOnClose);
            window.adjustSize();
            place(frame);
        }
    }
    frame->show();
    Windows::bringForward(&window);
    // arrive() runs only for a window already on screen, where no activation may follow the new
    // code.
    if (shown)
        window.arrive();
}

QPlainTextEdit* frmReportOption::remarksBox() const
{
    return form().multiLine(T::Remarks);
}

ReportFilterValues frmReportOption::FilterValues() const
{
    const FormBuilder& f = form();
    ReportFilterValues v;
    for (int k = 0; k < ReportBoxCount; ++k)
        if (QLineEdit* box = f.text(k); box && f.codeBoxOfBox(k))
            v.box[std::size_t(k)] = box->text();
    v.statusDescription = f.description(1)->text();
    v.courseDescription = f.description(4)->text();
    v.rangeFrom = f.date(T::RangeFrom)->date();
    // The "to" date sits one index after the "from" date, and the same holds for the age, school
    // year and SO number pairs below.
    v.rangeTo = f.date(T::RangeFrom + 1)->date();
    v.ageFrom = f.text(T::AgeFrom)->text();
    v.ageTo = f.text(T::AgeFrom + 1)->text();
    v.anySchoolYear = f.option(T::SchoolYearOption)->isChecked();
    v.schoolYearFrom = f.date(T::SchoolYearFrom)->date();
    v.schoolYearTo = f.date(T::SchoolYearFrom + 1)->date();
    v.soNumberFrom = f.text(T::SONumberFrom)->text();
    v.soNumberTo = f.text(T::SONumberFrom + 1)->text();
    v.internalCategory = f.option(T::InternalCategory)->isChecked();
    v.remarks = remarksBox()->toPlainText();
    return v;
}

bool frmReportOption::pickCode(const ReportFilter& filter, QString* code, QString* description)
{
    LookupList& list = listOf(filter.pickList);
    // The employee list receives extra arguments, among them the logged employee's code and the
    // selected company; every other list opens with the plain call.
    const bool picked = filter.pickList == CodeList::objEmployee
        ? list.ShowList(QString(), true, QString(), QStringLiteral("1"), LoggedEmployeeCode, true, SelectedCompanyCode)
        : list.ShowList(QString(), true);
    if (picked) {
        *code = list.Code();
        *description = list.GetItem(*code);
    }
    return picked;
}

QString frmReportOption::describeCode(const ReportFilter& filter, const QString& code)
{
    return listOf(filter.describeList).GetItem(code);
}

void frmReportOption::codePicked(const ReportFilter& filter)
{
    // Only picking an employee in box 0 for code 101 enables the remarks and loads them for that
    // employee.
    if (filter.box != 0 || properties().ReportCode != 101)
        return;
    remarksFrame(remarksBox())->setEnabled(true);
    try {
        remarksBox()->setPlainText(remarks_.Load(PayrollConnection(), form().text(0)->text()));
    } catch (const DatabaseError& e) {
        runOwn([&] { ShowMessage(DatabaseFailureText(e), MessageFlags::Exclamation, MessageTitle); });
    }
}

QDate frmReportOption::rangeDefault(const ReportFilter& filter)
{
    // Only the date option gets a default, the current payroll date; if that text does not parse
    // as MM/dd/yyyy, the date is null.
    if (filter.option != T::DateOption)
        return {};
    return QDate::fromString(objCompanySetup().GetCurrentPayrollDateByPass(), QStringLiteral("MM/dd/yyyy"));
}

void frmReportOption::activated()
{
    const FormBuilder& f = form();
    for (const int box : {0, 1, 2, 3})
        selectOption(*filterOfBox(box), 1);
    selectOption(*filterOfOption(T::DateOption), 1);
    for (const int k : {T::SchoolYearFrom, T::SchoolYearFrom + 1})
        f.date(k)->setEnabled(false);

    // The status box starts at "1". The status list is consulted with that text, and the code and
    // description are replaced only when ShowList returns true; a database failure is reported
    // under the list's caption.
    f.text(1)->setText(QStringLiteral("1"));
    selectOption(*filterOfBox(1), 2);
    LookupList& statuses = listOf(CodeList::objEmployeeStatus);
    DatabaseGuard::run(
        [&] {
            if (statuses.ShowList(f.text(1)->text(), false)) {
                f.text(1)->setText(statuses.Code());
                f.description(1)->setText(statuses.GetItem(statuses.Code()));
            }
        },
        DatabaseGuard::listUnread(statuses.caption()), MessageTitle);

    const int code = properties().ReportCode;
    // Each activation empties the record's values except the kept ones and applies the entry, so
    // the title set next is the entry's own.
    objReportOption().ApplyEntry(code);
    if (code == 91)
        f.text(23)->setText(QStringLiteral("0"));
    setWindowTitle(objReportOption().ReportTitle());
    // The report's connection is made ready while the user chooses the filters, its query read
    // there once with the values the window opens with; Print/View reads with the values it
    // finds then. A copy builds them: the record is Print/View's.
    clsReportOption opening = objReportOption();
    try {
        // Passing true means code 101 with empty remarks is still built here, without asking the
        // user.
        opening.BuildParameters(printRequest(), [] { return true; });
        PrepareReport(opening.ReportPath(), opening.Values());
    } catch (const DatabaseError&) {
        // A DatabaseError here comes from reading the company profile, so the report is prepared
        // without values.
        PrepareReport(opening.ReportPath());   // the company's values unread: Print/View says why
    }
}

clsReportOption::Print frmReportOption::printRequest() const
{
    const Properties& p = properties();
    clsReportOption::Print request;
    request.code = p.ReportCode;
    request.leaveCode = p.LeaveCode;
    request.filters = FilterValues();
    request.companyCode = SelectedCompanyCode;
    request.today = QDate::currentDate();
    request.company = ReportCompanyValues::ReadCurrent();
    return request;
}

void frmReportOption::printView()
{
    runOwn([this] { print(); });
}

void frmReportOption::print()
{
    clsReportOption& record = objReportOption();
    const Properties& p = properties();
    // Refusal is checked first, so a missing entry or a missing file stops the print before the
    // database is read.
    if (const QString refusal = record.Refusal(p.ReportCode); !refusal.isEmpty()) {
        ShowMessage(refusal, MessageFlags::Exclamation, MessageTitle);
        return;
    }
    clsReportOption::Print request;
    try {
        // printRequest reads the company profile, which can raise DatabaseError; the message is
        // then shown and nothing is printed.
        request = printRequest();
    } catch (const DatabaseError& e) {
        ShowMessage(DatabaseFailureText(e), MessageFlags::Exclamation, MessageTitle);
        return;
    }
    const bool built = record.BuildParameters(request, [] {
        return ShowMessage(QStringLiteral("No remarks entered. Do you wish to continue?"),
                           MessageFlags::YesNo + MessageFlags::Critical, QStringLiteral("Warning"))
            == MessageResult::Yes;
    });
    // A declined remarks question or a failed open ends the print; in either case no viewer is
    // shown.
    if (!built || !OpenReportWithParameters(record.ReportPath(), record.Values()))
        return;
    if (frmReportViewer* viewer = ShowReportViewer(record.ShowGroupTree(), record.ReportTitle(), false, false))
        ownWindow(viewer);
}

void frmReportOption::saveRemarks()
{
    try {
        // Saved under the report code, so remarks belong to the report that was open when they
        // were written.
        remarks_.SaveIfChanged(PayrollConnection(), properties().ReportCode, remarksBox()->toPlainText());
    } catch (const DatabaseError& e) {
        runOwn([&] { ShowMessage(DatabaseFailureText(e), MessageFlags::Exclamation, MessageTitle); });
    }
}

void frmReportOption::CloseReportOptions()
{
    Properties& p = properties();
    p.Empnum.clear();
    p.Status.clear();
    p.DepartmentCode.clear();
    p.DateFrom.clear();
    p.DateTo.clear();
    // ReportCode returns to 0 along with the cleared filters, so a later opening does not reuse
    // the code of the one closed here.
    p.ReportCode = 0;
    Windows::closeWindow(this);
}
