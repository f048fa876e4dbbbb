/*
 * Defines the tables that drive the personal history windows, each built once as a function-local
 * static. The inline lists (medical record, education, membership, accomplishment) keep their
 * entry boxes beside the grid. The popup lists (training, examination, service record) hand a row
 * to a separate entry window; training and examination have entry tables here. Each table names
 * its stored procedures for listing, saving and removing, its visible columns as "(n)" index
 * lists, and its fields by control name. Save and remove parameters follow their names lists, with
 * Empnum first. A popup list fills named properties from the picked row's columns, and the entry
 * window's fields read them back by the same names.
 */
#include "HistoryTables.h"

#include "platform/ui/EntryFields.h"
#include "startup/modPersonnel.h"

namespace HistoryTables {

namespace {

using namespace EntryFields;

// What the inline lists share: the entry frame, and buttons and messages named after the
// list's subject ("Education": cmdAddEducation, "Are you sure you want to remove this
// Education?"); Save waits for the code in box 7.
InlineListTable inlineList(const QString& subject)
{
    InlineListTable t;
    t.entryFrameCaption = QStringLiteral(" Modification Details ");
    // Control names join a fixed prefix to the subject, so "Membership" gives cmdAddMembership,
    // cmdRemoveMembership and cmdSaveMembership. Accomplishment replaces all three.
    t.addButton = {QStringLiteral("cmdAdd") + subject, QStringLiteral("Add")};
    t.removeButton = {QStringLiteral("cmdRemove") + subject, QStringLiteral("Remove")};
    t.saveButton = {QStringLiteral("cmdSave") + subject, QStringLiteral("&Save")};
    t.savedMessage = subject + QStringLiteral(" entry has been successfully saved.");
    t.removeQuestion = QStringLiteral("Are you sure you want to remove this ") + subject + QLatin1Char('?');
    t.removedMessage = subject + QStringLiteral(" has been successfully removed.");
    t.notRemovedMessage = QStringLiteral("The ") + subject + QStringLiteral(" was not found; nothing was removed.");
    // Every inline table below puts its code field in txtFileValue(7), so this one rule covers
    // them all.
    t.saveNeedsField = QStringLiteral("txtFileValue(7)");
    return t;
}

} // namespace

const InlineListTable& MedicalRecord()
{
    // Built on the first call and kept for the rest of the program; C++ runs this initialisation
    // once even when several threads call.
    static const InlineListTable table = [] {
        InlineListTable t = inlineList(QStringLiteral("MedicalRecord"));
        t.caption = QStringLiteral(" Medical Record");
        t.escapeWithModifiers = true;
        t.listFrameCaption = QStringLiteral(" Medical History ");
        t.listProcedure = QStringLiteral("sp_GetEmployeeMedicalRecord");
        // The record code's column (5) is the row's key and stays out of sight.
        t.visibleColumns = QStringLiteral("(0)(1)(2)(3)(4)");
        t.countCaption = QStringLiteral(" List of MedRec (%1)");
        // The only coded field. It is checked against objMedType, and its codeColumn "Record Code"
        // names the hidden column 5 that the comment above refers to.
        RecordField recordCode = code("txtFileValue(7)", "Record Code ", CodeList::objMedType,
                                          "Invalid Record Code. Please check.", "Record Type");
        recordCode.codeColumn = QStringLiteral("Record Code");
        recordCode.requiredMessage = QStringLiteral("Please enter the LEVEL of the Medical Record entry.");
        recordCode.onlyEmptyIsMissing = true;
        // From and To are full dates here, while Education uses years in the same two controls.
        t.fields = {recordCode, multiLine("txtFileValue(8)", "Description ", "Description"),
                    date("dtpFileValue(0)", "From", "From"), date("dtpFileValue(1)", "To", "To"),
                    multiLine("txtFileValue(10)", "Status ", "Status")};
        // Parameters go in this order: Empnum, code, description, from, to, status. A removal
        // tells rows apart by Empnum, code and From date alone.
        t.save = {QStringLiteral("sp_SaveEmployeeMedicalRecord"),
                  names({"Empnum", "txtFileValue(7)", "txtFileValue(8)", "dtpFileValue(0)", "dtpFileValue(1)", "txtFileValue(10)"})};
        t.remove = {QStringLiteral("sp_DeleteEmployeeMedicalRecord"), names({"Empnum", "txtFileValue(7)", "dtpFileValue(0)"})};
        // The wording puts the record code at %1 and its From date at %2.
        t.onFileMessage = QStringLiteral("Nothing was saved: the medical record %1 from %2 is already on file for this "
                                         "employee.\n\nSelect it in the list to change it.");
        t.messageTitle = QStringLiteral("Medical Record Profile");
        return t;
    }();
    return table;
}

const PopupListTable& TrainingList()
{
    static const PopupListTable table = [] {
        PopupListTable t;
        t.caption = QStringLiteral(" Employee Trainings");
        t.listFrameCaption = QStringLiteral(" List of Trainings ");
        t.addButton = {QStringLiteral("cmdNew"), QStringLiteral("Ctrl+N - Add")};
        t.exitButton = {QStringLiteral("cmdExit"), QStringLiteral(" ESC - Close")};
        t.keyButtonCaptions = {QStringLiteral("F9"), QStringLiteral("F10")};
        // Esc and the function keys act whatever Shift, Ctrl and Alt are held.
        t.keys = {{Qt::Key_N, Qt::ControlModifier, ListAction::Add},   {Qt::Key_E, Qt::ControlModifier, ListAction::Edit},
                  {Qt::Key_D, Qt::ControlModifier, ListAction::Delete}, {Qt::Key_Escape, AnyModifiers, ListAction::Close},
                  {Qt::Key_F3, AnyModifiers, ListAction::Previous},     {Qt::Key_F4, AnyModifiers, ListAction::Next},
                  {Qt::Key_F9, AnyModifiers, ListAction::Individual},   {Qt::Key_F10, AnyModifiers, ListAction::Department}};
        t.listProcedure = QStringLiteral("sp_GetEmployeeTraining");
        // Column 7 shows after the first fill but not after a refill. Columns 3 and 4, the Start
        // and End dates by the header comment's order, are the formatted ones.
        t.visibleOnLoad = QStringLiteral("(3)(4)(5)(6)(7)");
        t.visibleOnRefill = QStringLiteral("(3)(4)(5)(6)");
        t.formatColumns = QStringLiteral("(3)(4)");
        t.messageTitle = QStringLiteral("Employee Training");
        // The employee number travels under TrainingEmpnum, the same name that TrainingEntry's
        // employeeNumber field reads.
        t.empnumProperty = QStringLiteral("TrainingEmpnum");
        // Each property takes the named column of the picked row, and a code property also takes
        // its code column. For example, TrainingTitle gets "Title" and "Title Code", and the entry
        // window's txtFileValue(1) reads it back.
        t.properties = {Property::value("TrainingStartDate", "Start"),
                        Property::value("TrainingEndDate", "End"),
                        Property::code("TrainingTitle", "Title", "Title Code"),
                        Property::code("TrainingVenue", "Venue", "Venue Code"),
                        Property::code("TrainingConductedBy", "Conducted By", "Conductor Code"),
                        Property::value("TrainingSONumber", "SO Number"),
                        Property::value("TrainingSOYear", "SO Year"),
                        Property::value("TrainingHours", "Hours"),
                        Property::value("TrainingRemarks", "Remarks"),
                        Property::firstDigit("TrainingRequired", "Mandatory"),
                        Property::firstDigit("TrainingCompleted", "Completed"),
                        Property::firstDigit("TrainingPaid", "Company Paid"),
                        Property::firstDigit("TrainingCategory", "Category")};
        t.deleteProcedure = QStringLiteral("sp_DeleteEmployeeTraining");
        // These are the same three values that the entry's remove uses: Empnum, dtpFileValue(0)
        // (start) and txtFileValue(1) (title).
        t.keyColumns = names({"Employee #", "Start", "Title Code"});   // the row's own title code
        return t;
    }();
    return table;
}

const EntryWindowTable& TrainingEntry()
{
    static const EntryWindowTable table = [] {
        EntryWindowTable t;
        t.caption = QStringLiteral(" Training File Details");
        t.saveButton = {QStringLiteral("cmdSave"), QStringLiteral("   F2 - Save")};
        t.multipleSaveButton = {QStringLiteral("cmdMultipleSave"), QStringLiteral("F4 - Multiple Save")};
        t.clearButton = {QStringLiteral("cmdClear"), QStringLiteral(" F7 - Clear")};
        t.closeButton = {QStringLiteral("cmdCancel"), QStringLiteral(" ESC - Close")};
        // F2, F4 and F7 match the Save, Multiple Save and Clear captions. This table lists no Esc
        // key.
        t.keys = {{Qt::Key_F2, EntryAction::Save}, {Qt::Key_F4, EntryAction::MultipleSave}, {Qt::Key_F7, EntryAction::Clear}};
        // The category is an option field with two choices, Internal and External, read from and
        // stored under TrainingCategory.
        RecordField category = text("optCategory", "", "", "TrainingCategory");
        category.kind = RecordFieldKind::Option;
        category.options = names({"Internal", "External"});
        // Field order is the entry order on screen. Each trailing name is the property that
        // TrainingList fills from the row, e.g. dtpFileValue(0) from TrainingStartDate, i.e.
        // column "Start".
        t.fields = {employeeNumber("TrainingEmpnum"),
                    date("dtpFileValue(0)", "Start Date ", "", "TrainingStartDate"),
                    date("dtpFileValue(1)", "End Date ", "", "TrainingEndDate"),
                    code("txtFileValue(1)", "Title / Course Description ", CodeList::objTrainingTitle,
                         "Invalid Training Code. Please check.", "", "TrainingTitle"),
                    code("txtFileValue(2)", "Venue ", CodeList::objTrainingVenue, "Invalid Venue Code. Please check.", "",
                         "TrainingVenue"),
                    code("txtFileValue(3)", "Conducted by ", CodeList::objTrainingCon,
                         "Invalid Conductor Code. Please check.", "", "TrainingConductedBy"),
                    text("txtFileValue(4)", "SO Number ", "", "TrainingSONumber"),
                    text("txtFileValue(5)", "SO Year ", "", "TrainingSOYear"),
                    text("txtFileValue(6)", "Training Hours ", "", "TrainingHours"),
                    multiLine("txtFileValue(7)", "Remarks ", "", "TrainingRemarks"),
                    flag("chkIndicator(0)", "Mandatory Training / Course", "TrainingRequired"),
                    flag("chkIndicator(1)", "Training Completed", "TrainingCompleted"),
                    flag("chkIndicator(2)", "Company Paid Training / Course", "TrainingPaid"),
                    category};
        // The box that holds the employee number, the first field above.
        t.empnumField = QStringLiteral("txtFileValue(0)");
        // Parameters do not follow the screen order. After the title come the completed, mandatory
        // and paid flags, then venue, conductor, hours, SO number, SO year, remarks and category.
        t.save = {QStringLiteral("sp_SaveEmployeeTraining"),
                  names({"Empnum", "dtpFileValue(0)", "dtpFileValue(1)", "txtFileValue(1)", "chkIndicator(1)",
                         "chkIndicator(0)", "chkIndicator(2)", "txtFileValue(2)", "txtFileValue(3)", "txtFileValue(6)",
                         "txtFileValue(4)", "txtFileValue(5)", "txtFileValue(7)", "optCategory"})};
        t.remove = {QStringLiteral("sp_DeleteEmployeeTraining"), names({"Empnum", "dtpFileValue(0)", "txtFileValue(1)"})};
        // Here %1 stands at the start date and %2 at the title, the reverse of the order in the
        // medical record message.
        t.onFileMessage = QStringLiteral("Nothing was saved: the training %2 starting %1 is already on file for this "
                                         "employee.\n\nEdit it from the list of trainings to change it.");
        t.messageTitle = QStringLiteral("Employee Training File");
        t.savedMessage = QStringLiteral("Training File has been successfully saved.");
        // The texts for the multiple save run by F4: its question, two progress notes, a
        // per-employee line, and a failure line whose %1 receives the employees not saved.
        t.batch = EntryBatchTable{QStringLiteral("Do you wish to save this training to "),
                                  QStringLiteral("Velmor Program"),
                                  QStringLiteral("Please wait while refreshing employee list..."),
                                  QStringLiteral("Please wait while saving this employee batch..."),
                                  QStringLiteral("Saving training record for employee "),
                                  QStringLiteral("The training could not be saved for: %1.")};
        return t;
    }();
    return table;
}

const PopupListTable& ExaminationList()
{
    static const PopupListTable table = [] {
        PopupListTable t;
        t.listFrameCaption = QStringLiteral(" List of Examination ");
        t.addButton = {QStringLiteral("cmdAdd"), QStringLiteral("Add ")};
        t.exitButton = {QStringLiteral("cmdExit"), QStringLiteral("Close")};
        // The captions name the same keys as the Individual and Department entries in the key
        // table below.
        t.keyButtonCaptions = {QStringLiteral("Ctrl+M"), QStringLiteral("Ctrl+R")};
        // Unlike the training list, Escape closes only when pressed alone or with Shift, and the
        // walk uses Ctrl+PageUp and Ctrl+PageDown instead of F3 and F4.
        t.keys = {{Qt::Key_A, Qt::ControlModifier, ListAction::Add},        {Qt::Key_E, Qt::ControlModifier, ListAction::Edit},
                  {Qt::Key_D, Qt::ControlModifier, ListAction::Delete},     {Qt::Key_M, Qt::ControlModifier, ListAction::Individual},
                  {Qt::Key_R, Qt::ControlModifier, ListAction::Department}, {Qt::Key_PageUp, Qt::ControlModifier, ListAction::Previous},
                  {Qt::Key_PageDown, Qt::ControlModifier, ListAction::Next}, {Qt::Key_Escape, Qt::NoModifier, ListAction::Close},
                  {Qt::Key_Escape, Qt::ShiftModifier, ListAction::Close}};
        t.listProcedure = QStringLiteral("sp_GetEmployeeExamination");
        // The title code's column (6) is the row's key and stays out of sight.
        t.visibleOnLoad = QStringLiteral("(0)(1)(2)(3)(4)(5)");
        // The same columns show after a refill as after the first fill, so the hidden title code
        // never appears.
        t.visibleOnRefill = t.visibleOnLoad;
        t.countCaption = QStringLiteral(" List of Examination (%1)");
        t.messageTitle = QStringLiteral("Employee Examination");
        t.empnumProperty = QStringLiteral("ExaminationEmpnum");
        // ExaminationTitle carries both "Title" and "Title Code". The entry's txtFileValue(1)
        // reads it back, and so does the delete key below.
        t.properties = {Property::value("ExaminationExamDate", "Exam Date"),
                        Property::code("ExaminationTitle", "Title", "Title Code"),
                        Property::code("ExaminationVenue", "Venue", "Venue Code"),
                        Property::value("ExaminationRating", "Rating"),
                        Property::value("ExaminationRemarks", "Remarks")};
        t.deleteProcedure = QStringLiteral("sp_DeleteEmployeeExamination");
        t.keyColumns = names({"Employee #", "Exam Date", "Title Code"});   // the row's own title code
        return t;
    }();
    return table;
}

const EntryWindowTable& ExaminationEntry()
{
    static const EntryWindowTable table = [] {
        EntryWindowTable t;
        t.caption = QStringLiteral(" Examination File");
        t.saveButton = {QStringLiteral("cmdSave"), QStringLiteral("Save")};
        t.clearButton = {QStringLiteral("cmdClear"), QStringLiteral("Clear")};
        t.closeButton = {QStringLiteral("cmdClose"), QStringLiteral("Close")};
        t.fields = {employeeNumber("ExaminationEmpnum"),
                    date("dtpFileValue(0)", "Exam Date ", "", "ExaminationExamDate"),
                    code("txtFileValue(1)", "Title / Examination Description ", CodeList::objExamTitle,
                         "Invalid Examination Code. Please check.", "", "ExaminationTitle"),
                    code("txtFileValue(2)", "Venue ", CodeList::objExamVenue, "Invalid Venue Code. Please check.", "",
                         "ExaminationVenue"),
                    text("txtFileValue(3)", "Rating ", "", "ExaminationRating"),
                    multiLine("txtFileValue(4)", "Remarks ", "", "ExaminationRemarks")};
        t.empnumField = QStringLiteral("txtFileValue(0)");
        // Parameters put the title before the date, then rating, venue and remarks, so venue and
        // rating swap places against their box numbers.
        t.save = {QStringLiteral("sp_SaveEmployeeExamination"),
                  names({"Empnum", "txtFileValue(1)", "dtpFileValue(0)", "txtFileValue(3)", "txtFileValue(2)", "txtFileValue(4)"})};
        // The same three values that ExaminationList's keyColumns use to find a row to delete.
        t.remove = {QStringLiteral("sp_DeleteEmployeeExamination"), names({"Empnum", "dtpFileValue(0)", "txtFileValue(1)"})};
        t.onFileMessage = QStringLiteral("Nothing was saved: the examination %2 of %1 is already on file for this "
                                         "employee.\n\nEdit it from the list of examinations to change it.");
        t.messageTitle = QStringLiteral("Employee Examination File");
        t.savedMessage = QStringLiteral("Examination File has been successfully saved.");
        return t;
    }();
    return table;
}

// Education, memberships and accomplishments: the inline lists of the personal history. Each
// row's code column (its own key) stays out of sight; codes are checked against their lists
// and dates and years for their form before anything is written.

const InlineListTable& Education()
{
    static const InlineListTable table = [] {
        InlineListTable t = inlineList(QStringLiteral("Education"));
        t.caption = QStringLiteral(" Educational Background");
        t.listFrameCaption = QStringLiteral(" Educational Background ");
        t.listProcedure = QStringLiteral("sp_GetEmployeeEducation");
        t.visibleColumns = QStringLiteral("(0)(1)(2)(3)(4)(5)");
        t.countCaption = QStringLiteral(" List of Educ (%1)");
        RecordField level = code("txtFileValue(7)", "Level ", CodeList::objEducCode, "Invalid Level Code. Please check.", "Level");
        level.codeColumn = QStringLiteral("Level Code");
        level.requiredMessage = QStringLiteral("Please enter the LEVEL of the Education entry.");
        RecordField course = code("txtFileValue(8)", "Course ", CodeList::objCourse, "Invalid Course Code. Please check.", "Course");
        // Course and school may stay empty. Level, set up without this flag, is the entry's one
        // required code.
        course.mayBeEmpty = true;
        course.codeColumn = QStringLiteral("Course Code");
        RecordField school = code("txtFileValue(9)", "School ", CodeList::objSchool, "Invalid School Code. Please check.", "School");
        school.mayBeEmpty = true;
        school.codeColumn = QStringLiteral("School Code");
        // From and To are year fields in the date controls. Their validity is checked before Save
        // writes.
        t.fields = {level, course, school, year("dtpFileValue(0)", "From", "From"), year("dtpFileValue(1)", "To", "To"),
                    multiLine("txtFileValue(10)", "Remarks ", "Remarks")};
        // School goes before course in the parameters, the reverse of their box numbers 9 and 8.
        t.save = {QStringLiteral("sp_SaveEmployeeEducation"),
                  names({"Empnum", "txtFileValue(7)", "txtFileValue(9)", "txtFileValue(8)", "dtpFileValue(0)",
                         "dtpFileValue(1)", "txtFileValue(10)"})};
        // A removal finds the row by employee, level and From year.
        t.remove = {QStringLiteral("sp_DeleteEmployeeEducation"), names({"Empnum", "txtFileValue(7)", "dtpFileValue(0)"})};
        t.onFileMessage = QStringLiteral("Nothing was saved: the education level %1 from %2 is already on file for this "
                                         "employee.\n\nSelect it in the list to change it.");
        t.messageTitle = QStringLiteral("Employee Profile");
        return t;
    }();
    return table;
}

const InlineListTable& Membership()
{
    static const InlineListTable table = [] {
        InlineListTable t = inlineList(QStringLiteral("Membership"));
        t.caption = QStringLiteral(" Memberships");
        t.listFrameCaption = QStringLiteral(" Membership List ");
        t.listProcedure = QStringLiteral("sp_GetEmployeeMembership");
        t.visibleColumns = QStringLiteral("(0)(1)(2)(3)(4)");
        t.countCaption = QStringLiteral(" List of Mem (%1)");
        RecordField association = code("txtFileValue(7)", "Association ", CodeList::objClubs,
                                        "Invalid Association Code. Please check.", "Association");
        association.codeColumn = QStringLiteral("Association Code");
        association.requiredMessage = QStringLiteral("Please enter the LEVEL of the Membership entry.");
        // Position is plain text and has no code list. Only the association is checked against a
        // list.
        t.fields = {association, text("txtFileValue(8)", " Position ", "Position"), date("dtpFileValue(0)", "From", "From"),
                    date("dtpFileValue(1)", "To", "To"), multiLine("txtFileValue(10)", "Remarks ", "Remarks")};
        t.save = {QStringLiteral("sp_SaveEmployeeMembership"),
                  names({"Empnum", "txtFileValue(7)", "txtFileValue(8)", "dtpFileValue(0)", "dtpFileValue(1)", "txtFileValue(10)"})};
        t.remove = {QStringLiteral("sp_DeleteEmployeeMembership"), names({"Empnum", "txtFileValue(7)", "dtpFileValue(0)"})};
        t.onFileMessage = QStringLiteral("Nothing was saved: the membership in %1 from %2 is already on file for this "
                                         "employee.\n\nSelect it in the list to change it.");
        t.messageTitle = QStringLiteral("Membership Profile");
        return t;
    }();
    return table;
}

const InlineListTable& Accomplishment()
{
    static const InlineListTable table = [] {
        // One message serves every refusal: a missing code, an unknown code and an invalid date.
        const QString refused = QStringLiteral("Please enter the NAME and valid DATE of the Accomplishment.");
        InlineListTable t = inlineList(QStringLiteral("Accomplishment"));
        t.caption = QStringLiteral(" Accomplishments");
        t.listFrameCaption = QStringLiteral(" List of Accomplishments");
        // Own control names and captions replace the shared cmdAdd, cmdRemove and cmdSave ones.
        // saveKey makes F2 press Save, as its caption says.
        t.addButton = {QStringLiteral("cmdFileValue(0)"), QStringLiteral("New")};
        t.removeButton = {QStringLiteral("cmdFileValue(1)"), QStringLiteral("Delete")};
        t.saveButton = {QStringLiteral("cmdFileValue(3)"), QStringLiteral("   F2 - Save")};
        t.saveKey = Qt::Key_F2;
        t.listProcedure = QStringLiteral("sp_GetEmployeeAccomp");
        // Only the first two columns show; the code column stays out of sight.
        t.visibleColumns = QStringLiteral("(0)(1)");
        // Unlike the other count captions, this one has no %1 placeholder.
        t.countCaption = QStringLiteral(" List of Accomplishments ");
        RecordField accomplishment = code("txtFileValue(7)", "Accomplishment Code ", CodeList::objAccomp, "", "Accomplishment");
        accomplishment.invalidMessage = refused;
        accomplishment.requiredMessage = refused;
        accomplishment.onlyEmptyIsMissing = true;
        accomplishment.codeColumn = QStringLiteral("Code");
        RecordField granted = date("dtpFileValue(0)", "Date Granted ", "Date Granted");
        granted.invalidMessage = refused;
        t.fields = {accomplishment, granted};
        // Save and remove take the same three parameters: employee, accomplishment code and date
        // granted.
        t.save = {QStringLiteral("sp_SaveEmployeeAccomp"), names({"Empnum", "txtFileValue(7)", "dtpFileValue(0)"})};
        t.remove = {QStringLiteral("sp_DeleteEmployeeAccomp"), names({"Empnum", "txtFileValue(7)", "dtpFileValue(0)"})};
        t.onFileMessage = QStringLiteral("Nothing was saved: the accomplishment %1 of %2 is already on file for this "
                                         "employee.\n\nSelect it in the list to change it.");
        t.messageTitle = QStringLiteral("Employee Profile");
        t.savedMessage = QStringLiteral("Accomplishment has been successfully saved.");
        return t;
    }();
    return table;
}

const PopupListTable& ServiceRecordList()
{
    static const PopupListTable table = [] {
        PopupListTable t;
        t.caption = QStringLiteral(" Service Record");
        t.listFrameCaption = QString();
        t.addButton = {QStringLiteral("cmdNew"), QStringLiteral("Ctrl+N - Add")};
        t.exitButton = {QStringLiteral("cmdExit"), QStringLiteral(" ESC - Close")};
        t.keyButtonCaptions = {QStringLiteral("F9"), QStringLiteral("F10")};
        // Esc and the function keys act whatever Shift, Ctrl and Alt are held.
        t.keys = {{Qt::Key_N, Qt::ControlModifier, ListAction::Add},   {Qt::Key_E, Qt::ControlModifier, ListAction::Edit},
                  {Qt::Key_D, Qt::ControlModifier, ListAction::Delete}, {Qt::Key_Escape, AnyModifiers, ListAction::Close},
                  {Qt::Key_F3, AnyModifiers, ListAction::Previous},     {Qt::Key_F4, AnyModifiers, ListAction::Next},
                  {Qt::Key_F9, AnyModifiers, ListAction::Individual},   {Qt::Key_F10, AnyModifiers, ListAction::Department}};
        t.listProcedure = QStringLiteral("sp_GetEmployeeServiceRecord");
        // Only columns 1, 2, 21, 22 and 23 show, on the first fill and after a refill alike.
        t.visibleOnLoad = QStringLiteral("(1)(2)(21)(22)(23)");
        t.visibleOnRefill = t.visibleOnLoad;
        t.formatColumns = QStringLiteral("(1)(2)(4)(6)(11)(12)(13)(14)(15)(16)(17)(18)");
        t.messageTitle = QStringLiteral("Employee Service Record");
        // The header shows the course and level of the employee's first education row;
        // civil status and gender are filled but out of sight.
        t.headerOrder = {0, 3, 4, 5, 2, 7, 8};
        // The header reads the employee's education rows. Header boxes 7 and 8 take the Course and
        // Level columns from the first of them.
        t.headerProcedure = QStringLiteral("sp_GetEmployeeEducation");
        t.headerBoxes = {{7, QStringLiteral("Course "), QStringLiteral("Course")},
                         {8, QStringLiteral("Educ'l Level "), QStringLiteral("Level")}};
        t.empnumProperty = QStringLiteral("ServiceRecordEmpnum");
        // Twenty-one properties carry the picked row to the entry window. The salary, allowance
        // and rate ones carry "0" as a third argument.
        t.properties = {Property::value("ServiceRecordDateStart", "Start"),
                        Property::value("ServiceRecordDateEnd", "End"),
                        Property::code("ServiceRecordPositionCode", "Position", "Position Code"),
                        Property::value("ServiceRecordSalary", "Salary", "0"),
                        Property::code("ServiceRecordSalCycleCode", "Salary Cycle", "Salary Cycle Code"),
                        Property::value("ServiceRecordAllowance", "Allowance", "0"),
                        Property::code("ServiceRecordAllowCycleCode", "Allowance Cycle", "Allowance Cycle Code"),
                        Property::code("ServiceRecordEmpTypeCode", "Employment Type", "Employment Type Code"),
                        Property::code("ServiceRecordCompanyCode", "Company", "Company Code"),
                        Property::code("ServiceRecordRemarksCode", "Service Remarks", "Service Remarks Code"),
                        Property::value("MonthRate", "Monthly Rate", "0"),
                        Property::value("Longevity", "Longevity", "0"),
                        Property::value("HazardPay", "Hazard Pay", "0"),
                        Property::value("PERA", "PERA", "0"),
                        Property::value("AddCom", "AdCom", "0"),
                        Property::value("Laundry", "Laundry", "0"),
                        Property::value("Subsistence", "Subsistence", "0"),
                        Property::value("Masteral", "Masteral Rate", "0"),
                        Property::value("EndStatus", "End Status"),
                        Property::value("Department", "Department"),
                        Property::value("Remarks", "Remarks")};
        t.deleteProcedure = QStringLiteral("sp_DeleteEmployeeServiceRecord");
        // Delete finds the row by employee, start and salary.
        t.keyColumns = names({"Employee #", "Start", "Salary"});
        return t;
    }();
    return table;
}

} // namespace HistoryTables
