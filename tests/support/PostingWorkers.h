// Other workstations for the posting tests: posting_worker processes started on a test's
// office, read line by line, frozen and killed.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>

#include <memory>

class OfficeFixture;

// What a worker posts: two-line journal vouchers, two-line purchase orders, or two-line loan
// receipts.
enum class PostingWorkerTask { JournalVouchers, PurchaseOrders, LoanReceipts };

struct PostingWorkerOptions {
    int WaitMs = 5000;    // how long a posting waits for the lock
    int Count = 1;        // vouchers to post
    bool Hang = false;    // take the lock and hang inside the posting instead
    int IdleBoundMs = -1; // the server's idle-in-transaction bound (a posting's too when
                          // smaller); -1: the program's
    PostingWorkerTask Task = PostingWorkerTask::JournalVouchers;
};

// Starts a worker whose postings (and server connection) carry the name holder.
std::unique_ptr<QProcess> StartPostingWorker(const OfficeFixture& office, const QString& holder,
                                             const PostingWorkerOptions& options);
// Starts `workers` workers ("ws0", "ws1", ...) that each post `each` vouchers (or orders) at
// once, waiting up to 30 s for the lock, and waits for all of them; a worker that fails is a
// test failure.
void RunPostingWorkers(const OfficeFixture& office, int workers, int each,
                       PostingWorkerTask task = PostingWorkerTask::JournalVouchers);
// The embedded store's writers' queue: the counter of tickets taken, at the start of its file (0
// while there is none); and a wait (up to 20 s) until a worker has taken its ticket, that is
// until the counter moves past `before`, false when it never does.
qint64 TicketsTaken(const QString& queueFile);
bool WaitForTicketPast(const QString& queueFile, qint64 before);
// Waits (up to 20 s) until the worker has printed the line; a test failure otherwise.
void WaitForWorkerLine(QProcess& worker, const QByteArray& line);
// Freezes (SIGSTOP) or thaws (SIGCONT) the worker, as a hung program would be.
void FreezeWorker(QProcess& worker);
void ThawWorker(QProcess& worker);
void KillWorker(QProcess& worker);
