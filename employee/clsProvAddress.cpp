/*
 * Keeps an employee's provincial address between reads and saves. Load fills the three texts from
 * the profile's first row and records that read as loaded_. The setters track unsaved edits
 * through saveEnabled_. Save sends SaveStatement through RunGuardedSave, checked against loaded_,
 * and then makes what was written the new loaded_.
 */
#include "clsProvAddress.h"

#include "clsEmployeeProfile.h"
#include "database/Database.h"
#include "database/Recordset.h"

namespace {
// The list the address is read from, which a save reads again to find it as it was read.
const QString ListProcedure = QStringLiteral("sp_GetEmployeeProvAddress");
} // namespace

void clsProvAddress::Load(clsEmployeeProfile& profile, const std::function<QString(const QString&)>& describeZip)
{
    for (QString& t : texts_)
        t.clear();
    placeName_.clear();
    const Recordset rs = profile.GetProvAddress(Empnum);
    // Recorded before the row check, so an employee with no row leaves loaded_ empty and the next
    // Save sends an adding statement.
    loaded_ = LoadedRow::of(ListProcedure, Empnum, rs, 0);
    if (rs.rowCount() > 0) {
        texts_[Street] = rs.text(0, QStringLiteral("Street"));
        texts_[Barangay] = rs.text(0, QStringLiteral("Barangay"));
        texts_[ZIPCode] = rs.text(0, QStringLiteral("ZIPCode"));
        placeName_ = describeZip(texts_[ZIPCode]);
    }
    saveEnabled_ = false;
}

void clsProvAddress::setText(Field field, const QString& text)
{
    // Writing back the same text leaves Save as it was, so only a real change marks the entry
    // unsaved.
    if (texts_[field] == text)
        return;
    texts_[field] = text;
    saveEnabled_ = true;
}

void clsProvAddress::PickZIPCode(const QString& code, const QString& placeName)
{
    setText(ZIPCode, code);
    placeName_ = placeName;
}

void clsProvAddress::Clear()
{
    // Goes through setText, so Save turns on only if some box held text; clearing an already empty
    // entry leaves it off.
    for (int f = 0; f < FieldCount; ++f)
        setText(Field(f), QString());
    placeName_.clear();
}

Statement clsProvAddress::SaveStatement() const
{
    return Statement(QStringLiteral("sp_SaveEmployeeProvAddress"))
        .text(Empnum)
        .text(texts_[Street])
        .text(texts_[Barangay])
        .text(texts_[ZIPCode]);
}

bool clsProvAddress::Save(Database& db)
{
    if (!HasEmployee())
        return false;
    saveEnabled_ = false;
    const Statement save = SaveStatement();
    try {
        // With nothing read, the save goes as an adding statement; the lambda gives the message
        // used when the guard refuses.
        RunGuardedSave(db, loaded_, {loaded_.isEmpty() ? AddingStatement(save) : save}, nullptr,
                       [] { return OnFileMessage; });
    } catch (...) {
        saveEnabled_ = true;
        throw;
    }
    // The address as written (the list's three texts) is the one a next save replaces.
    loaded_ = LoadedRow{ListProcedure, Empnum, {texts_[Street], texts_[Barangay], texts_[ZIPCode]}, {}};
    return true;
}
