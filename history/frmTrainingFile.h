#pragma once
// One training of one employee, for entry or change, and Multiple Save for employees picked
// in the employee picker: the entry window over the training table. Its list (frmTraining)
// sets the properties, then loads and shows it.

#include "platform/ui/EntryOpening.h"
#include "platform/ui/EntryWindow.h"

class frmTrainingFile : public EntryWindow {
    Q_OBJECT
public:
    // TrainingEmpnum, TrainingStartDate, ... TrainingCategory by name; the row's own key when
    // opened on a row; ActionMade (0 add, 1 edit), which nothing reads.
    using Properties = EntryProperties;
    frmTrainingFile();
    ~frmTrainingFile() override;
};
