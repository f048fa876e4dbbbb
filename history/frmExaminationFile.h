#pragma once
// One examination of one employee, for entry or change: the entry window over the
// examination table, shown modally by its list (frmExamination).

#include "platform/ui/EntryWindow.h"

class frmExaminationFile : public EntryWindow {
    Q_OBJECT
public:
    struct Properties {
        QHash<QString, QString> values;
        QStringList OriginalKey;
        long ActionMade = 0;
        LoadedRow Loaded = {};   // the row as the list gave it
    };
    explicit frmExaminationFile(QWidget* parent = nullptr);
};
