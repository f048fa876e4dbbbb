/*
 * Reads, checks and writes position build records through stored procedures on the payroll
 * connection. Both loads map the first result row into a PositionRecord with recordOf. Save sends
 * the record in the fixed order addRecord gives. For an existing position of the same code, the
 * record as loaded follows, so the statement can compare against it. An empty code from Save is
 * what NotSaved then explains.
 */
#include "clsBuildPosition.h"

#include "database/Database.h"
#include "database/Statement.h"
#include "startup/modPersonnel.h"

#include <QRegularExpression>

namespace clsBuildPosition {

namespace {

// Only row 0 is read. Status counts as active only when its trimmed text is exactly "1".
std::optional<PositionRecord> recordOf(const Recordset& rs)
{
    if (rs.isEmpty())
        return std::nullopt;
    const auto text = [&](const char* column) { return rs.text(0, QString::fromLatin1(column)); };
    PositionRecord r;
    r.Code = text("Code");
    r.Description = text("Description");
    r.Active = text("Status").trimmed() == QLatin1String("1");
    r.Item = text("Item");
    r.ItemCount = text("ItemCount");
    r.ItemPrev = text("ItemPrev");
    r.ItemPrevCount = text("ItemPrevCount");
    r.SalaryGrade = text("SalaryGrade");
    r.SalaryStep = text("SalaryStep");
    r.SalaryGradePrev = text("SalaryGradePrev");
    r.SalaryStepPrev = text("SalaryStepPrev");
    return r;
}

bool isCount(const QString& text)
{
    // An empty box passes, as do one to nine digits after trimming, so " 7 " passes and "12a" and
    // "-3" fail. Nine digits always fit the toLongLong conversion in countValue.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    return text.trimmed().isEmpty() || digits.match(text.trimmed()).hasMatch();
}

// A count as the database keeps it: a whole number, or NULL for an empty box.
SqlValue countValue(const QString& text)
{
    // For example, " 12 " becomes the number 12, and "" or "  " becomes NULL.
    return text.trimmed().isEmpty() ? SqlValue::null() : SqlValue::number(text.trimmed().toLongLong());
}

} // namespace

std::optional<PositionRecord> LoadByCode(const QString& code)
{
    return recordOf(PayrollConnection().run(Statement(QStringLiteral("sp_GetPositionDetails")).text(code)));
}

std::optional<PositionRecord> LoadByItem(const QString& item)
{
    return recordOf(PayrollConnection().run(Statement(QStringLiteral("sp_GetPositionDetails_ByItem")).text(item)));
}

Recordset Employees(const QString& code)
{
    return PayrollConnection().run(Statement(QStringLiteral("sp_Position_Item_Employees")).text(code));
}

Recordset EmployeesByItem(const QString& item)
{
    return PayrollConnection().run(Statement(QStringLiteral("sp_Position_Item_Employees_ByItem")).text(item));
}

QString NextCode()
{
    // Gives an empty text when the procedure returns no row.
    const Recordset rs = PayrollConnection().run(Statement(QStringLiteral("PositionNextCode")));
    return rs.isEmpty() ? QString() : rs.text(0, 0);
}

QString CheckBeforeSave(const PositionRecord& r)
{
    // A mend: the window always saved without a title. A position without one shows blank in
    // every list, report and employee file that describes it, and cannot be picked by its
    // title, so it is refused here.
    if (r.Description.trimmed().isEmpty())
        return QStringLiteral("Please enter the position's description.");
    // Both the current and the previous slot counts must pass.
    if (!isCount(r.ItemCount) || !isCount(r.ItemPrevCount))
        return QStringLiteral("The number of slots must be a whole number.");
    return {};
}

namespace {

void addRecord(Statement& s, const PositionRecord& r)
{
    // Ten values in a fixed order, without the code. Save puts the code in front for an existing
    // position, and may append the loaded record in the same order.
    s.text(r.Description)
        .text(r.Active ? QStringLiteral("1") : QStringLiteral("0"))
        .text(r.Item)
        .value(countValue(r.ItemCount))
        .text(r.ItemPrev)
        .value(countValue(r.ItemPrevCount))
        .text(r.SalaryGrade)
        .text(r.SalaryStep)
        .text(r.SalaryGradePrev)
        .text(r.SalaryStepPrev);
}

bool sameCode(const PositionRecord& r, const std::optional<PositionRecord>& loaded)
{
    // True only when something was loaded and it carries the code being saved.
    return loaded && loaded->Code == r.Code;
}

} // namespace

QString Save(const PositionRecord& r, bool isNew, const std::optional<PositionRecord>& loaded)
{
    // A new position sends no code and reads the handed-out code from the Code column of the
    // result. An existing one sends its code and the record, then the loaded record only when it
    // has the same code. Otherwise just eleven values are sent.
    Statement s(isNew ? QStringLiteral("PositionSaveNew") : QStringLiteral("sp_SaveBuildPosition"));
    if (!isNew)
        s.text(r.Code);
    addRecord(s, r);
    if (!isNew && sameCode(r, loaded))
        addRecord(s, *loaded);
    const Recordset rs = PayrollConnection().run(s);
    if (isNew)
        return rs.text(0, QStringLiteral("Code"));
    // No affected row means nothing was written, signalled by the empty text.
    return rs.affectedRows() == 0 ? QString() : r.Code;
}

QString NotSaved(const PositionRecord& r, const std::optional<PositionRecord>& loaded)
{
    // The message depends on whether a same-code record had been loaded. With one loaded, the
    // refusal is put down to a change since loading. Without one, the code was already on file.
    if (sameCode(r, loaded))
        return QStringLiteral("Nothing was saved: another user changed position %1 after it was loaded here, or removed it, "
                              "and saving would overwrite that.\n\nLoad the position again to see it as it is now, then "
                              "make your changes again.")
            .arg(r.Code);
    return QStringLiteral("Nothing was saved: position %1 is already on file.\n\nLoad it (Enter in the Code box) to change it.")
        .arg(r.Code);
}

} // namespace clsBuildPosition
