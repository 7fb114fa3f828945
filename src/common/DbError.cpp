// The error raised by the database layer.
#include "DbError.h"

// The text passed to std::runtime_error is the same "number: description" string that Text()
// rebuilds from the two stored parts, so what() and Text() agree.
DbError::DbError(QString number, QString description)
    : std::runtime_error((number + ": " + description).toStdString()), number_(std::move(number)),
      description_(std::move(description))
{
}

DbError DbError::FromSql(const QSqlError& error, const QString& context)
{
    // When the driver gives no native code, the number falls back to the Qt error type as an
    // integer; for example, a connection error with no code becomes "1".
    QString number = error.nativeErrorCode();
    if (number.isEmpty())
        number = QString::number(static_cast<int>(error.type()));
    QString text = error.databaseText();
    // The text falls back from the database's text to Qt's general text, and then to a fixed line.
    if (text.isEmpty())
        text = error.text();
    if (text.isEmpty())
        text = "The database connection is not usable";
    // Any context follows the text in brackets before the whole is trimmed.
    if (!context.isEmpty())
        text += " [" + context + "]";
    return DbError(number, text.trimmed());
}

QString DbError::Text() const
{
    return number_ + ": " + description_;
}

// The caller's number is kept, but the description is always the fixed retry message.
PostingBusyError::PostingBusyError(QString number)
    : DbError(std::move(number),
              "Another workstation is posting a voucher. Nothing was saved; please try again "
              "in a moment. If this persists, run Refresh (F5).")
{
}
