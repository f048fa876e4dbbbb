// Positions and step increments: the position records and their code list's codes, the
// position levels and item counts, the plantilla items with their occupants, the notices of
// step increment and the appointments.

#include "../Database.h"
#include "../DatabaseError.h"
#include "../ProcedureCatalogue.h"
#include "../Transaction.h"
#include "ProcedureAreas.h"
#include "ProcedureSql.h"
#include "VersionedRows.h"

namespace {

using S = QString;

QVariantMap boundValues(Database& db, const Statement& s, const QStringList& names)
{
    if (s.values().size() != names.size())
        throw DatabaseError(s.procedure(), QStringLiteral("expects %1 values, was given %2").arg(names.size()).arg(s.values().size()));
    QVariantMap out;
    for (int i = 0; i < names.size(); ++i)
        out.insert(names.at(i), db.bindable(s.values().at(i)));
    return out;
}

// The highest position code on file that is a whole number; other codes (carried over from
// the plain code list) are left out, as are numbers too long to be one.
qint64 highestNumericCode(Database& db, const QString& source)
{
    const Recordset rs = db.query(source, S("SELECT Code FROM tbcPosition"));
    qint64 highest = 0;
    for (int r = 0; r < rs.rowCount(); ++r) {
        const QString code = rs.text(r, 0).trimmed();
        bool ok = !code.isEmpty() && code.size() <= 18;
        for (const QChar c : code)
            ok = ok && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (ok)
            highest = qMax(highest, code.toLongLong());
    }
    return highest;
}

const QString positionSeries = QStringLiteral("POSITION");

// Hands out the next position code inside the caller's transaction. The series row is
// written first, so its lock is held until the caller commits: a second user adding a
// position waits, then reads the codes the first one stored.
QString allocatePositionCode(Database& db, const QString& source)
{
    const QVariantMap key{{S("SeriesCode"), positionSeries}};
    db.query(source, S("INSERT INTO tbcNumberSeries (SeriesCode, LastNumber) VALUES (:SeriesCode, 0) "
                       "ON CONFLICT (SeriesCode) DO UPDATE SET LastNumber = tbcNumberSeries.LastNumber"),
             key);
    const qint64 last = db.query(source, S("SELECT LastNumber FROM tbcNumberSeries WHERE SeriesCode = :SeriesCode"), key).number(0, 0);
    const qint64 next = qMax(last, highestNumericCode(db, source)) + 1;
    db.query(source, S("UPDATE tbcNumberSeries SET LastNumber = :LastNumber WHERE SeriesCode = :SeriesCode"),
             {{S("SeriesCode"), positionSeries}, {S("LastNumber"), next}});
    return QString::number(next);
}

Recordset codeResult(const QString& source, const QString& code)
{
    Recordset out(source, {S("Code")}, {ColumnKind::Text});
    out.appendRow({code});
    out.setAffectedRows(1);
    return out;
}

// The code a new position would get now: shown by the windows before a save, which hands
// out the real one.
Recordset nextPositionCode(Database& db, const Statement& s)
{
    const QVariantMap key{{S("SeriesCode"), positionSeries}};
    const Recordset series = db.query(s.procedure(), S("SELECT LastNumber FROM tbcNumberSeries WHERE SeriesCode = :SeriesCode"), key);
    const qint64 last = series.isEmpty() ? 0 : series.number(0, 0);
    Recordset out(s.procedure(), {S("NewCode")}, {ColumnKind::Number});
    out.appendRow({qMax(last, highestNumericCode(db, s.procedure())) + 1});
    return out;
}

const QStringList positionColumns = {S("Description"), S("Status"), S("Item"), S("ItemCount"), S("ItemPrev"),
                                     S("ItemPrevCount"), S("SalaryGrade"), S("SalaryStep"), S("SalaryGradePrev"),
                                     S("SalaryStepPrev")};

// A new position: the record's ten values after its code; the code is handed out in the
// same transaction as the insert. Returns the code.
Recordset saveNewPosition(Database& db, const Statement& s)
{
    QVariantMap values = boundValues(db, s, positionColumns);
    Transaction tx(db);
    const QString code = allocatePositionCode(db, s.procedure());
    values.insert(S("Code"), code);
    db.query(s.procedure(), ProcedureSql::upsert(S("tbcPosition"), {S("Code")}, positionColumns), values);
    tx.commit();
    return codeResult(s.procedure(), code);
}

// A position's record under the code given. With the record as it was loaded (ten more
// values) it is written only while the position still holds exactly that; without, only a
// position not yet on file is written. Otherwise nothing is written and the result's count of
// rows written is 0.
Recordset savePosition(Database& db, const Statement& s)
{
    const bool loaded = s.values().size() == 1 + 2 * positionColumns.size();
    QStringList names = QStringList{S("Code")} + positionColumns;
    QStringList guard;
    if (loaded)
        for (const QString& c : positionColumns) {
            names << S("Loaded") + c;
            if (c == QLatin1String("Status"))
                guard << S("(TRIM(Status) = '1') = (:LoadedStatus = '1')");
            else if (c.endsWith(QLatin1String("Count")))
                guard << c + S(" IS NOT DISTINCT FROM :Loaded") + c;
            else
                guard << c + S(" = :Loaded") + c;
        }
    const QVariantMap v = boundValues(db, s, names);
    QStringList sets;
    QStringList marks;
    for (const QString& c : positionColumns) {
        sets << c + S(" = :") + c;
        marks << S(":") + c;
    }
    // A code on file in any letter case is a conflict too (the unique index on its capitals).
    if (!loaded)
        return db.query(s.procedure(),
                        S("INSERT INTO tbcPosition (Code, %1) VALUES (:Code, %2) ON CONFLICT DO NOTHING")
                            .arg(positionColumns.join(S(", ")), marks.join(S(", "))),
                        v);
    return db.query(s.procedure(),
                    S("UPDATE tbcPosition SET %1 WHERE Code = :Code AND %2").arg(sets.join(S(", ")), guard.join(S(" AND "))), v);
}

const QStringList itemSaveNames = {S("p_Code"), S("p_Description"), S("p_Status"), S("p_Item"), S("p_Slots"),
                                   S("p_ItemPrev"), S("p_SlotsPrev"), S("p_SalaryGrade"), S("p_SalaryStep"),
                                   S("p_SalaryGradePrev"), S("p_SalaryStepPrev"), S("p_ItemType"), S("p_DupCount"),
                                   S("p_ItemNew"), S("p_SlotsNew"), S("p_ItemTypeNew"), S("p_DupCountNew"),
                                   S("p_RowVersion")};

// A plantilla item, new or edited, with its position. An edited item keeps the position
// code it has; a new one (or one without a position) gets a new position, its code handed
// out in the same transaction. The first value, the code the caller offers, is not used; the
// last is the version the edited item was loaded at, or NULL for a new item. An edited item
// changed or removed since, or a new item whose key is already on file, is not written and
// no row comes back. Returns the item's position code.
Recordset saveItem(Database& db, const Statement& s)
{
    const QString source = s.procedure();
    const QVariantMap v = boundValues(db, s, itemSaveNames);
    const bool edited = s.values().last().kind() != SqlValue::Kind::Null;
    Transaction tx(db);
    const QString oldKey = S("Item = :p_Item AND Page = :p_Slots AND ItemType = :p_ItemType AND DupCount = :p_DupCount");
    // On PostgreSQL the position's row is taken before the item's: retitling a position writes
    // the title its items keep (migration 2994), so a save holding its item while it waited for
    // the position would wait in a circle with another clerk's save of an item of that position.
    // (SQLite: the transaction holds the one write lock.)
    if (edited && db.backend() == Backend::PostgreSQL)
        db.query(source,
                 S("SELECT Code FROM tbcPosition WHERE Code = (SELECT PositionCode FROM tbpPlantillaItem WHERE ") + oldKey
                     + S(") FOR NO KEY UPDATE"),
                 v);
    // The edited item's version moves first: its row stays locked until the commit.
    if (edited && db.query(source, VersionedRows::claim(S("tbpPlantillaItem"), oldKey, S("p_RowVersion")), v).affectedRows() == 0)
        return Recordset(source, {S("Code")}, {ColumnKind::Text});
    const Recordset existing = db.query(source, S("SELECT PositionCode FROM tbpPlantillaItem WHERE ") + oldKey, v);
    if (!edited && !existing.isEmpty())
        return Recordset(source, {S("Code")}, {ColumnKind::Text});
    QString code = existing.isEmpty() ? QString() : existing.text(0, 0).trimmed();
    if (code.isEmpty() || db.query(source, S("SELECT Code FROM tbcPosition WHERE Code = :Code"), {{S("Code"), code}}).isEmpty()) {
        if (code.isEmpty())
            code = allocatePositionCode(db, source);
        db.query(source, S("INSERT INTO tbcPosition (Code, Description, Status) VALUES (:Code, :Description, '1')"),
                 {{S("Code"), code}, {S("Description"), v.value(S("p_Description"))}});
    }
    QVariantMap w = v;
    w.insert(S("Code"), code);
    db.query(source, S("UPDATE tbcPosition SET Description = :p_Description, Item = :p_ItemNew, ItemPrev = :p_ItemPrev, "
                       "SalaryGrade = :p_SalaryGrade, SalaryStep = :p_SalaryStep, SalaryGradePrev = :p_SalaryGradePrev, "
                       "SalaryStepPrev = :p_SalaryStepPrev WHERE Code = :Code"),
             w);
    // A new item another user adds at the same moment is not written twice: the second insert
    // writes nothing, and the position made for it goes with the rollback.
    if (existing.isEmpty()) {
        if (db.query(source, S("INSERT INTO tbpPlantillaItem (Item, Page, ItemType, DupCount, PositionCode, SalaryGrade, "
                               "SalaryStep, ItemPrev, PagePrev, SalaryGradePrev, SalaryStepPrev) VALUES (:p_ItemNew, "
                               ":p_SlotsNew, :p_ItemTypeNew, :p_DupCountNew, :Code, :p_SalaryGrade, :p_SalaryStep, :p_ItemPrev, "
                               ":p_SlotsPrev, :p_SalaryGradePrev, :p_SalaryStepPrev) ON CONFLICT DO NOTHING"),
                     w)
                .affectedRows()
            == 0)
            return Recordset(source, {S("Code")}, {ColumnKind::Text});
    } else
        db.query(source,
                 VersionedRows::update(S("tbpPlantillaItem"),
                                       S("Item = :p_ItemNew, Page = :p_SlotsNew, ItemType = :p_ItemTypeNew, "
                                         "DupCount = :p_DupCountNew, PositionCode = :Code, SalaryGrade = :p_SalaryGrade, "
                                         "SalaryStep = :p_SalaryStep, ItemPrev = :p_ItemPrev, PagePrev = :p_SlotsPrev, "
                                         "SalaryGradePrev = :p_SalaryGradePrev, SalaryStepPrev = :p_SalaryStepPrev"),
                                       oldKey),
                 w);
    tx.commit();
    return codeResult(source, code);
}

// "JUAN D. DELA CRUZ" followed by the employee number in exactly the last ten characters,
// so that a list row carries the number behind the name.
const QString nameWithNumber = QStringLiteral(
    "COALESCE(m.Firstname || ' ' || SUBSTR(m.Middlename, 1, 1) || '. ' || m.Lastname, '') || ' ' || "
    "CASE WHEN LENGTH(s.Empnum) < 10 THEN SUBSTR('          ', 1, 10 - LENGTH(s.Empnum)) ELSE '' END || s.Empnum");

const QString noticeList = QStringLiteral(
    "SELECT s.Effectivity AS \"Effectivity Date\", %1 AS \"Employee Name\", s.Department AS \"Department\", "
    "s.Designation AS \"Designation\" FROM tbpStepIncrement s LEFT JOIN tbpMaster m ON m.Empnum = s.Empnum ")
    .arg(nameWithNumber);
const QString noticeOrder = QStringLiteral(" ORDER BY m.Lastname, m.Firstname, s.Empnum, s.Effectivity");

// The notices of one effectivity date; with no date, every notice. A second value, the
// selected company's code, keeps the notices of that company's employees.
Recordset listNotices(Database& db, const Statement& s)
{
    const bool ofCompany = s.values().size() == 2;
    QVariantMap v = boundValues(db, s, ofCompany ? QStringList{S("Effectivity"), S("CompanyCode")} : QStringList{S("Effectivity")});
    const ResultShape shape{{}, {{S("EFFECTIVITY DATE"), ColumnKind::Date}}};
    QStringList conditions;
    if (s.values().at(0).kind() == SqlValue::Kind::Null || !v.value(S("Effectivity")).isValid())
        v.remove(S("Effectivity"));
    else
        conditions << S("s.Effectivity = :Effectivity");
    if (ofCompany)
        conditions << S("m.CompanyCode = :CompanyCode");
    const QString where = conditions.isEmpty() ? QString() : S("WHERE ") + conditions.join(S(" AND "));
    return db.query(s.procedure(), noticeList + where + noticeOrder, v, shape);
}

const QString employeeName = QStringLiteral(
    "m.Lastname || ', ' || m.Firstname || CASE WHEN m.Middlename = '' THEN '' ELSE ' ' || m.Middlename END");

// Current holders of a position or item, in the columns of the position build file's grid.
QString holders(const QString& condition)
{
    return S("SELECT m.Empnum AS \"Emp. No.\", m.Item AS \"Item #\", %1 AS \"Employee Name\", "
             "m.SalaryGrade || '-' || m.SalGradeStep AS \"Grade-Step\", m.DateEmployed AS \"Date Employed\" "
             "FROM tbpMaster m WHERE m.DateResigned IS NULL AND %2 ORDER BY m.Lastname, m.Firstname, m.Empnum")
        .arg(employeeName, condition);
}

const QString positionDetails = QStringLiteral(
    "SELECT Code, Description, Status, Item, ItemCount, ItemPrev, ItemPrevCount, SalaryGrade, SalaryStep, "
    "SalaryGradePrev, SalaryStepPrev FROM tbcPosition ");
// Codes that are whole numbers sort as numbers.
const QString positionOrder = QStringLiteral(" ORDER BY LENGTH(Code), Code");

const QString itemKey = QStringLiteral("i.Item = :Item AND i.Page = :Page AND i.ItemType = :ItemType AND i.DupCount = :DupCount");
const QStringList itemKeyNames = {S("Item"), S("Page"), S("ItemType"), S("DupCount")};

// The employee's one appointment replaced as a whole, in one statement under the table's key,
// and only for an employee on file (no row is written for an unknown number, and the result's
// count of rows written says so). Values: the employee, department, position, effectivity
// date and salary; then, for an appointment read from the file, the four as they were read.
// Without them the appointment is a new one, written only while the employee has none; with
// them, only while the one on file is still as read: another user's save or removal meanwhile
// is refused, not overwritten. The employee's row is taken first (on PostgreSQL locked; on
// SQLite the transaction holds the write lock), so two saves take turns and the second
// compares with what the first wrote.
const QStringList appointmentSaveNames = {S("Empnum"), S("DepartmentCode"), S("PositionCode"), S("EffectivityDate"), S("Salary")};

Recordset saveAppointment(Database& db, const Statement& s)
{
    const QStringList columns = appointmentSaveNames.mid(1);
    const auto& values = s.values();
    const bool replacing = values.size() == 9;
    Statement saved(s.procedure());
    for (qsizetype i = 0; i < qMin<qsizetype>(values.size(), 5); ++i)
        saved.value(values[i]);
    const QVariantMap v = boundValues(db, replacing ? saved : s, QStringList{S("Empnum")} + columns);
    Recordset out(s.procedure(), {}, {});
    Transaction tx(db);
    static const QString employee = S("SELECT Empnum FROM tbpMaster WHERE Empnum = :Empnum");
    if (db.query(s.procedure(), db.backend() == Backend::PostgreSQL ? employee + S(" FOR NO KEY UPDATE") : employee, v)
            .isEmpty())
        return out;
    const Recordset onFile = db.query(
        s.procedure(), S("SELECT DepartmentCode, PositionCode, EffectivityDate, Salary FROM tbpAppointment WHERE Empnum = :Empnum"),
        {{S("Empnum"), v.value(S("Empnum"))}});
    const QString empnum = values[0].asText();
    if (!replacing && !onFile.isEmpty())
        throw DatabaseError::refusal(
            S("Nothing was saved: employee %1 has an appointment on file, which another user saved after it was read "
              "here.\n\nPick the employee again to see it, then make your changes.")
                .arg(empnum));
    if (replacing
        && (onFile.isEmpty() || onFile.text(0, 0) != values[5].asText() || onFile.text(0, 1) != values[6].asText()
            || onFile.date(0, 2) != values[7].asDate()
            || onFile.amount(0, 3) != ProcedureSql::amountOf(values[8], s.procedure(), S("Salary"))))
        throw DatabaseError::refusal(
            S("The appointment was not saved: another user changed or removed the appointment of employee %1 after it "
              "was read here, and saving would overwrite it.\n\nPick the employee again to see it as it is now, then "
              "make your changes again.")
                .arg(empnum));
    db.query(s.procedure(), ProcedureSql::upsert(S("tbpAppointment"), {S("Empnum")}, columns), v);
    tx.commit();
    out.setAffectedRows(1);
    return out;
}

// A notice is one per employee and effectivity date. The two leading values are kept for the
// statement's form and not stored; the last is the version of the notice as it was loaded,
// or NULL for a notice not on file when it was opened. A loaded notice is written only while
// it is still at that version, a new one only while no notice has its employee and date:
// otherwise nothing is written (no row comes back). Returns the notice's version now.
const QStringList noticeColumns = {S("CurrentDate"), S("Department"), S("Designation"), S("MeritSteps"), S("ServiceSteps"),
                                   S("MeritAmount"), S("ServiceAmount"), S("Director"), S("SalaryGrade"), S("SalaryStep"),
                                   S("SalaryGrade_New"), S("SalaryStep_New"), S("CurrentRate"), S("NewRate"),
                                   S("Employment"), S("NatureCode"), S("PreparedBy")};

const QStringList noticeSaveNames = {
    S("Reserved1"), S("Reserved2"), S("Empnum"), S("CurrentDate"), S("Effectivity"), S("Department"), S("Designation"),
    S("MeritSteps"), S("ServiceSteps"), S("MeritAmount"), S("ServiceAmount"), S("Director"), S("SalaryGrade"),
    S("SalaryStep"), S("SalaryGrade_New"), S("SalaryStep_New"), S("CurrentRate"), S("NewRate"), S("Employment"),
    S("NatureCode"), S("PreparedBy"), S("LoadedVersion")};

Recordset saveNotice(Database& db, const Statement& s)
{
    const QVariantMap v = boundValues(db, s, noticeSaveNames);
    const bool onFile = s.values().last().kind() != SqlValue::Kind::Null;
    QStringList sets;
    QStringList marks;
    for (const QString& c : noticeColumns) {
        sets << c + S(" = :") + c;
        marks << S(":") + c;
    }
    const Recordset written =
        onFile ? db.query(s.procedure(),
                          VersionedRows::claim(S("tbpStepIncrement"), S("Empnum = :Empnum AND Effectivity = :Effectivity"),
                                               S("LoadedVersion"), sets.join(S(", "))),
                          v)
               : db.query(s.procedure(),
                          S("INSERT INTO tbpStepIncrement (Empnum, Effectivity, %1) VALUES (:Empnum, :Effectivity, %2) "
                            "ON CONFLICT (Empnum, Effectivity) DO NOTHING")
                              .arg(noticeColumns.join(S(", ")), marks.join(S(", "))),
                          v);
    Recordset out(s.procedure(), {S("RowVersion")}, {ColumnKind::Number});
    if (written.affectedRows() == 0)
        return out;
    out.appendRow({onFile ? v.value(S("LoadedVersion")).toLongLong() + 1 : 0});
    out.setAffectedRows(1);
    return out;
}

// The occupant and pay data of the item named by its number, page and former type and PT #,
// written only while the item is at the version it was loaded at (the last value): another
// user's change since (a second occupant above all) writes nothing, and no row comes back.
// The occupant leaves any other item and takes this one in the employee master; the holder it
// replaces no longer holds it there; the employee's grade and step change only when given
// (NULL keeps them). Every employee row written moves its version. Returns the item's version.
// A 17th value, when given, is the holder the clerk was shown and agreed to replace ('' for a
// vacant item): an item held by anybody else by then writes nothing either.
const QStringList occupantSaveNames = {S("Empnum"), S("Item"), S("Page"), S("SalaryGrade"), S("SalaryStep"),
                                       S("EmpSalaryGrade"), S("EmpSalaryStep"), S("ItemTypeOld"), S("DupCountOld"),
                                       S("ItemType"), S("DupCount"), S("PrintPage"), S("DepartmentCode"),
                                       S("EffectivityDate"), S("NatureCode"), S("LoadedVersion")};

Recordset saveOccupant(Database& db, const Statement& s)
{
    const QString source = s.procedure();
    QStringList names = occupantSaveNames;
    const bool holderGiven = s.values().size() == names.size() + 1;
    if (holderGiven)
        names << S("Holder");
    const QVariantMap v = boundValues(db, s, names);
    const QString empnum = v.value(S("Empnum")).toString();
    const QString entered = S("Item = :Item AND Page = :Page AND ItemType = :ItemTypeOld AND DupCount = :DupCountOld");
    Recordset out(source, {S("RowVersion")}, {ColumnKind::Number});
    Transaction tx(db);
    // The item's row first, then the employee's: a second save of the item, or of the same
    // employee to another item, waits here and then reads what this one wrote. (The occupant's
    // 201 file was found before, held only against its deletion, which takes no turn here.)
    if (db.query(source, VersionedRows::claim(S("tbpPlantillaItem"), entered, S("LoadedVersion")), v).affectedRows() == 0)
        return out;
    // The employee's whole part is written at once (it needs nothing read here), so the row
    // moves on once.
    if (!empnum.isEmpty())
        db.query(source,
                 VersionedRows::update(S("tbpMaster"),
                                       S("SalaryGrade = COALESCE(:EmpSalaryGrade, SalaryGrade), "
                                         "SalGradeStep = COALESCE(:EmpSalaryStep, SalGradeStep), Item = :Item, Page = :Page"),
                                       S("Empnum = :Empnum")),
                 v);
    const QString holder = db.query(source, S("SELECT Occupant FROM tbpPlantillaItem WHERE ") + entered, v).text(0, 0);
    if (holderGiven && holder != v.value(S("Holder")).toString())
        return out;   // leaving unsaved undoes the version claimed
    if (!holder.isEmpty() && holder != empnum)
        db.query(source,
                 VersionedRows::update(S("tbpMaster"), S("Item = '', Page = ''"),
                                       S("Empnum = :Holder AND Item = :Item AND Page = :Page")),
                 {{S("Holder"), holder}, {S("Item"), v.value(S("Item"))}, {S("Page"), v.value(S("Page"))}});
    if (!empnum.isEmpty())
        db.query(source,
                 VersionedRows::update(S("tbpPlantillaItem"), S("Occupant = ''"),
                                       S("Occupant = :Empnum AND NOT (") + entered + S(")")),
                 v);
    db.query(source,
             VersionedRows::update(S("tbpPlantillaItem"),
                                   S("Occupant = :Empnum, SalaryGrade = :SalaryGrade, SalaryStep = :SalaryStep, "
                                     "ItemType = :ItemType, DupCount = :DupCount, PrintPage = :PrintPage, "
                                     "DepartmentCode = :DepartmentCode, EffectivityDate = :EffectivityDate, "
                                     "NatureCode = :NatureCode"),
                                   entered),
             v);
    // The item was claimed and then written: the window goes on from the version it left.
    const qint64 version =
        db.query(source, S("SELECT RowVersion FROM tbpPlantillaItem WHERE Item = :Item AND Page = :Page AND "
                           "ItemType = :ItemType AND DupCount = :DupCount"),
                 v)
            .number(0, 0);
    tx.commit();
    out.appendRow({version});
    out.setAffectedRows(1);
    return out;
}

} // namespace

