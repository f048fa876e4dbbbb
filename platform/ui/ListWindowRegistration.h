#pragma once
// How a record list window (a member of the employee record list form) is registered from its
// own folder: its list-form row made findable by name, and its catalogue entry with ModeKey
// and ViewMode (its decimal text kept), the two properties its openers set before they show it.

#include "EmployeeListForm.h"
#include "WindowCatalogue.h"

template <class W>
void RegisterListWindow(const EmployeeListFormTable& row)
{
    static_assert(std::is_same_v<typename W::Properties, EmployeeListProperties>, "a list form member's properties");
    RegisterEmployeeListForm(row);
    WindowCatalogue::RegisterWindow<W>(QString::fromLatin1(row.window), WindowCatalogue::Opening::Modeless)
        .property(QStringLiteral("ModeKey"), &W::Properties::ModeKey)
        .property(
            QStringLiteral("ViewMode"), [] { return QVariant::fromValue(Windows::PropertiesOf<W>().ViewMode()); },
            [](const QVariant& v) { Windows::PropertiesOf<W>().setViewMode(long(v.toLongLong())); });
}
