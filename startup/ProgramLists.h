#pragma once
// The lookup component's lists (objTabulon) by name. The entry shapes take them as their code
// lists (ListOf, of the form records); the windows that pick from a list themselves take the
// lookup list whole.

#include "platform/lookup/LookupList.h"
#include "platform/ui/FormRecord.h"

#include <functional>

using LookupListOf = std::function<LookupList&(CodeList)>;

LookupListOf ProgramLists();
