#include "clsPlantillaItems.h"

#include "database/Currency.h"
#include "database/Database.h"
#include "database/DateText.h"
#include "database/Statement.h"
#include "startup/modPersonnel.h"

#include <QRegularExpression>

namespace clsPlantillaItems {

namespace {

// Every keyed procedure takes the key in this order: Item, Page, ItemType, DupCount.
Statement keyed(const char* procedure, const PlantillaKey& k)
{
    return Statement(QString::fromLatin1(procedure)).text(k.Item).text(k.Page).text(k.ItemType).text(k.DupCount);
}

// An empty date box shows only its mask's separators.
bool isEmptyDate(const QString& text)
{
    // For example, "  /  /    " counts as empty.
    return QString(text).remove(QLatin1Char('/')).trimmed().isEmpty();
}

// The print page is kept in an amount column; the page box shows (and Save takes) the whole
// page number it is, never its amount text ("1.00" would be refused as no page number).
QString pageText(const Recordset& rs)
{
    const QString column = QStringLiteral("PrintPage");
    // A NULL or missing page gives an empty box.
    if (const QVariant stored = rs.value(0, column); !stored.isValid() || stored.isNull())
        return {};
    const Currency page = rs.amount(0, column);
    // A whole page, held as raw value 3 x Scale for "3.00", shows as "3". A page with a fraction
    // keeps its amount text.
    return page.raw() % Currency::Scale == 0 ? QString::number(page.raw() / Currency::Scale) : rs.text(0, column);
}

} // namespace

Recordset List()
{
    return PayrollConnection().run(Statement(QStringLiteral("sp_Position_EmployeesList")).withTrailingBlank());
}

std::optional<PlantillaOccupant> Occupant(const PlantillaKey& key)
{
    // Only the first row describes the occupant.
    const Recordset rs = PayrollConnection().run(keyed("sp_Position_Get_EmployeeByItemPage", key));
    if (rs.isEmpty())
        return std::nullopt;
    const auto text = [&](const char* column) { return rs.text(0, QString::fromLatin1(column)); };
    return PlantillaOccupant{text("Empnum"), text("EmpName"), text("Position"), text("Department"),
                             text("SalaryGrade"), text("SalaryStep"), text("EffectivityDate"), text("Nature")};
}

std::optional<PlantillaPayData> PayData(const PlantillaKey& key)
{
    const Recordset rs = PayrollConnection().run(keyed("sp_Position_Get_PositionSalaryGrade", key));
    if (rs.isEmpty())
        return std::nullopt;
    const auto text = [&](const char* column) { return rs.text(0, QString::fromLatin1(column)); };
    // RowVersion is read along with the pay data. The save structures carry it back to
    // SaveOccupant and SaveItem.
    return PlantillaPayData{text("Grade"),     text("Step"),           text("ItemType"),
                            text("DupCount"),  pageText(rs),           text("DepartmentCode"),
                            rs.number(0, QStringLiteral("RowVersion"))};
}

QString CheckOccupant(const PlantillaOccupantSave& s)
{
    // An empty date is allowed, and a filled one must parse as a date. The page may be empty or up
    // to four digits, so "12345" and "1.5" are refused.
    if (!isEmptyDate(s.EffectivityDate) && !DateText::isDate(s.EffectivityDate))
        return QStringLiteral("Please enter a valid effectivity date (MM/dd/yyyy).");
    static const QRegularExpression page(QStringLiteral("^[0-9]{0,4}$"));
    if (!page.match(s.PrintPage.trimmed()).hasMatch())
        return QStringLiteral("The print page must be a number of up to 4 digits.");
    return {};
}

QString ReplaceHolderQuestion(const PlantillaKey& key, const PlantillaOccupant& holder, const QString& empnum,
                              const QString& name)
{
    // No question is asked when the item has no holder, no employee is chosen, or the chosen
    // employee already holds it.
    if (holder.Empnum.isEmpty() || empnum.isEmpty() || empnum == holder.Empnum)
        return {};
    const QString held = QStringLiteral("%1 (%2)").arg(holder.EmpName, holder.Empnum);
    return QStringLiteral("Item %1 page %2 is held by %3. Saving gives it to %4 (%5), and %3 will be left with no "
                          "item.\n\nDo you want to give the item to %4?")
        .arg(key.Item, key.Page, held, name, empnum);
}

std::optional<qint64> SaveOccupant(const PlantillaOccupantSave& s)
{
    const QString page = s.PrintPage.trimmed();
    // The employee's grade and step are sent only when they were picked. Otherwise both go as
    // NULL.
    const auto picked = [&s](const QString& text) { return s.EmployeeGradePicked ? SqlValue::text(text) : SqlValue::null(); };
    Statement save(QStringLiteral("sp_Position_Save_EmployeeByItemPage"));
    // The key as entered comes first, then the new ItemType and DupCount. An empty page is sent as
    // an amount of 0 units, and an empty date as a null QDate. The holder's number is appended
    // only when one is set, so the parameter count differs by one.
    save.text(s.Empnum)
        .text(s.entered.Item)
        .text(s.entered.Page)
        .text(s.ItemGrade)
        .text(s.ItemStep)
        .value(picked(s.EmployeeGrade))
        .value(picked(s.EmployeeStep))
        .text(s.entered.ItemType)
        .text(s.entered.DupCount)
        .text(s.ItemType)
        .text(s.DupCount)
        .amount(Currency::fromUnits(page.isEmpty() ? 0 : page.toLongLong()))
        .text(s.DepartmentCode)
        .date(isEmptyDate(s.EffectivityDate) ? QDate() : DateText::toDate(s.EffectivityDate))
        .text(s.Nature)
        .number(s.RowVersion);
    if (s.Holder)
        save.text(*s.Holder);
    const Recordset rs = PayrollConnection().run(save);
    // An empty result gives nothing. Otherwise the number in row 0, column 0 is returned.
    if (rs.isEmpty())
        return std::nullopt;
    return rs.number(0, 0);
}

std::optional<QString> SaveItem(const PlantillaItemSave& s)
{
    // The item counts as edited when any part of the key it had before is set. Only then is
    // RowVersion sent; for a new item it goes as NULL.
    const bool edited = !(s.before.Item.isEmpty() && s.before.Page.isEmpty() && s.before.ItemType.isEmpty()
                          && s.before.DupCount.isEmpty());
    // The remembered key wins over the typed one when present. For example, before.Item "A1" and
    // after.Item "A2" send "A1" as the key and "A2" among the new values. With nothing remembered,
    // "A2" is sent in both places.
    const auto either = [](const QString& remembered, const QString& typed) { return remembered.isEmpty() ? typed : remembered; };
    // The code is sent empty and the status as "1".
    const Recordset rs = PayrollConnection().run(Statement(QStringLiteral("sp_SaveBuildPosition_Individual"))
                                                     .text(QString())
                                                     .text(s.Description)
                                                     .text(QStringLiteral("1"))
                                                     .text(either(s.before.Item, s.after.Item))
                                                     .text(either(s.before.Page, s.after.Page))
                                                     .text(s.ItemPrev)
                                                     .text(s.PagePrev)
                                                     .text(s.SalaryGrade)
                                                     .text(s.SalaryStep)
                                                     .text(s.SalaryGradePrev)
                                                     .text(s.SalaryStepPrev)
                                                     .text(either(s.before.ItemType, s.after.ItemType))
                                                     .text(either(s.before.DupCount, s.after.DupCount))
                                                     .text(s.after.Item)
                                                     .text(s.after.Page)
                                                     .text(s.after.ItemType)
                                                     .text(s.after.DupCount)
                                                     .value(edited ? SqlValue::number(s.RowVersion) : SqlValue::null()));
    if (rs.isEmpty())
        return std::nullopt;
    // An empty result gives nothing. Otherwise the Code column of the first row is returned.
    return rs.text(0, QStringLiteral("Code"));
}

QString ChangedByOther(const PlantillaKey& key)
{
    const QString item = QStringLiteral("item %1 page %2").arg(key.Item, key.Page);
    // The item is read again so the message can name whoever holds it now. When nobody does, that
    // sentence is left out.
    const std::optional<PlantillaOccupant> holder = Occupant(key);
    const QString now = holder ? QStringLiteral(" It is now held by %1 (%2).").arg(holder->EmpName, holder->Empnum) : QString();
    return QStringLiteral("Nothing was saved: another user changed %1 after it was shown here, or removed it, and saving "
                          "would overwrite that.%2\n\nSelect the item again to see it as it is now, then make your "
                          "changes again.")
        .arg(item, now);
}

QString NextPage(const QString& page)
{
    // Only leading digits count, after any blanks. " 7" gives "8", "12a" gives "13", and "" or "x"
    // gives "1".
    static const QRegularExpression leading(QStringLiteral("^\\s*([0-9]{1,9})"));
    const QRegularExpressionMatch m = leading.match(page);
    return QString::number((m.hasMatch() ? m.captured(1).toLongLong() : 0) + 1);
}

int Delete(const PlantillaKey& key)
{
    // Returns the number of rows the delete affected, which is 0 when the key matched none.
    return PayrollConnection().run(keyed("sp_Position_Item_Delete", key)).affectedRows();
}

} // namespace clsPlantillaItems
