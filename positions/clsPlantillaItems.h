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
    qint64 RowVersion = 0;      // the item's version as read
};

// The occupant save: the item (by its number, page and the type and PT # it had when its row
// was entered, and the version it was read at) with the values the details side shows.
struct PlantillaOccupantSave {
    QString Empnum;
    PlantillaKey entered;       // item, page, type and PT # before the change
    qint64 RowVersion = 0;      // the item's version when its row was entered
    QString ItemGrade;
    QString ItemStep;
    // The employee's grade and step: written only when the clerk picked them, so that a save
    // never blanks or replaces what the employee file holds unasked.
    bool EmployeeGradePicked = false;
    QString EmployeeGrade;
    QString EmployeeStep;
    QString ItemType;
    QString DupCount;
    QString PrintPage;          // digits, or empty
    QString DepartmentCode;
    QString EffectivityDate;    // as the date box shows it: "MM/dd/yyyy", or empty / the bare mask
    QString Nature;
    // The holder the clerk was shown ("" for a vacant item): when given, an item held by
    // anybody else by the time of the save is not saved.
    std::optional<QString> Holder;
};

// The item frame's save: the item's key before the edit (empty for a new item: then the typed
// key stands for it) and after it, its title and previous item.
struct PlantillaItemSave {
    PlantillaKey before;
    qint64 RowVersion = 0;      // the edited item's version when Edit read it (not for a new item)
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
// The question before a save that gives an item its holder `holder` holds to another
// employee: it names the holder and says the holder is left with no item. Empty when the
// save takes the item from nobody (a vacant item, the holder kept, or no employee given).
QString ReplaceHolderQuestion(const PlantillaKey& key, const PlantillaOccupant& holder, const QString& empnum,
                              const QString& name);
// Saves the occupant and pay data and returns the item's version now; nothing is saved, and
// nothing comes back, when another user changed the item since its row was entered.
std::optional<qint64> SaveOccupant(const PlantillaOccupantSave& save);
// Saves the item with its position and returns the item's position code: an edited item
// keeps its own, a new item gets a new position whose code the save hands out. Nothing is
// saved, and nothing comes back, when the edited item was changed or removed since Edit read
// it, or a new item's key is already on file.
std::optional<QString> SaveItem(const PlantillaItemSave& save);
// What the clerk is told when another user changed the item first: who holds it now.
QString ChangedByOther(const PlantillaKey& key);
// "Add New Item...": the page after the one given, read as its leading number ("12A" gives
// "13"; a page that does not begin with a number counts as 0, giving "1").
QString NextPage(const QString& page);
// The number of items deleted (0 when the item was no longer there).
int Delete(const PlantillaKey& key);

} // namespace clsPlantillaItems
