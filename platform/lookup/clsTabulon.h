#pragma once
// The lookup component: the program's 41 named code lists, each a property giving its
// LookupList (objTabulon->objGender().GetItem("M")). It works on the program's one open
// connection; InitConnection only records the connection text it is handed, which never
// carries a password.

#include "LookupList.h"
#include "database/CodeLists.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>
#include <utility>
#include <vector>

class Database;

class clsTabulon {
public:
    explicit clsTabulon(Database& connection);
    ~clsTabulon();
    clsTabulon(const clsTabulon&) = delete;
    clsTabulon& operator=(const clsTabulon&) = delete;

    // Start-up hands over the connection text, then the options 0, 0, 1; both are kept for show.
    void InitConnection(QString& connectionText);
    void SetOptions(qint16 first, qint16 second, qint16 third);
    const QString& connectionText() const { return connectionText_; }
    QList<qint16> options() const { return options_; }

    LookupList& objEmployee() { return at(CodeList::objEmployee); }
    LookupList& objdepartment() { return at(CodeList::objdepartment); }
    LookupList& objSectionCode() { return at(CodeList::objSectionCode); }
    LookupList& objPosition() { return at(CodeList::objPosition); }
    LookupList& objCompany() { return at(CodeList::objCompany); }
    LookupList& objRepGroup() { return at(CodeList::objRepGroup); }
    LookupList& objBuildPayroll() { return at(CodeList::objBuildPayroll); }
    LookupList& objEmployeeStatus() { return at(CodeList::objEmployeeStatus); }
    LookupList& objEmployType() { return at(CodeList::objEmployType); }
    LookupList& objEmployMode() { return at(CodeList::objEmployMode); }
    LookupList& objPayCycle() { return at(CodeList::objPayCycle); }
    LookupList& objTaxCode() { return at(CodeList::objTaxCode); }
    LookupList& objbank() { return at(CodeList::objbank); }
    LookupList& objSerRemarks() { return at(CodeList::objSerRemarks); }
    LookupList& objGender() { return at(CodeList::objGender); }
    LookupList& objCivilStatus() { return at(CodeList::objCivilStatus); }
    LookupList& objNationality() { return at(CodeList::objNationality); }
    LookupList& objReligion() { return at(CodeList::objReligion); }
    LookupList& objBloodType() { return at(CodeList::objBloodType); }
    LookupList& objIQRating() { return at(CodeList::objIQRating); }
    LookupList& objRelationship() { return at(CodeList::objRelationship); }
    LookupList& objZIPCode() { return at(CodeList::objZIPCode); }
    LookupList& objContactType() { return at(CodeList::objContactType); }
    LookupList& objLeaveCode() { return at(CodeList::objLeaveCode); }
    LookupList& objOTCode() { return at(CodeList::objOTCode); }
    LookupList& objAllowCode() { return at(CodeList::objAllowCode); }
    LookupList& objAttendCode() { return at(CodeList::objAttendCode); }
    LookupList& objHoliday() { return at(CodeList::objHoliday); }
    LookupList& objMedType() { return at(CodeList::objMedType); }
    LookupList& objTrainingTitle() { return at(CodeList::objTrainingTitle); }
    LookupList& objTrainingVenue() { return at(CodeList::objTrainingVenue); }
    LookupList& objTrainingCon() { return at(CodeList::objTrainingCon); }
    LookupList& objExamTitle() { return at(CodeList::objExamTitle); }
    LookupList& objExamVenue() { return at(CodeList::objExamVenue); }
    LookupList& objEducCode() { return at(CodeList::objEducCode); }
    LookupList& objSchool() { return at(CodeList::objSchool); }
    LookupList& objCourse() { return at(CodeList::objCourse); }
    LookupList& objClubs() { return at(CodeList::objClubs); }
    LookupList& objAccomp() { return at(CodeList::objAccomp); }
    LookupList& objSkill() { return at(CodeList::objSkill); }
    LookupList& objOffense() { return at(CodeList::objOffense); }

    // Every list, in the order of CodeList, and one by its name ("objGender"; letter case aside), or nullptr.
    const std::vector<std::unique_ptr<LookupList>>& lists() const { return lists_; }
    LookupList* list(const QString& listName) const;
    // The names of the lists kept in the shared code table.
    static QStringList codeListNames();

    // The descriptions of several codes, each of its own list, as GetItem gives them ("UNKNOWN"
    // for an empty or unknown code), read in one statement instead of one for each code.
    QStringList descriptions(const QVector<std::pair<CodeList, QString>>& codes) const;

private:
    LookupList& at(CodeList list) { return *lists_[std::size_t(list)]; }

    Database& connection_;
    std::vector<std::unique_ptr<LookupList>> lists_;
    QString connectionText_;
    QList<qint16> options_;
};