void registerPositionProcedures(ProcedureCatalogue& c)
{
    using ProcedureSql::describe;

    // ---- the position build file ----
    c.add({S("sp_GetPositionDetails"), {S("Code")}, {positionDetails + S("WHERE UPPER(Code) = UPPER(:Code)")}});
    c.add({S("sp_GetPositionDetails_ByItem"), {S("Item")}, {positionDetails + S("WHERE Item = :Item") + positionOrder + S(" LIMIT 1")}});
    c.add({S("sp_Position_Item_Employees"), {S("Code")},
           {holders(S("UPPER(m.PositionCode) = UPPER(:Code) AND :Code <> ''"))}});
    c.add({S("sp_Position_Item_Employees_ByItem"), {S("Item")}, {holders(S("m.Item = :Item AND :Item <> ''"))}});
    c.add(S("PositionNextCode"), nextPositionCode);
    c.add(S("sp_SaveBuildPosition"), savePosition, ProcedureValues::plain());
    c.add(S("PositionSaveNew"), saveNewPosition, ProcedureValues::plain());

    // ---- levels and item counts ----
    c.add({S("sp_GetPositionLevel"), {},
           {S("SELECT Code AS \"CODE\", Description AS \"POSITION NAME\", PositionLevel AS \"LEVEL\" FROM tbcPosition") + positionOrder}});
    // A level or number of items is written only while the position still holds the value
    // the grid loaded (the third value): a row changed or removed since writes nothing.
    c.add({S("sp_SavePositionLevel"), {S("Code"), S("PositionLevel"), S("LoadedLevel")},
           {S("UPDATE tbcPosition SET PositionLevel = :PositionLevel WHERE Code = :Code AND PositionLevel = :LoadedLevel")},
           {},
           ProcedureValues::plain()});
    // EMPLOYED: the position's holders not resigned; VACANT: the items left, never below 0.
    const QString employed = S("(SELECT COUNT(*) FROM tbpMaster m WHERE UPPER(m.PositionCode) = UPPER(p.Code) AND m.DateResigned IS NULL)");
    c.add({S("sp_GetPositionSlot"), {},
           {S("SELECT p.Code AS \"CODE\", p.Description AS \"POSITION NAME\", p.ItemCount AS \"ITEM\", %1 AS \"EMPLOYED\", "
              "CASE WHEN COALESCE(p.ItemCount, 0) > %1 THEN COALESCE(p.ItemCount, 0) - %1 ELSE 0 END AS \"VACANT\" "
              "FROM tbcPosition p ORDER BY LENGTH(p.Code), p.Code")
                .arg(employed)},
           {{}, {{S("EMPLOYED"), ColumnKind::Number}, {S("VACANT"), ColumnKind::Number}}}});
    c.add({S("sp_SavePositionSlot"), {S("Code"), S("ItemCount"), S("LoadedCount")},
           {S("UPDATE tbcPosition SET ItemCount = :ItemCount WHERE Code = :Code AND ItemCount IS NOT DISTINCT FROM :LoadedCount")},
           {},
           ProcedureValues::plain()});

    // ---- plantilla items ----
    c.add({S("sp_Position_EmployeesList"), {},
           {S("SELECT i.Item AS \"Item\", i.Page AS \"Page\", i.ItemType AS \"Type\", i.DupCount AS \"PT #\", "
              "COALESCE(p.Description, '') AS \"Position Title\", i.DepartmentCode AS \"Dept.\", i.ItemPrev AS \"ItemPrev\", "
              "i.PagePrev AS \"PagePrev\", i.SalaryGradePrev AS \"SalaryGradePrev\", i.SalaryStepPrev AS \"SalaryStepPrev\", "
              "COALESCE(%1, '') AS \"Employee\" "
              "FROM tbpPlantillaItem i LEFT JOIN tbcPosition p ON p.Code = i.PositionCode "
              "LEFT JOIN tbpMaster m ON m.Empnum = i.Occupant AND i.Occupant <> '' "
              "ORDER BY LENGTH(i.Item), i.Item, LENGTH(i.Page), i.Page, i.ItemType, i.DupCount")
                .arg(employeeName)}});
    c.add({S("sp_Position_Get_EmployeeByItemPage"), itemKeyNames,
           {S("SELECT m.Empnum AS \"Empnum\", %1 AS \"EmpName\", %2 AS \"Position\", %3 AS \"Department\", "
              "m.SalaryGrade AS \"SalaryGrade\", m.SalGradeStep AS \"SalaryStep\", i.EffectivityDate AS \"EffectivityDate\", "
              "i.NatureCode AS \"Nature\" FROM tbpPlantillaItem i JOIN tbpMaster m ON m.Empnum = i.Occupant WHERE ")
                    .arg(employeeName, describe(CodeList::objPosition, S("m.PositionCode")),
                         describe(CodeList::objdepartment, S("m.DepartmentCode")))
                + itemKey}});
    c.add({S("sp_Position_Get_PositionSalaryGrade"), itemKeyNames,
           {S("SELECT i.SalaryGrade AS \"Grade\", i.SalaryStep AS \"Step\", i.ItemType AS \"ItemType\", i.DupCount AS \"DupCount\", "
              "i.PrintPage AS \"PrintPage\", i.DepartmentCode AS \"DepartmentCode\", i.RowVersion AS \"RowVersion\" "
              "FROM tbpPlantillaItem i WHERE ")
            + itemKey}});
    // The occupant may be none ('' vacates the item); one named is an employee with a 201 file.
    c.add(S("sp_Position_Save_EmployeeByItemPage"), saveOccupant,
          ProcedureValues::ofColumns(occupantSaveNames).ownedByEmployeeOrNone(0, S("plantilla item")));
    c.add(S("sp_SaveBuildPosition_Individual"), saveItem, ProcedureValues::plain());
    c.add({S("sp_Position_Item_Delete"), itemKeyNames,
           {S("DELETE FROM tbpPlantillaItem WHERE Item = :Item AND Page = :Page AND ItemType = :ItemType AND DupCount = :DupCount")}});

    // ---- notices of step increment ----
    // The signatory: the employee holding item 1 while active.
    c.add({S("PersonnelNoticeSignatory"), {},
           {S("SELECT Lastname, Firstname, MI FROM tbpMaster WHERE Item = '1' AND EmployeeStatusCode = '1' ORDER BY Empnum LIMIT 1")}});
    c.add(S("PERSONNEL_ServiceRecords_StepIncrements_Save"), saveNotice,
          ProcedureValues::ofColumns(noticeSaveNames).ownedByEmployee(2, S("notice of step increment")));
    c.add({S("PERSONNEL_ServiceRecords_StepIncrements_Employee_Get"), {S("Effectivity"), S("Empnum")},
           {S("SELECT s.CurrentDate, %1 AS \"Employee Name\", s.Department, s.Designation, s.Effectivity, s.CurrentRate, "
              "s.MeritSteps, s.MeritAmount, s.ServiceSteps, s.ServiceAmount, s.Director, s.Employment, s.SalaryGrade, "
              "s.SalaryStep, s.SalaryGrade_New, s.SalaryStep_New, s.NewRate, s.NatureCode, m.DateEmployed, s.Empnum, s.RowVersion "
              "FROM tbpStepIncrement s LEFT JOIN tbpMaster m ON m.Empnum = s.Empnum "
              "WHERE s.Effectivity = :Effectivity AND s.Empnum = :Empnum")
                .arg(nameWithNumber)}});
    c.add(S("PERSONNEL_ServiceRecords_StepIncrements_List"), listNotices);
    c.add({S("PERSONNEL_ServiceRecords_StepIncrements_Delete"), {S("Effectivity"), S("Empnum")},
           {S("DELETE FROM tbpStepIncrement WHERE Effectivity = :Effectivity AND Empnum = :Empnum")}});

    // ---- appointments ----
    c.add({S("sp_RepAppointment"), {S("Empnum")},
           {S("SELECT a.DepartmentCode, %1 AS \"DepartmentDesc\", a.PositionCode, %2 AS \"PositionDesc\", a.Salary, "
              "a.EffectivityDate FROM tbpAppointment a WHERE a.Empnum = :Empnum")
                .arg(describe(CodeList::objdepartment, S("a.DepartmentCode")), describe(CodeList::objPosition, S("a.PositionCode")))}});
    c.add(S("AppointmentSave"), saveAppointment,
          ProcedureValues::ofColumns(appointmentSaveNames)
              .date(7, S("EffectivityDate"))
              .amount(8, S("Salary"))
              .ownedByEmployee(0, S("appointment")));
}
