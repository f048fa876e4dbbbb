#pragma once
// The lookup component: the program's 41 named code lists, each a property giving its
// LookupList (objTabulon->objGender().GetItem("M")). It works on the program's one open
// connection; InitConnection only records the connection text it is handed, which never
// carries a password.

#include "LookupList.h"

#include <QString>
#include <QStringList>
#include <memory>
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

    LookupList& objEmployee() { return *lists_[0]; }
    LookupList& objdepartment() { return *lists_[1]; }
    LookupList& objSectionCode() { return *lists_[2]; }
    LookupList& objPosition() { return *lists_[3]; }
    LookupList& objCompany() { return *lists_[4]; }
    LookupList& objRepGroup() { return *lists_[5]; }
    LookupList& objBuildPayroll() { return *lists_[6]; }
    LookupList& objEmployeeStatus() { return *lists_[7]; }
    LookupList& objEmployType() { return *lists_[8]; }
    LookupList& objEmployMode() { return *lists_[9]; }
    LookupList& objPayCycle() { return *lists_[10]; }
    LookupList& objTaxCode() { return *lists_[11]; }
    LookupList& objbank() { return *lists_[12]; }
    LookupList& objSerRemarks() { return *lists_[13]; }
    LookupList& objGender() { return *lists_[14]; }
    LookupList& objCivilStatus() { return *lists_[15]; }
    LookupList& objNationality() { return *lists_[16]; }
    LookupList& objReligion() { return *lists_[17]; }
    LookupList& objBloodType() { return *lists_[18]; }
    LookupList& objIQRating() { return *lists_[19]; }
    LookupList& objRelationship() { return *lists_[20]; }
    LookupList& objZIPCode() { return *lists_[21]; }
    LookupList& objContactType() { return *lists_[22]; }
    LookupList& objLeaveCode() { return *lists_[23]; }
    LookupList& objOTCode() { return *lists_[24]; }
    LookupList& objAllowCode() { return *lists_[25]; }
    LookupList& objAttendCode() { return *lists_[26]; }
    LookupList& objHoliday() { return *lists_[27]; }
    LookupList& objMedType() { return *lists_[28]; }
    LookupList& objTrainingTitle() { return *lists_[29]; }
    LookupList& objTrainingVenue() { return *lists_[30]; }
    LookupList& objTrainingCon() { return *lists_[31]; }
    LookupList& objExamTitle() { return *lists_[32]; }
    LookupList& objExamVenue() { return *lists_[33]; }
    LookupList& objEducCode() { return *lists_[34]; }
    LookupList& objSchool() { return *lists_[35]; }
    LookupList& objCourse() { return *lists_[36]; }
    LookupList& objClubs() { return *lists_[37]; }
    LookupList& objAccomp() { return *lists_[38]; }
    LookupList& objSkill() { return *lists_[39]; }
    LookupList& objOffense() { return *lists_[40]; }

    // Every list, in the order above, and one by its name ("objGender"; letter case aside), or nullptr.
    const std::vector<std::unique_ptr<LookupList>>& lists() const { return lists_; }
    LookupList* list(const QString& listName) const;
    // The names of the lists kept in the shared code table.
    static QStringList codeListNames();

private:
    std::vector<std::unique_ptr<LookupList>> lists_;
    QString connectionText_;
    QList<qint16> options_;
};
