#pragma once
// An employee's provincial address as its window edits it: the three texts, the place name
// of the ZIP code, and whether Save is enabled, which is the window's only mark of unsaved
// changes. No widget here: the window shows what this holds and reports what the user did.

#include "database/Statement.h"
#include "platform/ui/EntryStatement.h"

#include <QString>
#include <functional>

class Database;
class clsEmployeeProfile;

class clsProvAddress {
public:
    enum Field { Street, Barangay, ZIPCode, FieldCount };

    // The employee whose address this is, as the caller set it (kept as text).
    QString Empnum;

    // Reads the employee's address: the boxes get the first row, the place name is the ZIP
    // code's description (describeZip); no row leaves all of it empty. Save is disabled.
    void Load(clsEmployeeProfile& profile, const std::function<QString(const QString&)>& describeZip);

    const QString& text(Field field) const { return texts_[field]; }
    const QString& PlaceName() const { return placeName_; }
    bool SaveEnabled() const { return saveEnabled_; }

    // A box's text changed: Save is enabled when the text is not what it was. The place
    // name stays as it is, also for a typed ZIP code (only a pick from the list looks it up).
    void setText(Field field, const QString& text);
    // A pick from the ZIP code list: the code and its place name.
    void PickZIPCode(const QString& code, const QString& placeName);
    // Empties the entry; Save is enabled when a box held text.
    void Clear();

    // An address is filed under an employee: none is saved for an empty employee number.
    bool HasEmployee() const { return !Empnum.trimmed().isEmpty(); }
    // The save statement: employee number, street, barangay, ZIP code.
    Statement SaveStatement() const;
    // Saves the address. Save is disabled first; a save that fails enables it again (the
    // address is still unsaved) and raises its DatabaseError. False, and nothing sent, when
    // there is no employee number. The address read by Load is written over only while it is
    // on file as it was read (another user's change or removal since refuses the save); with
    // none read, an address only while the employee has none (RowOnFileError, OnFileMessage).
    bool Save(Database& db);
    static inline const QString OnFileMessage = QStringLiteral(
        "Nothing was saved: another user filed a provincial address for this employee after it was read here.\n\n"
        "Close this window and open it again to see that address, then make your changes again.");

private:
    QString texts_[FieldCount];
    QString placeName_;
    bool saveEnabled_ = false;
    LoadedRow loaded_;   // the address as read or last saved; empty: none on file then
};
