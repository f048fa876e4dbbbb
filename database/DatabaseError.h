#pragma once
// Every failure of the database layer: which procedure or query failed, why in the program's own
// words, and what the driver or the system said (the details a box shows only when asked, and
// the log). Connection details never carry a password, so none can leak here.

#include <QString>
#include <stdexcept>

class DatabaseError : public std::runtime_error {
public:
    // What kind of failure it is, for a caller that says it in words of its own.
    enum class Fault {
        Other,
        LockWait,         // another connection's transaction held the rows past Database::LockWaitSeconds
        ConnectionLost,   // the connection broke; what its open transaction wrote is gone
    };

    // `reason` is in the program's words; `details` what the driver or the system said, never
    // shown but on asking (DatabaseFailureText hands them to the message box's Details).
    DatabaseError(QString what, QString reason, QString details = {}, Fault fault = Fault::Other)
        : std::runtime_error((what.isEmpty() ? reason : what + QStringLiteral(": ") + reason).toStdString()),
          what_(std::move(what)), reason_(std::move(reason)), details_(std::move(details)), fault_(fault) {}
    // A refusal told in the user's words, with no step to name.
    static DatabaseError refusal(QString sentence) { return DatabaseError(QString(), std::move(sentence)); }

    // The procedure, query or step that failed ("sp_SaveEmployeeSkill", "open database").
    const QString& procedure() const { return what_; }
    // Why it failed, in the program's words.
    const QString& reason() const { return reason_; }
    // The older name of reason().
    const QString& driverMessage() const { return reason_; }
    // The driver's or the system's own text (a file's path among it), or empty.
    const QString& details() const { return details_; }
    Fault fault() const { return fault_; }
    // The step and the reason, for the log and the tests (never the details).
    QString message() const { return QString::fromStdString(std::runtime_error::what()); }

    // A value a refusal names, in quotes: its start only when it is long, so that a box never
    // repeats a whole pasted text.
    static QString quoted(const QString& value)
    {
        constexpr int Shown = 40;
        if (value.size() <= Shown)
            return QLatin1Char('"') + value + QLatin1Char('"');
        // Never half of a character.
        const int cut = value.at(Shown - 1).isHighSurrogate() ? Shown - 1 : Shown;
        return QLatin1Char('"') + value.left(cut) + QStringLiteral("...\"");
    }

private:
    QString what_;
    QString reason_;
    QString details_;
    Fault fault_;
};
