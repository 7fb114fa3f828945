// Other workstations for the posting tests.
#include "support/PostingWorkers.h"

#include "core/AppFolder.h"
#include "support/OfficeFixture.h"
#include "support/TestPaths.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <signal.h>

#include <vector>

// Passes the fixture's connection settings and the app folder as the worker's positional
// arguments, and returns the process once started.
std::unique_ptr<QProcess> StartPostingWorker(const OfficeFixture& office, const QString& holder,
                                             const PostingWorkerOptions& options)
{
    auto p = std::make_unique<QProcess>();
    const ConnectionSettings& s = office.Settings();
    // The order must match the worker's usage line; Hang wins over Task, and JournalVouchers
    // becomes "post".
    QStringList args = {AppFolder(),
                        s.Server,
                        s.Login,
                        s.Password,
                        s.Database,
                        holder,
                        QString::number(options.WaitMs),
                        QString::number(options.Count),
                        options.Hang                                        ? "hang"
                        : options.Task == PostingWorkerTask::PurchaseOrders ? "orders"
                        : options.Task == PostingWorkerTask::LoanReceipts   ? "receipts"
                                                                            : "post"};
    // -1 leaves the argument out, so the worker keeps the program's idle bound.
    if (options.IdleBoundMs >= 0)
        args << QString::number(options.IdleBoundMs);
    p->start(PostingWorkerProgram(), args);
    // A start that fails within 10 s is a test failure, but the process is still returned.
    EXPECT_TRUE(p->waitForStarted(10000));
    return p;
}

void WaitForWorkerLine(QProcess& worker, const QByteArray& line)
{
    QElapsedTimer t;
    t.start();
    QByteArray seen;
    // Output is gathered across reads, since a line can arrive in pieces; each wait is 200 ms, the
    // whole up to 20 s.
    while (!seen.contains(line) && t.elapsed() < 20000) {
        worker.waitForReadyRead(200);
        seen += worker.readAllStandardOutput();
    }
    ASSERT_TRUE(seen.contains(line))
        << "worker said: " << seen.constData() << worker.readAllStandardError().constData();
}

void FreezeWorker(QProcess& worker)
{
    // SIGSTOP cannot be caught, so the worker halts wherever it is, keeping its connection and
    // whatever it holds.
    ASSERT_EQ(::kill(pid_t(worker.processId()), SIGSTOP), 0);
}

void ThawWorker(QProcess& worker)
{
    ::kill(pid_t(worker.processId()), SIGCONT);
}

void KillWorker(QProcess& worker)
{
    ThawWorker(worker); // a stopped process takes SIGKILL too, but let it go cleanly
    worker.kill();
    // Waits up to 10 s for the killed process to end.
    worker.waitForFinished(10000);
}

void RunPostingWorkers(const OfficeFixture& office, int workers, int each, PostingWorkerTask task)
{
    std::vector<std::unique_ptr<QProcess>> running;
    // Every worker starts before any is waited on, so their postings contend for the lock.
    for (int i = 0; i < workers; ++i)
        running.push_back(StartPostingWorker(office, QString("ws%1").arg(i),
                                             {.WaitMs = 30000, .Count = each, .Task = task}));
    for (auto& p : running) {
        // A worker still running after 60 s ends this helper as a fatal failure.
        ASSERT_TRUE(p->waitForFinished(60000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().constData();
    }
}

qint64 TicketsTaken(const QString& queueFile)
{
    QFile file(queueFile);
    qint64 taken = 0;
    // A missing or unreadable file leaves the count at 0; the first 8 bytes are read in this
    // machine's byte order.
    if (file.open(QIODevice::ReadOnly))
        file.read(reinterpret_cast<char*>(&taken), sizeof taken);
    return taken;
}

bool WaitForTicketPast(const QString& queueFile, qint64 before)
{
    QElapsedTimer asking;
    asking.start();
    // Polls every 5 ms.
    while (TicketsTaken(queueFile) == before && asking.elapsed() < 20000)
        QThread::msleep(5);
    return TicketsTaken(queueFile) > before;
}
