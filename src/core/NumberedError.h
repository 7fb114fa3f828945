// An error with a number and a description, shown to the user as "number: description". The
// database layer's errors are of this kind; so is any other failure that carries a number.
#pragma once

#include <QString>

#include <stdexcept>

class NumberedError : public std::runtime_error {
public:
    NumberedError(QString number, QString description);

    const QString& Number() const { return number_; }
    const QString& Description() const { return description_; }
    // "number: description", the form every message box shows.
    QString Text() const;

private:
    QString number_;
    QString description_;
};
