// The error raised by the database layer.
#include "db/DbError.h"

#include <QSqlQuery>

DbError::DbError(QString number, QString description)
    : NumberedError(std::move(number), std::move(description))
{
}

DbError DbError::FromSql(const QSqlError& error, const QString& context)
{
    QString number = error.nativeErrorCode();
    if (number.isEmpty())
        number = QString::number(static_cast<int>(error.type()));
    QString text = error.databaseText();
    if (text.isEmpty())
        text = error.text();
    if (text.isEmpty())
        text = "The database connection is not usable";
    if (!context.isEmpty())
        text += " [" + context + "]";
    return DbError(number, text.trimmed());
}

DbError DbError::FromFailedQuery(QSqlQuery&& query, const QString& context)
{
    return FromFailedQuery(std::make_shared<const QSqlQuery>(std::move(query)), context);
}

DbError DbError::FromFailedQuery(std::shared_ptr<const QSqlQuery> query, const QString& context)
{
    DbError error = FromSql(query->lastError(), context);
    error.failedQuery_ = std::move(query);
    return error;
}

PostingBusyError::PostingBusyError(QString number)
    : DbError(std::move(number),
              "Another workstation is posting a voucher. Nothing was saved; please try again "
              "in a moment. If this persists, run Refresh (F5).")
{
}

namespace {

QString Reconnection(bool reopened)
{
    return reopened ? QString()
                    : QString(" The server cannot be reached now: the connection is opened again "
                              "at the next step, or with Refresh (F5).");
}

} // namespace

ConnectionLostError::ConnectionLostError(const DbError& cause, bool reopened)
    : DbError(
          cause.Number(),
          "The connection to the database server was lost (" + cause.Description() +
              "). What was not yet saved has not been saved." +
              (reopened ? QString(" The connection has been opened again.") : Reconnection(false)))
{
}

ConnectionLostError::ConnectionLostError(QString number, QString description)
    : DbError(std::move(number), std::move(description))
{
}

CommitUnknownError::CommitUnknownError(const DbError& cause, bool reopened,
                                       const QString& description)
    : ConnectionLostError(cause.Number(), description + Reconnection(reopened)), reopened_(reopened)
{
}

CommitUnknownError::CommitUnknownError(const CommitUnknownError& other, const QString& description)
    : ConnectionLostError(other.Number(), description + Reconnection(other.reopened_)),
      reopened_(other.reopened_)
{
}
