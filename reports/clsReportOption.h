#pragma once
// What the report parameters window keeps and computes, without a widget: the catalogue
// entry it applied last (title, file, list keyword), the values it hands the report runner,
// each under the one name the report definitions read it by (REPORTS/Shared.rpt declares
// them), and how a print fills them from the filters, the company profile and the report
// code's own rules. One instance lives as long as the program (the window's values outlive
// its unloading: a print hands on what earlier prints of the trainings and of the
// employment authorization wrote).

#include "platform/report/ReportValues.h"

#include <QDate>
#include <QString>
#include <array>
#include <functional>

inline constexpr int ReportBoxCount = 24;   // txtReport(0) to txtReport(23); 14 to 18 are not used

// The filters as Print/View reads them: the texts untrimmed, dates null when a box holds none.
struct ReportFilterValues {
    std::array<QString, ReportBoxCount> box;
    QString statusDescription;   // beside box 1
    QString courseDescription;   // beside box 4 (a payroll file's name for the payroll reports)
    QDate rangeFrom;
    QDate rangeTo;
    QString ageFrom;
    QString ageTo;
    bool anySchoolYear = true;
    QDate schoolYearFrom;
    QDate schoolYearTo;
    QString soNumberFrom;
    QString soNumberTo;
    bool internalCategory = true;
    QString remarks;
};

// The company profile's texts a print uses, as the profile holds them.
struct ReportCompanyValues {
    QString CompanyName;
    QString CompanyAddress;
    QString Administrator;
    QString OICPersonnel;
    QString PayrollMaster;
    QString CurrentPayrollDate;   // the payroll date of the half in force, "MM/dd/yyyy"
    bool IsFirstHalf = true;
    QString ContactNumber1;
    QString GSIS;
    QString TIN;
    QString PHIC;
    QString AnnualYear;

    // The shared profile, reloaded first (a print always reads it afresh).
    static ReportCompanyValues ReadCurrent();
};

class clsReportOption {
public:
    // Activation: the values are emptied (but the trainings' and the authorization remarks',
    // which a later print hands on) and the entry of `code` applied. A code without an entry
    // keeps the title, file and keyword applied before (empty at first).
    void ApplyEntry(int code);

    const QString& ReportTitle() const { return title_; }
    const QString& ReportFile() const { return file_; }
    const QString& ListKeyword() const { return keyword_; }

    // Why `code` cannot be printed, or empty: a code without a report of its own (it would
    // print the file applied before under its title), or a report whose file is not in the
    // REPORTS folder yet.
    QString Refusal(int code) const;

    // Print/View's values. False when code 101 has no remarks and continueWithoutRemarks
    // says no: nothing is printed then and the values are as they were.
    struct Print {
        int code = 0;
        int leaveCode = 0;
        ReportFilterValues filters;
        ReportCompanyValues company;
        QString companyCode;   // the selected company; empty with one company
        QDate today;
    };
    bool BuildParameters(const Print& print, const std::function<bool()>& continueWithoutRemarks);

    // The values the report is handed, by name: those written since the last activation and
    // those kept from an earlier print.
    const ReportValues& Values() const { return values_; }
    // The value of that name, or a null text when the window holds none.
    QString Value(const QString& name) const { return values_.value(name).toString(); }
    bool ShowGroupTree() const { return showGroupTree_; }
    // The path the runner opens.
    QString ReportPath() const;

    // The remarks as five lines of at most 50 characters, cut at exactly 50 (inside a word
    // if need be), each trimmed; lines after the last piece are empty.
    static std::array<QString, 5> SplitAuthorizationRemarks(const QString& remarks);
    // The title of the leave ledger of a leave code, or empty for a code outside 1 to 8.
    static QString LeaveLedgerTitle(int leaveCode);

private:
    void applyCodeRule(const Print& print);
    QString periodText(const Print& print) const;
    void set(const char* name, const QString& value);

    QString title_;
    QString file_;
    QString keyword_;
    ReportValues values_;
    bool showGroupTree_ = true;
};

// The program's one report parameters record.
clsReportOption& objReportOption();
