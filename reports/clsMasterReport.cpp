/*
 * Loads each category's report fields and keeps one ticked field by category and row. Load and
 * SetFields replace fields, then restart the selection: first pre-ticked field, else row 0 of the
 * first non-empty category.
 */
#include "clsMasterReport.h"

#include "database/Database.h"
#include "database/Recordset.h"
#include "database/Statement.h"

void clsMasterReport::Load(Database& db)
{
    for (int c = 0; c < CategoryCount; ++c) {
        // Categories are numbered from 1 in the statement, from 0 here.
        const Recordset rs = db.run(Statement(QStringLiteral("Personnel_GetReportFields")).text(QString::number(c + 1)));
        QVector<ReportField> fields;
        for (int r = 0; r < rs.rowCount(); ++r)
            fields.push_back({rs.text(r, 1), rs.text(r, 4), rs.text(r, 3) == QLatin1String("1")});
        fields_[std::size_t(c)] = std::move(fields);
    }
    startSelection();
}

void clsMasterReport::SetFields(int category, QVector<ReportField> fields)
{
    fields_[std::size_t(category)] = std::move(fields);
    startSelection();
}

void clsMasterReport::startSelection()
{
    tickedCategory_ = tickedRow_ = -1;
    for (int c = 0; c < CategoryCount && tickedCategory_ < 0; ++c)
        for (int r = 0; r < fields_[std::size_t(c)].size() && tickedCategory_ < 0; ++r)
            if (fields_[std::size_t(c)][r].preTicked)
                Tick(c, r);
    // Tick rejects row 0 of an empty category, so the loop moves on; with all categories empty,
    // both stay -1.
    for (int c = 0; c < CategoryCount && tickedCategory_ < 0; ++c)
        Tick(c, 0);
}

void clsMasterReport::Tick(int category, int row)
{
    if (category < 0 || category >= CategoryCount || row < 0 || row >= fields_[std::size_t(category)].size())
        return;
    tickedCategory_ = category;
    tickedRow_ = row;
}

QString clsMasterReport::SelectedValue() const
{
    return HasSelection() ? fields_[std::size_t(tickedCategory_)][tickedRow_].value : QString();
}
