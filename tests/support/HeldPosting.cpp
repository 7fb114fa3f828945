// A PostgreSQL posting held between its commit and its durable confirmation.
#include "support/HeldPosting.h"

#include "db/Connections.h"
#include "db/DbError.h"
#include "db/Sql.h"

#include <QElapsedTimer>
#include <QThread>

namespace {

// The session lock a held confirmation waits for (the one-key form: objsubid 1).
constexpr int kHoldKey = 4711;

} // namespace

// The trigger takes the transaction-level advisory lock on kHoldKey only for the named
// workstation's PostingConfirm rows. Because this constructor then holds the same key at session
// level on db_, that confirmation blocks until Release while other workstations go through.
HeldConfirmation::HeldConfirmation(const QSqlDatabase& db, const QString& workstation) : db_(db)
{
    // The workstation's name is the test's own constant, written into the trigger's text.
    ExecSql(db_, "CREATE OR REPLACE FUNCTION hold_confirmation() RETURNS trigger "
                 "LANGUAGE plpgsql AS $$ BEGIN IF NEW.Workstation = '" +
                     workstation + "' THEN PERFORM pg_advisory_xact_lock(" +
                     QString::number(kHoldKey) + "); END IF; RETURN NEW; END $$");
    ExecSql(db_, "CREATE TRIGGER hold_confirmation BEFORE INSERT OR UPDATE ON PostingConfirm "
                 "FOR EACH ROW EXECUTE FUNCTION hold_confirmation()");
    // The lock is session level, so it stays held across this connection's transactions until
    // Release unlocks it.
    ScalarSql(db_, "SELECT pg_advisory_lock(?)", {kHoldKey});
}

// Polls pg_locks every 20 ms, about 1000 times in the 20 s, for an ungranted advisory request on
// the key; objsubid 1 is the one-key form the trigger uses.
bool HeldConfirmation::WaitUntilHeld()
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 20000) {
        if (ScalarSql(db_,
                      "SELECT count(*) FROM pg_locks WHERE locktype = 'advisory' AND NOT granted "
                      "AND objid = CAST(? AS oid) AND objsubid = 1",
                      {kHoldKey})
                .toInt() > 0)
            return true;
        QThread::msleep(20);
    }
    return false;
}

void HeldConfirmation::Release()
{
    // Unlocking lets the blocked confirmation take its transaction lock and commit.
    ScalarSql(db_, "SELECT pg_advisory_unlock(?)", {kHoldKey});
}

// The settings are copied with the workstation set and captured by value. The thread opens a
// connection of its own, named after the workstation so that two threads' names differ.
PostingThread::PostingThread(const ConnectionSettings& books, const QString& workstation)
{
    ConnectionSettings settings = books;
    settings.Workstation = workstation;
    thread_.reset(QThread::create([this, settings] {
        const QString name = "posting-thread:" + settings.Workstation;
        try {
            const QSqlDatabase db = OpenOfficeConnection(name, settings);
            // CommitUnknownError sets unknown_ as well as the text; any other DbError records only
            // the text.
            posted_ = PostMinimalVoucher(db, settings.Workstation, 5000, 1);
        } catch (const CommitUnknownError& e) {
            unknown_ = true;
            error_ = e.Text();
        } catch (const DbError& e) {
            error_ = e.Text();
        }
        // The connection is closed after the posting and after either caught error.
        CloseConnection(name);
    }));
    thread_->start();
}

PostingThread::~PostingThread()
{
    // The wait has no limit, so the thread ends before the members it writes are destroyed.
    thread_->wait();
}

bool PostingThread::Finish()
{
    // Returns false when 30 s pass first; the thread keeps running.
    return thread_->wait(30000);
}
