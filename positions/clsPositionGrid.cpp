/*
 * Reads and saves the two in-place position grids from one table of settings. LevelSettings and
 * ItemCountSettings give each grid its procedures, captions, widths and whether its value is a
 * whole number. The window loads rows through Read, keeps the edited ones with ChangedRows and
 * stops on CheckRows' message. It then calls SaveAll, which writes row by row inside one
 * transaction and stops at the first row the database did not take. ChangedByOther words the
 * message for that row's code.
 */
#include "clsPositionGrid.h"

#include "database/Database.h"
#include "database/Statement.h"
#include "database/Transaction.h"
#include "startup/modPersonnel.h"

#include <QRegularExpression>

namespace clsPositionGrid {

const PositionGridSettings& LevelSettings()
{
    // Built once, on the first call, and shared by reference afterwards. The values follow the
    // field order of PositionGridSettings. A level is kept as typed text, so wholeNumbers is
    // false, and the grid is not reloaded after a save.
    static const PositionGridSettings s{QStringLiteral("frmPositionLevel"),
                                        QStringLiteral(" Position Level"),
                                        QStringLiteral("sp_GetPositionLevel"),
                                        QStringLiteral("sp_SavePositionLevel"),
                                        {QStringLiteral("CODE"), QStringLiteral("POSITION NAME"), QStringLiteral("LEVEL")},
                                        {1000, 5000, 1000},
                                        QStringLiteral("level"),
                                        false,
                                        QStringLiteral("Position level has been successfully saved."),
                                        false};
    return s;
}

const PositionGridSettings& ItemCountSettings()
{
    // Five captions need five widths. Whole numbers are checked and stored as numbers, and the
    // grid reloads after a save.
    static const PositionGridSettings s{QStringLiteral("frmPositionItemMngr"),
                                        QStringLiteral(" Position Item Manager"),
                                        QStringLiteral("sp_GetPositionSlot"),
                                        QStringLiteral("sp_SavePositionSlot"),
                                        {QStringLiteral("CODE"), QStringLiteral("POSITION NAME"), QStringLiteral("ITEM"),
                                         QStringLiteral("EMPLOYED"), QStringLiteral("VACANT")},
                                        {1000, 5000, 1000, 1300, 1100},
                                        QStringLiteral("number of items"),
                                        true,
                                        QStringLiteral("Position Item Manager has been successfully saved."),
                                        true};
    return s;
}

Recordset Read(const PositionGridSettings& settings)
{
    return PayrollConnection().run(Statement(settings.readProcedure));
}

QVector<Row> ChangedRows(const QVector<Row>& rows)
{
    QVector<Row> out;
    // The texts are compared exactly, so a value retyped with a blank around it, " 5" against "5",
    // counts as changed.
    for (const Row& r : rows)
        if (r.value != r.loaded)
            out.push_back(r);
    return out;
}

QString CheckRows(const PositionGridSettings& settings, const QVector<Row>& rows)
{
    if (!settings.wholeNumbers)
        return {};
    // One to nine digits and no sign after trimming: "-1" and "1234567890" fail, and an empty
    // value passes and is stored as NULL.
    static const QRegularExpression whole(QStringLiteral("^[0-9]{1,9}$"));
    for (const Row& r : rows) {
        const QString v = r.value.trimmed();
        // Only the first bad row is reported.
        if (!v.isEmpty() && !whole.match(v).hasMatch())
            return QStringLiteral("The %1 of position %2 must be a whole number.").arg(settings.valueName, r.code);
    }
    return {};
}

namespace {

// A level is the text as typed; a number of items is a number, or none when empty.
SqlValue stored(const PositionGridSettings& settings, const QString& text)
{
    const QString v = text.trimmed();
    if (!settings.wholeNumbers)
        return SqlValue::text(v);
    // For example, "  12 " is stored as the number 12, and an empty box as NULL.
    return v.isEmpty() ? SqlValue::null() : SqlValue::number(v.toLongLong());
}

} // namespace

std::optional<QString> SaveAll(const PositionGridSettings& settings, const QVector<Row>& rows)
{
    Database& db = PayrollConnection();
    // The commit below is reached only when every row was written; an early return leaves the
    // transaction uncommitted.
    Transaction tx(db);
    for (const Row& r : rows) {
        // The row is written only while it still holds the value the grid loaded.
        const Recordset written = db.run(Statement(settings.saveProcedure)
                                             .separatedBy(QStringLiteral(", "))
                                             .text(r.code)
                                             .value(stored(settings, r.value))
                                             .value(stored(settings, r.loaded)));
        // A row that changed nothing is taken as changed or removed by another user; its code lets
        // ChangedByOther name it.
        if (written.affectedRows() == 0)
            return r.code;
    }
    tx.commit();
    return std::nullopt;
}

QString ChangedByOther(const PositionGridSettings& settings, const QString& code)
{
    return QStringLiteral("Nothing was saved: another user changed the %1 of position %2 after it was loaded here, or "
                          "removed the position, and saving would overwrite it.\n\nRefresh to see the positions as they "
                          "are now, then make your changes again.")
        .arg(settings.valueName, code);
}

} // namespace clsPositionGrid
