#pragma once
// The lookup component's lists (objTabulon) by name, as the entry shapes take them.

#include "platform/ui/FormRecord.h"

ListOf ProgramLists();
