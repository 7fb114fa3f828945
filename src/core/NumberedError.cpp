// An error with a number and a description.
#include "core/NumberedError.h"

NumberedError::NumberedError(QString number, QString description)
    : std::runtime_error((number + ": " + description).toStdString()), number_(std::move(number)),
      description_(std::move(description))
{
}

QString NumberedError::Text() const
{
    return number_ + ": " + description_;
}
