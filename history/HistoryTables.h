#pragma once
// The tables that make the medical record, training, examination, education, membership and
// accomplishment windows out of the shared history window shapes: fields, columns, statements
// and messages. No widget here.

#include "platform/ui/EntryWindowLogic.h"
#include "platform/ui/InlineListLogic.h"
#include "platform/ui/PopupListLogic.h"

namespace HistoryTables {

const InlineListTable& MedicalRecord();
const PopupListTable& TrainingList();
const EntryWindowTable& TrainingEntry();
const PopupListTable& ExaminationList();
const EntryWindowTable& ExaminationEntry();
const InlineListTable& Education();
const InlineListTable& Membership();
const InlineListTable& Accomplishment();
const PopupListTable& ServiceRecordList();

} // namespace HistoryTables
