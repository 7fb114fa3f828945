// The error of a calendar operation asked for a date it cannot handle (a year outside the
// calendar table, an unreadable date, a negative count). Windows show it as a message.
#pragma once

#include <QString>

#include <stdexcept>

class BsCalendarError : public std::runtime_error {
public:
    explicit BsCalendarError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message)
    {
    }
    const QString& Message() const { return message_; }

private:
    QString message_;
};
