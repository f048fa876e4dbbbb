#pragma once
// The list of stored notices of step increment of one effectivity date: finding an employee
// in it as the user types, and removing a listed notice by the row's own date and number.

#include "database/Recordset.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace clsStepIncrementList {

// The notices of one effectivity date, or every notice when the date is empty, of the
// employees of the selected company (empty: everybody's): the effectivity date, the name
// with the employee number in its last ten characters, the department and the designation.
Recordset List(const QDate& effectivity, const QString& companyCode);

// Whether the text holds the search, read as the search box always read it: "*", search,
// "*" as a pattern that is case-sensitive, in which "?" is any one character, "*" any run,
// "#" a digit and "[...]" a set ("[!...]" the complement). A search that is no valid
// pattern (an unclosed bracket) matches nothing.
bool Matches(const QString& text, const QString& search);

// The first of the names (the list's second column, top to bottom) that the search matches,
// or -1. The list must show at least two notices for a search to select anything.
int FindRow(const QStringList& names, const QString& search);

// The employee number a row carries in the last ten characters of its name column.
QString EmpnumOfRow(const QString& nameColumn);

// Removes the notice of the row; the number of notices removed (0 when none was there).
int Remove(const QDate& rowEffectivity, const QString& empnum);

} // namespace clsStepIncrementList
