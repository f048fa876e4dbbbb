#include "clsPlantillaItems.h"

#include "database/Database.h"
#include "database/DateText.h"
#include "database/Statement.h"
#include "startup/modPersonnel.h"

#include <QRegularExpression>

namespace clsPlantillaItems {

namespace {

Statement keyed(const char* procedure, const PlantillaKey& k)
{
    return Statement(QString::fromLatin1(procedure)).text(k.Item).text(k.Page).text(k.ItemType).text(k.DupCount);
}

// An empty date box shows only its mask's separators.
bool isEmptyDate(const QString& text)
{
    return QString(text).remove(QLatin1Char('/')).trimmed().isEmpty();
}

} // namespace

Recordset List()
{
    return PayrollConnection().run(Statement(QStringLiteral("sp_Position_EmployeesList")).withTrailingBlank());
}

std::optional<PlantillaOccupant> Occupant(const PlantillaKey& key)
{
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
    return PlantillaPayData{text("Grade"), text("Step"), text("ItemType"), text("DupCount"), text("PrintPage"),
                            text("DepartmentCode")};
}

QString CheckOccupant(const PlantillaOccupantSave& s)
{
    if (!isEmptyDate(s.EffectivityDate) && !DateText::isDate(s.EffectivityDate))
        return QStringLiteral("Please enter a valid effectivity date (MM/dd/yyyy).");
    static const QRegularExpression page(QStringLiteral("^[0-9]{0,4}$"));
    if (!page.match(s.PrintPage.trimmed()).hasMatch())
        return QStringLiteral("The print page must be a number of up to 4 digits.");
    return {};
}

void SaveOccupant(const PlantillaOccupantSave& s)
{
    const QString page = s.PrintPage.trimmed();
    PayrollConnection().run(Statement(QStringLiteral("sp_Position_Save_EmployeeByItemPage"))
                                .text(s.Empnum)
                                .text(s.entered.Item)
                                .text(s.entered.Page)
                                .text(s.ItemGrade)
                                .text(s.ItemStep)
                                .text(s.EmployeeGrade)
                                .text(s.EmployeeStep)
                                .text(s.entered.ItemType)
                                .text(s.entered.DupCount)
                                .text(s.ItemType)
                                .text(s.DupCount)
                                .amount(Currency::fromUnits(page.isEmpty() ? 0 : page.toLongLong()))
                                .text(s.DepartmentCode)
                                .date(isEmptyDate(s.EffectivityDate) ? QDate() : DateText::toDate(s.EffectivityDate))
                                .text(s.Nature));
}

QString SaveItem(const PlantillaItemSave& s)
{
    const auto either = [](const QString& remembered, const QString& typed) { return remembered.isEmpty() ? typed : remembered; };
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
                                                     .text(s.after.DupCount));
    return rs.text(0, QStringLiteral("Code"));
}

int Delete(const PlantillaKey& key)
{
    return PayrollConnection().run(keyed("sp_Position_Item_Delete", key)).affectedRows();
}

} // namespace clsPlantillaItems
