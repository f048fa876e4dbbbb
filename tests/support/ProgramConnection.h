#pragma once
// What the window tests do on the program's own connection: run a named statement with text
// values, and open a list window for an employee (or a department) as the menu does.

#include "database/Database.h"
#include "platform/ui/FormRecord.h"
#include "platform/ui/WindowRegistry.h"
#include "startup/modPersonnel.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <QStringList>

// Runs `procedure` with `values` bound as texts on the program's connection.
inline Recordset run(const QString& procedure, const QStringList& values)
{
    return PayrollConnection().run(TextStatement(procedure, values));
}

// Opens list window W afresh with its view mode and key ("0" and an employee number, say),
// makes it the active window and gives it back.
template <class W>
W& openFor(const QString& viewMode, const QString& modeKey)
{
    Windows::Unload<W>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Windows::PropertiesOf<W>().ViewModeText = viewMode;
    Windows::PropertiesOf<W>().ModeKey = modeKey;
    W::Open();
    W* w = Windows::IfLoaded<W>();
    if (w)
        QApplication::setActiveWindow(w);
    return *w;
}
