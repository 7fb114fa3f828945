// A PostgreSQL posting held between its commit and its durable confirmation, for the tests of
// what other workstations and a stopped server see in between: a trigger makes the named
// workstation's confirmation wait for a lock that the test holds, and the posting runs on a
// thread with a connection of its own.
#pragma once

#include "db/ConnectionSettings.h"
#include "support/MinimalPosting.h"

#include <QSqlDatabase>
#include <QString>

#include <memory>
#include <optional>

class QThread;

class HeldConfirmation {
public:
    // Installs the trigger in the books of `db` and takes the lock on `db`, which must stay
    // open until Release.
    HeldConfirmation(const QSqlDatabase& db, const QString& workstation);
    // Waits (up to 20 s) until a confirmation waits for the lock; false when none came.
    bool WaitUntilHeld();
    // Lets the confirmation go on.
    void Release();

private:
    QSqlDatabase db_;
};

// A minimal voucher posted on a thread, by a workstation named `workstation` on a connection
// of its own.
class PostingThread {
public:
    PostingThread(const ConnectionSettings& books, const QString& workstation);
    ~PostingThread();

    // Waits (up to 30 s) for the posting to end; false when it has not.
    bool Finish();
    // After Finish: the voucher, or none when the posting threw.
    const std::optional<PostedVoucher>& Posted() const { return posted_; }
    // After Finish: the error's text, and whether the outcome was unknown.
    const QString& Error() const { return error_; }
    bool Unknown() const { return unknown_; }

private:
    std::unique_ptr<QThread> thread_;
    std::optional<PostedVoucher> posted_;
    QString error_;
    bool unknown_ = false;
};
