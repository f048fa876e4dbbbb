/*
 * Carries out the steps the header declares, releasing each object in reverse order of setup so
 * nothing outlives what it reads.
 */
#include "support/WindowTestCase.h"

#include "app/ProgramWiring.h"
#include "employee/EmployeeListData.h"
#include "employee/clsEmployeeProfile.h"
#include "startup/modPersonnel.h"

#include <QCoreApplication>
#include <QEvent>

void WindowTestCase::registerProgramWindows()
{
    UseEmployeeRecordForListForms();
    RegisterProgramWindows();
}

void WindowTestCase::startWindowTest()
{
    t_ = std::make_unique<TestDatabase>();
    objTabulon = std::make_unique<clsTabulon>(t_->db());
    messages_ = std::make_unique<ScriptedMessages>();
}

QString WindowTestCase::releaseAll()
{
    // Objects awaiting deleteLater are destroyed here, before the employee record, lists and
    // database they may still use.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Read before the reset below; empty when startWindowTest never ran.
    const QString problems = messages_ ? messages_->problems().join(QLatin1Char('\n')) : QString();
    messages_.reset();
    ReleaseEmployeeProfile();
    objTabulon.reset();
    t_.reset();
    return problems;
}
