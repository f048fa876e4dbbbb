/*
 * Registers seven employee history list windows in the window catalogue, one RegisterListWindow
 * call per form class. Each call passes a braced settings record: the form's name, an Individual
 * key and a Department key, a caption, the empty-list message, two numbers, a pointer style, a
 * header style and two flags. Only the field values differ from one registration to the next.
 * Every registration passes H::Full and false for the first flag.
 */
#include "HistoryWindows.h"

#include "frmAccomp.h"
#include "frmEducation.h"
#include "frmExamination.h"
#include "frmMedicalRecord.h"
#include "frmMembership.h"
#include "frmServiceRecord.h"
#include "frmTraining.h"
#include "platform/ui/ListWindowRegistration.h"

namespace {

using P = EmployeeListFormTable::Pointer;
using H = EmployeeListFormTable::Header;
using EmployeeListMessages::NoEmployeesCapitalText;
using EmployeeListMessages::NoEmployeesText;

} // namespace

void RegisterHistoryWindows()
{
    // Medical record, education and membership share the capitalised empty-list message and the
    // Frames pointer style. Accomplishment differs from education only in its form, its keys and
    // the Labels pointer style.
    RegisterListWindow<frmMedicalRecord>({"frmMedicalRecord", "keyEmployeesMedicalRecordIndividual",
                                          "keyEmployeesMedicalRecordDepartment", "Medical Record Profile",
                                          NoEmployeesCapitalText, 1, 4, P::Frames, H::Full, false, false});
    // Training and the service record are the only registrations that set the last flag.
    RegisterListWindow<frmTraining>({"frmTraining", "keyEmployeesTrainingIndividual", "keyEmployeesTrainingDepartment",
                                     "Employee Training", NoEmployeesText, 1, 4, P::Labels, H::Full, false, true});
    // Examination is the only registration with 3 as its second number. The service record passes
    // 2, and every other form passes 4.
    RegisterListWindow<frmExamination>({"frmExamination", "keyEmployeesExaminationIndividual",
                                        "keyEmployeesExaminationDepartment", "Employee Examination", NoEmployeesText, 1,
                                        3, P::Frames, H::Full, false, false});
    RegisterListWindow<frmEducation>({"frmEducation", "keyEmployeesEducationIndividual",
                                      "keyEmployeesEducationDepartment", "Employee Profile", NoEmployeesCapitalText, 1,
                                      4, P::Frames, H::Full, false, false});
    RegisterListWindow<frmMembership>({"frmMembership", "keyEmployeesMembershipIndividual",
                                       "keyEmployeesMembershipDepartment", "Membership Profile", NoEmployeesCapitalText,
                                       1, 4, P::Frames, H::Full, false, false});
    RegisterListWindow<frmAccomp>({"frmAccomp", "keyEmployeesAccomplishmentIndividual",
                                   "keyEmployeesAccomplishmentDepartment", "Employee Profile", NoEmployeesCapitalText, 1,
                                   4, P::Labels, H::Full, false, false});
    // The service record sits half way down at load; its own activation moves it to a quarter.
    RegisterListWindow<frmServiceRecord>({"frmServiceRecord", "keyEmployeesServiceRecordIndividual",
                                          "keyEmployeesServiceRecordDepartment", "Employee Service Record",
                                          NoEmployeesText, 1, 2, P::Labels, H::Full, false, true});
}
