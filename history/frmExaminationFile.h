#pragma once
// One examination of one employee, for entry or change: the entry window over the
// examination table, shown modally by its list (frmExamination).

#include "platform/ui/EntryOpening.h"
#include "platform/ui/EntryWindow.h"

class frmExaminationFile : public EntryWindow {
    Q_OBJECT
public:
    using Properties = EntryProperties;
    explicit frmExaminationFile(QWidget* parent = nullptr);
};
