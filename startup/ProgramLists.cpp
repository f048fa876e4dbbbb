/*
 * Returns a function that indexes the lookup component's lists by position.
 */
#include "ProgramLists.h"

#include "modPersonnel.h"
#include "platform/lookup/clsTabulon.h"

LookupListOf ProgramLists()
{
    return [](CodeList list) -> LookupList& { return *objTabulon->lists()[std::size_t(list)]; };
}
