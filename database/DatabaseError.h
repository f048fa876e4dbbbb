#pragma once
// Every failure of the database layer: which procedure or query failed and the
// driver's message. Connection details never carry a password, so none can leak here.

#include <QString>
#include <stdexcept>

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(QString what, QString driverMessage)
        : std::runtime_error((what.isEmpty() ? driverMessage : what + QStringLiteral(": ") + driverMessage).toStdString()),
          what_(std::move(what)), driverMessage_(std::move(driverMessage)) {}
    // A refusal told in the user's words, with no step to name.
    static DatabaseError refusal(QString sentence) { return DatabaseError(QString(), std::move(sentence)); }

    // The procedure, query or step that failed ("sp_SaveEmployeeSkill", "open database").
    const QString& procedure() const { return what_; }
    const QString& driverMessage() const { return driverMessage_; }
    QString message() const { return QString::fromStdString(std::runtime_error::what()); }

private:
    QString what_;
    QString driverMessage_;
};
