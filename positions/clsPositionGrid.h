#pragma once
// The two position grids edited in place, one number per position: the position level and
// the number of plantilla items. One class with a table of settings for each; the window
// over it edits column 2 and hands every row back to SaveAll.

#include "database/Recordset.h"

#include <QString>
#include <QStringList>
#include <QVector>

struct PositionGridSettings {
    QString windowName;          // "frmPositionLevel"
    QString caption;             // " Position Level"
    QString readProcedure;       // "sp_GetPositionLevel"
    QString saveProcedure;       // "sp_SavePositionLevel"
    QStringList captions;        // the grid's column captions
    QVector<int> widths;         // twips, per column
    QString valueName;           // how a check names the edited value ("level")
    QString successMessage;
    bool reloadAfterSave = false;
};

namespace clsPositionGrid {

const PositionGridSettings& LevelSettings();
const PositionGridSettings& ItemCountSettings();

// One row as saved: the position's code (column 0) and the edited value (column 2).
struct Row {
    QString code;
    QString value;
};

Recordset Read(const PositionGridSettings& settings);
// The first row whose value is no whole number (0 and up, or empty), as the message to show;
// empty when every row may be saved.
QString CheckRows(const PositionGridSettings& settings, const QVector<Row>& rows);
// Saves every row in one transaction: all of them or, when one fails (DatabaseError), none.
void SaveAll(const PositionGridSettings& settings, const QVector<Row>& rows);

} // namespace clsPositionGrid
