// The error raised by the database layer: a number and a description, shown to the user as
// "number: description".
#pragma once

#include "core/NumberedError.h"

#include <QSqlError>
#include <QString>

#include <memory>

class QSqlQuery;

// What a lost link is called when the driver says no more than that it broke, or that the
// server did not answer in time.
inline const QString kLinkBrokenCause =
    QStringLiteral("the network link broke, or the server ended the session");
inline const QString kLinkSilentCause =
    QStringLiteral("the network link to the server stopped answering");
// In the words of the messages above, how a link to the server failed, as a text (a client
// tool's output) tells it: the server not reached over the network, a link that stopped
// answering or one that broke; empty when the text tells no such failure.
QString LinkLossIn(const QString& text);
// The embedded store's I/O error: the disk failed, not the books.
inline const QString kDiskFailedMessage = QStringLiteral(
    "The disk that holds the books could not be read or written (disk I/O error). Check the "
    "disk and its connection, then try again.");
// The same error while a backup was written: the backup's disk failed, not the books'.
inline const QString kBackupDiskFailedMessage = QStringLiteral(
    "The disk that the backup is written to could not be written (disk I/O error). No backup was "
    "made. Check the disk and its connection, then try again.");
// A backup's disk that is full (the engine's "database or disk is full", or a file of the
// backup that the system found no room or no file entry for): the books lack nothing.
inline const QString kBackupDiskFullMessage =
    QStringLiteral("The disk that the backup is written to is full. No backup was made. Make room "
                   "on it, or choose another disk, then try again.");
inline const QString kBackupDiskReadOnlyMessage =
    QStringLiteral("The disk that the backup is written to is read-only. No backup was made. "
                   "Choose another disk or folder, then try again.");
inline const QString kBackupDiskOutOfEntriesMessage =
    QStringLiteral("The disk that the backup is written to has no free file entries left, though "
                   "it has room. No backup was made. Remove files you do not need from it, or "
                   "choose another disk, then try again.");
// The words for a failed write of the backup's own files (the backup and its side file, their
// creation among them, with the system's errno): its disk failed, is full, out of file entries
// (no room for a file while it has room for bytes: statvfs of `folder`, through
// core/FileSteps.h) or read-only; other failures keep their own words, and say that no backup
// was made.
QString BackupWriteFailure(int failure, const QString& words, const QString& folder = {});
// The same while a backup is restored: the disk of the books being restored failed, is full or
// read-only, and nothing was restored.
inline const QString kRestoreDiskFailedMessage = QStringLiteral(
    "The disk that the books are restored to could not be written (disk I/O error). Nothing was "
    "restored. Check the disk and its connection, then try again.");
inline const QString kRestoreDiskFullMessage =
    QStringLiteral("The disk that the books are restored to is full. Nothing was restored. Make "
                   "room on it, then try again.");
inline const QString kRestoreDiskOutOfEntriesMessage =
    QStringLiteral("The disk that the books are restored to has no free file entries left, though "
                   "it has room. Nothing was restored. Remove files you do not need from it, then "
                   "try again.");
inline const QString kRestoreDiskReadOnlyMessage =
    QStringLiteral("The disk that the books are restored to is read-only. Nothing was restored. "
                   "Make it writable, then try again.");
// folder: the folder of the books, whose disk may be out of file entries. booksLeftAt: where the
// new books that the failed restore made may be (made durable, and not known to be gone); the
// words then say so in place of "Nothing was restored".
QString RestoreWriteFailure(int failure, const QString& words, const QString& folder = {},
                            const QString& booksLeftAt = {});
// "The new books may be there: <where>. Look there before you restore again."
QString RestoredBooksLeft(const QString& where);

class DbError : public NumberedError {
public:
    DbError(QString number, QString description);

    // Builds the error from what the driver reported: the engine's own code is the number
    // (SQLite's result code, PostgreSQL's SQLSTATE), the engine's message the description.
    // The statement that failed, if given, goes to the log (qWarning) with the driver's whole
    // text, never into the description that the user sees.
    static DbError FromSql(const QSqlError& error, const QString& statement = {});

    // The error of a statement that failed, which the error keeps until it is handled.
    // PostgreSQL frees a prepared statement only when its query is destroyed, and inside a
    // failed transaction it refuses to, which would leave the statement behind for the rest
    // of the session; the transaction rolls back while the error unwinds, so the statement
    // is freed afterwards, with the error. Catch the error outside the transaction's scope.
    static DbError FromFailedQuery(QSqlQuery&& query, const QString& statement);
    // The same for a failed query that others may share (a connection's kept statement,
    // taken out of its statements).
    static DbError FromFailedQuery(std::shared_ptr<const QSqlQuery> query,
                                   const QString& statement);

private:
    std::shared_ptr<const QSqlQuery> failedQuery_;
};

// Posting could not start because another workstation holds the posting lock (or a lock row
// was left in IsFree); nothing was written.
class PostingBusyError : public DbError {
public:
    explicit PostingBusyError(QString number);
};

// The link to the database server was lost, or the server ended the session (a restart, or a
// session that sat too long inside a transaction). The server rolled back what the unfinished
// transaction wrote. The connection has been opened again where the server could be reached;
// otherwise the next statement or Refresh (F5) opens it.
class ConnectionLostError : public DbError {
public:
    ConnectionLostError(const DbError& cause, bool reopened);

protected:
    ConnectionLostError(QString number, QString description);
};

// The link was lost while the server committed: the transaction may or may not have been
// saved, and the program cannot tell which. The caller keeps what the user entered.
class CommitUnknownError : public ConnectionLostError {
public:
    // description says what may have been saved and what to check.
    CommitUnknownError(const DbError& cause, bool reopened, const QString& description);
    // The same outcome described for another kind of save (a posting names the voucher).
    CommitUnknownError(const CommitUnknownError& other, const QString& description);

    bool Reopened() const { return reopened_; }

private:
    bool reopened_;
};
