// The error raised by the database layer.
#include "db/DbError.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QStringList>

#include <sqlite3.h>

DbError::DbError(QString number, QString description)
    : NumberedError(std::move(number), std::move(description))
{
}

namespace {

// The engine's message as the user should read it. PostgreSQL's, as QPSQL hands it on, starts
// with its severity ("ERROR:  "), may quote the statement around the error's position (a
// "LINE n:" line and one that points into it; "QUERY:" and "CONTEXT:" for a statement run on
// the server's side) and ends with the SQLSTATE in parentheses, which is the error's number.
// SQLite's message is one line without any of these.
// libpq's own words for a failed link send an administrator to a server that is well: "server
// closed the connection unexpectedly / This probably means the server terminated abnormally"
// comes as much from a network cut, after which the server ended the session that nobody
// answered, as from a server that stopped. Where the server said why it ended the session,
// its own line comes first and is kept; the driver's guess goes.
QStringList InTrueWords(const QStringList& lines)
{
    static const QRegularExpression guess("^(This probably means the server terminated "
                                          "abnormally|before or while processing the request)");
    static const QRegularExpression broke(
        "^(server closed the connection unexpectedly|no connection to the server|SSL SYSCALL "
        "error: EOF detected|could not (receive data from|send data to) server: (Connection "
        "reset by peer|Broken pipe))");
    static const QRegularExpression silent("^could not (receive data from|send data to) server: "
                                           "(Connection timed out|No route to host|Network is "
                                           "unreachable)");
    QStringList said;
    for (const QString& line : lines) {
        if (guess.match(line).hasMatch())
            continue;
        if (broke.match(line).hasMatch() || silent.match(line).hasMatch()) {
            if (said.isEmpty())
                said << (silent.match(line).hasMatch() ? kLinkSilentCause : kLinkBrokenCause);
            continue;
        }
        said << line;
    }
    return said;
}

// SQLite's "disk I/O error" (any I/O error but memory's) names what failed in words that a
// user reads as damaged books: the disk, or its cable, failed to give or take the pages.
bool IsDiskError(const QString& number)
{
    bool isCode = false;
    const int code = number.toInt(&isCode);
    // SQLite's codes are short numbers; PostgreSQL's SQLSTATEs have five characters and
    // libpq's own errors carry the driver's error type (1 to 4).
    return isCode && number.size() < 5 && (code & 0xff) == SQLITE_IOERR &&
           code != SQLITE_IOERR_NOMEM;
}

QString EngineMessage(const QSqlError& error, const QString& number)
{
    static const QRegularExpression severity("^(ERROR|FATAL|PANIC):\\s+");
    static const QRegularExpression statementLine("^(LINE \\d+:|QUERY:|CONTEXT:|\\s*\\^\\s*$)");
    QString text = error.databaseText().trimmed();
    // QPSQL appends the SQLSTATE, or "()" to an error of libpq's own, which has none.
    if (text.endsWith('(' + number + ')'))
        text.chop(number.size() + 2);
    else if (error.nativeErrorCode().isEmpty() && text.endsWith("()"))
        text.chop(2);
    QStringList kept;
    for (const QString& line : text.split('\n', Qt::SkipEmptyParts))
        if (!statementLine.match(line).hasMatch())
            kept << line.trimmed();
    if (!kept.isEmpty())
        kept.front().remove(severity);
    text = InTrueWords(kept).join('\n');
    if (text.isEmpty())
        text = error.text().trimmed();
    if (text.isEmpty())
        text = "The database connection is not usable";
    if (IsDiskError(number))
        return kDiskFailedMessage;
    return text;
}

} // namespace

DbError DbError::FromSql(const QSqlError& error, const QString& statement)
{
    QString number = error.nativeErrorCode();
    if (number.isEmpty())
        number = QString::number(static_cast<int>(error.type()));
    // The statement goes to the log, never into the message: a posting's is kilobytes long.
    if (!statement.isEmpty())
        qWarning("Statement failed with %s: %s\n%s", qPrintable(number),
                 qPrintable(error.text().trimmed()), qPrintable(statement));
    return DbError(number, EngineMessage(error, number));
}

DbError DbError::FromFailedQuery(QSqlQuery&& query, const QString& statement)
{
    return FromFailedQuery(std::make_shared<const QSqlQuery>(std::move(query)), statement);
}

DbError DbError::FromFailedQuery(std::shared_ptr<const QSqlQuery> query, const QString& statement)
{
    DbError error = FromSql(query->lastError(), statement);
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
