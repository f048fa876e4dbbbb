/*
 * Pads each word-like text column of every table to FullLength characters by putting part of Long
 * in front of the existing text. The text columns are read from the backend's catalogue, then
 * filtered by suffix, skip list, schema_ tables and the column registry's kind. Each column that
 * passes gets one UPDATE.
 */
#include "support/FullLengthTexts.h"

#include "database/Database.h"
#include "database/Migrations.h"

#include <QSet>

namespace FullLengthTexts {

namespace {

// At 72 characters this is longer than FullLength, so the prefix the UPDATE takes from it is never
// cut short.
const QString Long = QStringLiteral("DEPARTMENT OF OBSTETRICS AND GYNECOLOGY - OUTPATIENT SERVICES AND WARDS ");

// The texts a clerk reads as words: names, titles, remarks, descriptions.
bool wordsColumn(const QString& column)
{
    const QString c = column.toUpper();
    if (c.endsWith(QLatin1String("CODE")))
        return false;
    // Matched on the upper-cased name, so LastName counts while a name ending in CODE does not.
    for (const char* end : {"NAME", "TITLE", "REMARKS", "DESCRIPTION"})
        if (c.endsWith(QLatin1String(end)))
            return true;
    return false;
}

// Columns that name something other than data, and the copies the database keeps by triggers.
const QSet<QString>& notData()
{
    // Kept upper case because lookups use column.toUpper().
    static const QSet<QString> names{QStringLiteral("LISTNAME"), QStringLiteral("POSITIONSORTNAME"),
                                     QStringLiteral("TRAININGSORTTITLE"), QStringLiteral("EMPLOYEELASTNAME"),
                                     QStringLiteral("EMPLOYEEFIRSTNAME"), QStringLiteral("EMPLOYEEMIDDLENAME")};
    return names;
}

} // namespace

int fill(Database& db)
{
    const bool postgres = db.backend() == Backend::PostgreSQL;
    const Recordset columns = db.query(
        QStringLiteral("test"),
        postgres ? QStringLiteral("SELECT table_name, column_name FROM information_schema.columns "
                                  "WHERE table_schema = current_schema() AND data_type = 'text' ORDER BY 1, 2")
                 : QStringLiteral("SELECT m.name, p.name FROM sqlite_master m, pragma_table_info(m.name) p "
                                  "WHERE m.type = 'table' AND UPPER(p.type) = 'TEXT' ORDER BY 1, 2"));
    int filled = 0;
    for (int r = 0; r < columns.rowCount(); ++r) {
        const QString table = columns.text(r, 0);
        // The catalogue's spelling is mapped to the registry's name, so the suffix test, skip list
        // and kind lookup all see one name.
        const QString column = SchemaColumns::instance().canonicalName(columns.text(r, 1));
        if (table.startsWith(QLatin1String("schema_"), Qt::CaseInsensitive) || !wordsColumn(column)
            || notData().contains(column.toUpper()) || SchemaColumns::instance().kind(column, ColumnKind::Text) != ColumnKind::Text)
            continue;
        // A 10-character value gets Long's first 54 characters in front, 64 in all; a value
        // already 64 or longer is left alone. Keeping the old text at the end keeps distinct
        // values distinct.
        db.query(QStringLiteral("test"),
                 QStringLiteral("UPDATE %1 SET %2 = CASE WHEN LENGTH(%2) >= :full THEN %2 "
                                "ELSE SUBSTR(:long, 1, :full - LENGTH(%2)) || %2 END")
                     .arg(table, column),
                 {{QStringLiteral("full"), FullLength}, {QStringLiteral("long"), Long}});
        // Counts columns updated, not rows.
        ++filled;
    }
    return filled;
}

} // namespace FullLengthTexts
