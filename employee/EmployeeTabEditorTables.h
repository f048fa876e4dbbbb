#pragma once
// The employee file's four tab editors as tables of the tab-editor shape: dependents, the
// leave ledger, special skills and offenses. Each names its boxes (the window's controls),
// statements, messages and checks.

#include "platform/ui/TabEditorLogic.h"

class clsEmployeeFile;

enum class EmployeeTabEditor { Dependents, Leaves, Skills, Offenses };
inline constexpr int EmployeeTabEditorCount = 4;

namespace EmployeeTabEditorText {
inline const QString DependentEntry = QStringLiteral("Please enter the NAME and valid BIRTHDATE of the Dependent.");
inline const QString LeaveEntry = QStringLiteral("Please enter the CODE and valid STARTDATE, ENDDATE of the Leave.");
inline const QString SkillEntry = QStringLiteral("Please enter the CODE  of the Skill.");
inline const QString OffenseEntry = QStringLiteral("Please enter the CODE and valid STARTDATE, ENDDATE of the Offense.");
inline const QString OffenseYears = QStringLiteral("Please enter valid STARTDATE, ENDDATE of the Offense.");
} // namespace EmployeeTabEditorText

// The table of one editor. The leave ledger's balance check reads the allotted and used
// boxes of `file` when it runs.
TabEditorTable EmployeeTabEditorTable(EmployeeTabEditor editor, const clsEmployeeFile& file);
