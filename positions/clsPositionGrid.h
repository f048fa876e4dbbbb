#pragma once
// The two position grids edited in place, one number per position: the position level and
// the number of plantilla items. One class with a table of settings for each; the window
// over it edits column 2 and hands back the rows the clerk changed, each with the value it
// was loaded with.

#include "database/Recordset.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

struct PositionGridSettings {
    QString windowName;          // "frmPositionLevel"
    QString caption;             // " Position Level"
    QString readProcedure;       // "sp_GetPositionLevel"
    QString saveProcedure;       // "sp_SavePositionLevel"
    QStringList captions;        // the grid's column captions
    QVector<int> widths;         // twips, per column
    QString valueName;           // how a check names the edited value ("level")
    bool wholeNumbers = false;   // the edited value is a whole number (else the text typed)
    QString successMessage;
    bool reloadAfterSave = false;
};

namespace clsPositionGrid {

const PositionGridSettings& LevelSettings();
const PositionGridSettings& ItemCountSettings();

// One row as saved: the position's code (column 0), the edited value (column 2) and the
// value it was loaded with.
struct Row {
    QString code;
    QString value;
    QString loaded;
};

Recordset Read(const PositionGridSettings& settings);
// The rows whose value the clerk changed.
QVector<Row> ChangedRows(const QVector<Row>& rows);
// The first row whose value is no whole number (0 and up, or empty) where the grid keeps whole
// numbers, as the message to show; empty when every row may be saved.
QString CheckRows(const PositionGridSettings& settings, const QVector<Row>& rows);
// Saves the rows in one transaction: all of them or none. A row another user changed or
// removed since it was loaded saves nothing and gives that row's code; a failing row raises
// DatabaseError. Nothing: every row was saved.
std::optional<QString> SaveAll(const PositionGridSettings& settings, const QVector<Row>& rows);
// What the clerk is told when another user changed the position since it was loaded.
QString ChangedByOther(const PositionGridSettings& settings, const QString& code);

} // namespace clsPositionGrid
