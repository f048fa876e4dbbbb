#pragma once
// A stand-in for what the menu dispatch drives: every window it touches, every pick list,
// report and message box lands in one trace, in order ("frmTraining.ModeKey=000123",
// "objEmployee.ShowList", "box Kestrin|0|Not yet available."). While it lives it is also
// the message box service. Windows hold their public properties like the real ones do.

#include "mainwindow/MenuActions.h"
#include "platform/ui/ShowMessage.h"

#include <map>
#include <memory>
#include <optional>

class FakeWindow final : public MenuWindow {
public:
    FakeWindow(QString name, QStringList& trace) : name_(std::move(name)), trace_(trace) {}
    void Hide() override { trace_ << name_ + QStringLiteral(".Hide"); }
    void Unload() override { trace_ << name_ + QStringLiteral(".Unload"); }
    void Show(bool modal) override { trace_ << name_ + (modal ? QStringLiteral(".Show modal") : QStringLiteral(".Show")); }
    void SetCaption(const QString& caption) override { trace_ << name_ + QStringLiteral(".Caption=") + caption; }
    QVariant Property(const QString& name) const override { return properties_.value(name); }
    void SetProperty(const QString& name, const QVariant& value) override
    {
        properties_.insert(name, value);
        trace_ << QStringLiteral("%1.%2=%3").arg(name_, name, value.toString());
    }
    QVariantMap properties_;

private:
    QString name_;
    QStringList& trace_;
};

// Every call lands in one trace, message boxes included ("box title|flags|prompt").
class RecordingMenuActions final : public MenuActions, public MessageService {
public:
    RecordingMenuActions() { previous_ = SetMessageService(this); }
    ~RecordingMenuActions() override { SetMessageService(previous_); }

    QStringList trace;
    bool lookup = true;
    bool runner = true;
    bool employeeSelection = true;
    QString rights = QStringLiteral("AA");
    std::optional<QString> pick = QStringLiteral("000123");   // nullopt: the user cancels
    std::map<QString, std::unique_ptr<FakeWindow>> windows;
    bool allWindows = true;

    FakeWindow& window(const QString& name)
    {
        auto& w = windows[name];
        if (!w)
            w = std::make_unique<FakeWindow>(name, trace);
        return *w;
    }

    MenuWindow* Window(const QString& name) override { return allWindows ? &window(name) : nullptr; }
    bool LookupAvailable() const override { return lookup; }
    bool PickEmployee(QString& code) override { return picked(QStringLiteral("objEmployee"), code); }
    bool PickDepartment(QString& code) override { return picked(QStringLiteral("objdepartment"), code); }
    bool ShowCodeList(const QString& list) override
    {
        trace << list + QStringLiteral(".ShowList");
        return true;
    }
    QString UserRights() const override { return rights; }
    bool OpenEmployeeSelection() override
    {
        if (employeeSelection)
            trace << QStringLiteral("employee selection");
        return employeeSelection;
    }
    bool ReportRunnerAvailable() const override { return runner; }
    // The values by name, in the order of the names.
    void RunReportModal(const QString& path, const ReportValues& values, const QString& caption) override
    {
        QStringList names = values.keys();
        names.sort();
        QStringList given;
        for (const QString& name : names)
            given << name + QLatin1Char('=') + values.value(name).toString();
        trace << QStringLiteral("report %1 [%2] %3").arg(path, given.join(QLatin1Char('|')), caption);
        reportValues = values;
    }
    QString CompanyName() const override { return QStringLiteral("ST. LUKE"); }
    QString CompanyAddress() const override { return QStringLiteral("QUEZON CITY"); }
    QString DueCompanyCode() const override { return QStringLiteral("SL"); }
    void ExitProgram() override { trace << QStringLiteral("exit"); }

    // Message boxes answer OK, or the next of answers when a test queues some.
    QList<int> answers;
    // The values of the last report run.
    ReportValues reportValues;
    int show(const QString& prompt, int flags, const QString& title) override
    {
        trace << QStringLiteral("box %1|%2|%3").arg(title).arg(flags).arg(prompt);
        return answers.isEmpty() ? MessageResult::OK : answers.takeFirst();
    }

private:
    bool picked(const QString& list, QString& code)
    {
        trace << list + QStringLiteral(".ShowList");
        if (!pick)
            return false;
        code = *pick;
        return true;
    }
    MessageService* previous_ = nullptr;
};
