#pragma once
// A refused upkeep step of a code list (empty input, a duplicate, an unknown code);
// message() is written for the user.

#include <QString>
#include <stdexcept>

class LookupError : public std::runtime_error {
public:
    explicit LookupError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};
