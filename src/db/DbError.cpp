// The error raised by the database layer.
#include "db/DbError.h"

#include "core/FileSteps.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QStringList>

#include <cerrno>
#include <utility>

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
// its own line comes first and is kept; the driver's guess goes. A connection that cannot be
// made because the network does not reach the server (a link down or silent) loses the
// driver's "Is the server running on that host" too, which it keeps for a server that refused
// the connection (a stopped server), where it is apt.
const QString kGuess = QStringLiteral("This probably means the server terminated abnormally|"
                                      "before or while processing the request");
const QString kBroke = QStringLiteral(
    "server closed the connection unexpectedly|no connection to the server|SSL SYSCALL "
    "error: EOF detected|could not (receive data from|send data to) server: (Connection "
    "reset by peer|Broken pipe)");
const QString kSilent = QStringLiteral("could not (receive data from|send data to) server: "
                                       "(Connection timed out|No route to host|Network is "
                                       "unreachable)");
// libpq's line of a connection that could not be made: the server's name, its port and why.
const QString kNotReached = QStringLiteral(
    "connection to server at (\"[^\"]*\")(?: \\([^)]*\\))?, port (\\d+) failed: (Connection "
    "timed out|No route to host|Network is unreachable|Host is unreachable|timeout expired)");

// Anywhere in a text, or only at a line's start; the pattern is the first group either way.
QRegularExpression Within(const QString& pattern)
{
    return QRegularExpression('(' + pattern + ')');
}

QRegularExpression Anchored(const QString& pattern)
{
    return QRegularExpression("^(" + pattern + ')');
}

QString NotReachedWords(const QRegularExpressionMatch& m)
{
    return "the server at " + m.captured(2) + ", port " + m.captured(3) +
           " cannot be reached over the network: " + m.captured(4);
}

QStringList InTrueWords(const QStringList& lines)
{
    static const QRegularExpression guess = Anchored(kGuess);
    static const QRegularExpression broke = Anchored(kBroke);
    static const QRegularExpression silent = Anchored(kSilent);
    static const QRegularExpression notReached = Anchored(kNotReached);
    static const QRegularExpression serverGuess(
        "^Is the server running on that host and accepting TCP/IP connections\\?$");
    QStringList said;
    bool afterNotReached = false;
    for (const QString& line : lines) {
        const bool dropGuess = std::exchange(afterNotReached, false);
        if (guess.match(line).hasMatch() || (dropGuess && serverGuess.match(line).hasMatch()))
            continue;
        if (const QRegularExpressionMatch m = notReached.match(line); m.hasMatch()) {
            said << NotReachedWords(m);
            afterNotReached = true;
            continue;
        }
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

// The words of a write's disk for its errno.
struct DiskWords {
    QString Full, OutOfEntries, Failed, ReadOnly, NotDone;
};

// A write's errno in the words of its disk: full (no room), out of file entries (no entry left
// while it has room), failed or read-only; other failures in the write's own words, followed by
// what was not done.
QString WriteFailure(int failure, const QString& words, const QString& folder,
                     const DiskWords& disk)
{
    if (failure == ENOSPC &&
        CurrentFileSteps().Room(folder.isEmpty() ? QStringLiteral(".") : folder).OutOfEntries())
        return disk.OutOfEntries;
    if (failure == ENOSPC || failure == EDQUOT)
        return disk.Full;
    if (failure == EIO)
        return disk.Failed;
    if (failure == EROFS)
        return disk.ReadOnly;
    return words + ". " + disk.NotDone;
}

const QString kNothingRestored = QStringLiteral("Nothing was restored.");

} // namespace

QString BackupWriteFailure(int failure, const QString& words, const QString& folder)
{
    return WriteFailure(failure, words, folder,
                        {kBackupDiskFullMessage, kBackupDiskOutOfEntriesMessage,
                         kBackupDiskFailedMessage, kBackupDiskReadOnlyMessage,
                         QStringLiteral("No backup was made.")});
}

QString RestoreWriteFailure(int failure, const QString& words, const QString& folder,
                            const QString& booksLeftAt)
{
    const QString said =
        WriteFailure(failure, words, folder,
                     {kRestoreDiskFullMessage, kRestoreDiskOutOfEntriesMessage,
                      kRestoreDiskFailedMessage, kRestoreDiskReadOnlyMessage, kNothingRestored});
    return booksLeftAt.isEmpty()
               ? said
               : QString(said).replace(kNothingRestored, RestoredBooksLeft(booksLeftAt));
}

QString RestoredBooksLeft(const QString& where)
{
    return "The new books may be there: " + where + ". Look there before you restore again.";
}

QString LinkLossIn(const QString& text)
{
    static const QRegularExpression notReached = Within(kNotReached);
    static const QRegularExpression silent = Within(kSilent);
    static const QRegularExpression broke = Within(kBroke);
    if (const QRegularExpressionMatch m = notReached.match(text); m.hasMatch())
        return NotReachedWords(m);
    if (silent.match(text).hasMatch())
        return kLinkSilentCause;
    if (broke.match(text).hasMatch())
        return kLinkBrokenCause;
    return {};
}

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
