#include "ReportDocument.h"

#include "ReportPainter.h"
#include "ReportXlsx.h"

#include "database/Database.h"
#include "database/DateText.h"

#include <QFileInfo>

std::shared_ptr<ReportDocument> ReportDocument::open(const QString& path)
{
    auto doc = std::make_shared<ReportDocument>();
    doc->definition_ = ReportDefinition::load(path);
    const QDate today = doc->printedAt_.date();
    for (const ReportParameterField& p : doc->definition_->parameters) {
        if (p.type == ReportParameterField::Type::Date)
            doc->values_ << QVariant(ReportFormat::resolveDate(p.defaultValue, today).value_or(QDate()));
        else
            doc->values_ << QVariant(p.defaultValue);
    }
    return doc;
}

bool ReportDocument::setParameterValue(int k, const QVariant& value)
{
    if (isEmpty() || k < 0 || k >= values_.size())
        return false;
    if (definition_->parameters[k].type == ReportParameterField::Type::Text) {
        values_[k] = QVariant(value.toString());
    } else {
        QDate d;
        if (value.typeId() == QMetaType::QDate || value.typeId() == QMetaType::QDateTime) {
            d = ReportFormat::toDate(value);
        } else {
            const QString text = value.toString().trimmed();
            if (!text.isEmpty()) {
                d = DateText::toDate(text);
                if (!d.isValid())
                    return false;
            }
        }
        values_[k] = QVariant(d);
    }
    // New values make earlier results stale.
    rows_.reset();
    rendered_.reset();
    return true;
}

ReportFormat::FieldLookup ReportDocument::fieldValues() const
{
    return [this](const QString& name) -> std::optional<QVariant> {
        if (isEmpty())
            return std::nullopt;
        const int k = definition_->parameterIndex(name);
        if (k >= 0)
            return values_[k];
        if (name.compare(QLatin1String("Today"), Qt::CaseInsensitive) == 0)
            return QVariant(printedAt_.date());
        if (name.compare(QLatin1String("PrintDate"), Qt::CaseInsensitive) == 0)
            return QVariant(DateText::fromDate(printedAt_.date()));
        if (name.compare(QLatin1String("PrintTime"), Qt::CaseInsensitive) == 0)
            return QVariant(printedAt_.time().toString(QStringLiteral("hh:mm AP")));
        if (name.compare(QLatin1String("Title"), Qt::CaseInsensitive) == 0)
            return QVariant(definition_->title);
        return std::nullopt;
    };
}

void ReportDocument::run(Database& db)
{
    if (isEmpty())
        throw ReportError(QStringLiteral("There is no report to run."));
    printedAt_ = QDateTime::currentDateTime();
    QHash<QString, SqlValue> bound;
    bound.insert(QStringLiteral("Today"), SqlValue::date(printedAt_.date()));
    for (int k = 0; k < values_.size(); ++k) {
        const ReportParameterField& p = definition_->parameters[k];
        bound.insert(p.name, p.type == ReportParameterField::Type::Date ? SqlValue::date(values_[k].toDate())
                                                                        : SqlValue::text(values_[k].toString()));
    }
    const Recordset data = db.select(definition_->filePath, definition_->query, bound);
    rendered_.reset();
    rows_ = BuildReportRows(*definition_, data, fieldValues());
}

const RenderedReport& ReportDocument::render(const ReportProgress& progress)
{
    if (!rendered_) {
        if (!rows_)
            throw ReportError(QStringLiteral("%1: the report has not been run.").arg(filePath()));
        rendered_ = LayoutReport(*definition_, *rows_, fieldValues(), progress);
    }
    return *rendered_;
}

void ReportDocument::saveAsPdf(const QString& path, const ReportProgress& progress)
{
    SaveReportAsPdf(render(progress), path, progress);
}

void ReportDocument::exportToXlsx(const QString& path) const
{
    if (!rows_)
        throw ReportError(QStringLiteral("%1: the report has not been run.").arg(filePath()));
    ExportReportToXlsx(*definition_, *rows_, fieldValues(), path);
}

QString ReportDocument::spreadsheetFileName(const QString& requested)
{
    const QFileInfo info(requested);
    const QString suffix = info.suffix().toLower();
    if (suffix == QLatin1String("xlsx"))
        return requested;
    if (suffix == QLatin1String("xls"))
        return requested + QLatin1Char('x');
    return requested + QStringLiteral(".xlsx");
}
