#pragma once
// The report parameters window: one window for every report of the catalogue. A caller sets
// ReportCode (and LeaveCode for the leave ledger) and shows it; each time the user comes to
// it from another window it resets the general filters and applies the code's catalogue
// entry (its title becomes the caption). Print/View fills the report values by name
// (clsReportOption) and runs the report in a viewer of its own; Close forgets the code.
// The filters are the report parameter window shape's (platform/ui), made from the tables
// in ReportOptionTables.

#include "clsAuthorizationRemarks.h"
#include "clsReportOption.h"
#include "platform/ui/MainWindowArea.h"
#include "platform/ui/ReportParameterWindow.h"

class QMdiArea;
class QPlainTextEdit;

class frmReportOption final : public ReportParameterWindow {
    Q_OBJECT
public:
    struct Properties {
        int ReportCode = 0;
        int LeaveCode = 0;
        // Kept for callers; the window never reads them (Close empties all but ReportGroup).
        QString DateTo;
        QString DateFrom;
        QString DepartmentCode;
        QString Status;
        QString Empnum;
        QString ReportGroup;
    };

    frmReportOption();
    ~frmReportOption() override;

    // Shows the window modeless in the main window's area (loading it when it is not),
    // placed across the middle, a third of the way down, and brings it forward.
    static void Open(QMdiArea* area = MainWindowArea::Area());

    QPlainTextEdit* remarksBox() const;
    // The filters as Print/View reads them.
    ReportFilterValues FilterValues() const;
    // Print/View and Close, as their buttons run them.
    void PrintView() { printView(); }
    void CloseReportOptions();

protected:
    bool pickCode(const ReportFilter& filter, QString* code, QString* description) override;
    QString describeCode(const ReportFilter& filter, const QString& code) override;
    void codePicked(const ReportFilter& filter) override;
    QDate rangeDefault(const ReportFilter& filter) override;
    void activated() override;
    void printView() override;
    void closeWindow() override { CloseReportOptions(); }

private:
    void saveRemarks();
    void print();
    // What Print/View prints with when pressed now: the filters as they stand and the company's
    // values read afresh (which raises DatabaseError).
    clsReportOption::Print printRequest() const;

    clsAuthorizationRemarks remarks_;
};
