#include "clsProvAddress.h"

#include "clsEmployeeProfile.h"
#include "database/Database.h"
#include "database/Recordset.h"

void clsProvAddress::Load(clsEmployeeProfile& profile, const std::function<QString(const QString&)>& describeZip)
{
    for (QString& t : texts_)
        t.clear();
    placeName_.clear();
    const Recordset rs = profile.GetProvAddress(Empnum);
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
    try {
        db.run(SaveStatement());
    } catch (...) {
        saveEnabled_ = true;
        throw;
    }
    return true;
}
