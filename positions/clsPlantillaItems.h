#pragma once
// The plantilla items of all positions and who holds them. An item is named by four texts:
// its number, page, item type and PT # (its duplicate count). No widget: the plantilla item
// manager window shows these.

#include "database/Recordset.h"

#include <QString>
#include <optional>

struct PlantillaKey {
    QString Item;
    QString Page;
    QString ItemType;
    QString DupCount;
};

struct PlantillaOccupant {
    QString Empnum;
    QString EmpName;
    QString Position;
    QString Department;
    QString SalaryGrade;       // the employee's own
    QString SalaryStep;
    QString EffectivityDate;   // "MM/dd/yyyy" or empty
    QString Nature;
};

struct PlantillaPayData {
    QString Grade;
    QString Step;
    QString ItemType;
    QString DupCount;
    QString PrintPage;
    QString DepartmentCode;
};

// The occupant save: the item (by its number, page and the type and PT # it had when its row
// was entered) with the values the details side shows.
struct PlantillaOccupantSave {
    QString Empnum;
    PlantillaKey entered;       // item, page, type and PT # before the change
    QString ItemGrade;
    QString ItemStep;
    QString EmployeeGrade;
    QString EmployeeStep;
    QString ItemType;
    QString DupCount;
    QString PrintPage;          // digits, or empty
    QString DepartmentCode;
    QString EffectivityDate;    // as the date box shows it: "MM/dd/yyyy", or empty / the bare mask
    QString Nature;
};

// The item frame's save: the item's key before the edit (empty for a new item: then the typed
// key stands for it) and after it, its title and previous item.
struct PlantillaItemSave {
    PlantillaKey before;
    PlantillaKey after;
    QString Description;
    QString ItemPrev;
    QString PagePrev;
    QString SalaryGrade;
    QString SalaryStep;
    QString SalaryGradePrev;
    QString SalaryStepPrev;
};

namespace clsPlantillaItems {

Recordset List();
std::optional<PlantillaOccupant> Occupant(const PlantillaKey& key);
std::optional<PlantillaPayData> PayData(const PlantillaKey& key);

// What stops the occupant save, as the message to show; empty when it may be saved.
QString CheckOccupant(const PlantillaOccupantSave& save);
void SaveOccupant(const PlantillaOccupantSave& save);
// Saves the item with its position and returns the item's position code: an edited item
// keeps its own, a new item gets a new position whose code the save hands out.
QString SaveItem(const PlantillaItemSave& save);
// The number of items deleted (0 when the item was no longer there).
int Delete(const PlantillaKey& key);

} // namespace clsPlantillaItems
