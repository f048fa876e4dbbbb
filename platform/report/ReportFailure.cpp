/*
 * Turns a failure met while running or showing a report into the short text the user is told. The
 * report file's path and the technical text go to the message box's details through
 * TellDetailsWith. A refusal is returned as its own message, without that box.
 */
#include "ReportFailure.h"

#include "ReportDefinition.h"

#include "database/DatabaseError.h"
#include "platform/ui/ShowMessage.h"

#include <QDir>

QString ReportFailureText(const std::exception& failure, const QString& reportFile)
{
    // An empty file name leaves the path line out of the details, so they start with the failure's
    // own text.
    const QString file = reportFile.isEmpty() ? QString() : QStringLiteral("Report file: %1").arg(QDir::toNativeSeparators(reportFile));
    QString words;
    QString details;
    if (const auto* database = dynamic_cast<const DatabaseError*>(&failure)) {
        words = DatabaseFailureText(*database);
        details = file;
    } else if (const auto* report = dynamic_cast<const ReportError*>(&failure)) {
        if (report->isRefusal())
            return report->message();
        words = QStringLiteral("The report's definition has a mistake; it prints once the definition is mended.");
        details = file + QStringLiteral("\n") + report->message();
    } else {
        words = QStringLiteral("The report met a fault it could not get past.");
        details = file + QStringLiteral("\n") + QString::fromLocal8Bit(failure.what());
    }
    TellDetailsWith(words, details);
    return words;
}
