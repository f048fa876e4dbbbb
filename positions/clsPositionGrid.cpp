#include "clsPositionGrid.h"

#include "database/Database.h"
#include "database/Statement.h"
#include "database/Transaction.h"
#include "startup/modPersonnel.h"

#include <QRegularExpression>

namespace clsPositionGrid {

const PositionGridSettings& LevelSettings()
{
    static const PositionGridSettings s{QStringLiteral("frmPositionLevel"),
                                        QStringLiteral(" Position Level"),
                                        QStringLiteral("sp_GetPositionLevel"),
                                        QStringLiteral("sp_SavePositionLevel"),
                                        {QStringLiteral("CODE"), QStringLiteral("POSITION NAME"), QStringLiteral("LEVEL")},
                                        {1000, 5000, 1000},
                                        QStringLiteral("level"),
                                        QStringLiteral("Position level has been successfully saved."),
                                        false};
    return s;
}

const PositionGridSettings& ItemCountSettings()
{
    static const PositionGridSettings s{QStringLiteral("frmPositionItemMngr"),
                                        QStringLiteral(" Position Item Manager"),
                                        QStringLiteral("sp_GetPositionSlot"),
                                        QStringLiteral("sp_SavePositionSlot"),
                                        {QStringLiteral("CODE"), QStringLiteral("POSITION NAME"), QStringLiteral("ITEM"),
                                         QStringLiteral("EMPLOYED"), QStringLiteral("VACANT")},
                                        {1000, 5000, 1000, 1300, 1100},
                                        QStringLiteral("number of items"),
                                        QStringLiteral("Position Item Manager has been successfully saved."),
                                        true};
    return s;
}

Recordset Read(const PositionGridSettings& settings)
{
    return PayrollConnection().run(Statement(settings.readProcedure));
}

QString CheckRows(const PositionGridSettings& settings, const QVector<Row>& rows)
{
    static const QRegularExpression whole(QStringLiteral("^[0-9]{1,9}$"));
    for (const Row& r : rows) {
        const QString v = r.value.trimmed();
        if (!v.isEmpty() && !whole.match(v).hasMatch())
            return QStringLiteral("The %1 of position %2 must be a whole number.").arg(settings.valueName, r.code);
    }
    return {};
}

void SaveAll(const PositionGridSettings& settings, const QVector<Row>& rows)
{
    Database& db = PayrollConnection();
    Transaction tx(db);
    for (const Row& r : rows) {
        const QString v = r.value.trimmed();
        db.run(Statement(settings.saveProcedure)
                   .separatedBy(QStringLiteral(", "))
                   .text(r.code)
                   .value(v.isEmpty() ? SqlValue::null() : SqlValue::number(v.toLongLong())));
    }
    tx.commit();
}

} // namespace clsPositionGrid
