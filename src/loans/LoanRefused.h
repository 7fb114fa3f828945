// A loan computation refused for its input (terms that give no schedule, interest without a
// day basis). The calling window shows the message.
#pragma once

#include <QString>

#include <stdexcept>

class LoanRefused : public std::runtime_error {
public:
    explicit LoanRefused(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message)
    {
    }
    const QString& Message() const { return message_; }

private:
    QString message_;
};
