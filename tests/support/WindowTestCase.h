#pragma once
// The start and end that every window test repeats: the program's windows registered once; for
// each test a fresh database on the program's connection, the code lists over it and the
// message service scripted; at the end the test's windows unloaded and everything released in
// the order the program needs (windows before the employee record, the lists before the
// database). A test class derives from this instead of QObject and keeps its own Q_OBJECT.

#include "platform/lookup/clsTabulon.h"
#include "platform/ui/WindowRegistry.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"

#include <QObject>
#include <QString>
#include <memory>

class WindowTestCase : public QObject {
protected:
    std::unique_ptr<TestDatabase> t_;
    std::unique_ptr<ScriptedMessages> messages_;

    // From initTestCase: the list forms read the employee record, and the program's windows are
    // in the catalogue.
    static void registerProgramWindows();
    // From init: a fresh database with its code lists, messages scripted from here on.
    void startWindowTest();
    // From cleanup: unloads windows W..., then gives back what went wrong with the messages
    // (an expected box that never came, a box nobody expected; empty when all went as
    // scripted) and releases the rest. Check the result after this call, so that a failure
    // still leaves nothing behind for the next test.
    template <class... W>
    QString endWindowTest()
    {
        (Windows::Unload<W>(), ...);
        return releaseAll();
    }

private:
    QString releaseAll();
};
