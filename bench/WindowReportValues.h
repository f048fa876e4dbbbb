#pragma once
// The report parameters window's values for a catalogue code, as its Print/View builds them when
// the window has just opened: company 1 with the company's texts, the status box at "1" (and for
// the medical specialists, 91, the section box at "0", as the window opens it), no other filter.
// The report benches run every code with these; a date range, when given, is typed in the
// window's range boxes, and a filter box may be given a value (`box` < 0: none).

#include "reports/clsReportOption.h"

#include <QDate>

inline const QString BenchCompany = QStringLiteral("1");

inline clsReportOption WindowReportValues(int code, const QDate& rangeFrom = {}, const QDate& rangeTo = {}, int box = -1,
                                          const QString& boxValue = {})
{
    clsReportOption option;
    option.ApplyEntry(code);
    clsReportOption::Print print;
    print.code = code;
    print.leaveCode = code == 108 ? 4 : 0;           // the vacation leave ledger
    print.filters.box[1] = QStringLiteral("1");      // the status box as the window opens
    if (code == 91)
        print.filters.box[23] = QStringLiteral("0");   // the section box as the window opens for 91
    if (box >= 0)
        print.filters.box[std::size_t(box)] = boxValue;
    print.filters.rangeFrom = rangeFrom;
    print.filters.rangeTo = rangeTo;
    print.company = ReportCompanyValues::ReadCurrent();
    print.companyCode = BenchCompany;
    print.today = QDate::currentDate();
    option.BuildParameters(print, [] { return true; });
    return option;
}
