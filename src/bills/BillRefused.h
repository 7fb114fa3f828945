// A bill write or build refused for what it was given (a range off the grid, pads that have
// moved); nothing was written. The calling window shows the message.
#pragma once

#include "core/NumberedError.h"

#include <QString>

#include <stdexcept>

class BillRefused : public std::runtime_error {
public:
    explicit BillRefused(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message)
    {
    }
    const QString& Message() const { return message_; }

private:
    QString message_;
};

// A pad count over a type of no bills per pad: the error the windows show for a division by 0.
class PadCountError : public NumberedError {
public:
    PadCountError() : NumberedError("11", "Division by zero") {}
};

// The refusal of a delete, or of a save, of pads that have moved since.
inline const QString kPadsMovedMessage =
    QStringLiteral("Related transaction found.\nThis transaction can not be deleted.");
