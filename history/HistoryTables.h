#pragma once
// The tables that make the medical record, training and examination windows out of the
// shared history window shapes: fields, columns, statements and messages. No widget here.

#include "platform/ui/EntryWindowLogic.h"
#include "platform/ui/InlineListLogic.h"
#include "platform/ui/PopupListLogic.h"

namespace HistoryTables {

const InlineListTable& MedicalRecord();
const PopupListTable& TrainingList();
const EntryWindowTable& TrainingEntry();
const PopupListTable& ExaminationList();
const EntryWindowTable& ExaminationEntry();

// The program's lookup lists (objTabulon).
ListOf ProgramLists();

} // namespace HistoryTables
