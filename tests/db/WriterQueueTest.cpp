// The queue of the embedded store's writers: turns in the order asked, a wait given up leaves
// nothing behind, a writer stopped in line is passed over unless it holds the engine's lock,
// one stopped while drawing its ticket holds up the others once, one that waits for the
// engine's lock after its turn is not passed over, and a damaged counter starts again without
// putting anyone before the writers in line.
#include "db/WriterQueue.h"

#include "core/AppFolder.h"
#include "db/Connections.h"
#include "db/DbError.h"
#include "db/Sql.h"
#include "db/Transaction.h"
#include "support/LogCapture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The queue's counter of tickets, at the start of its file.
qint64 Counter(const QString& file)
{
    QFile queue(WriterQueueFile(file));
    qint64 next = -1;
    if (queue.open(QIODevice::ReadOnly))
        queue.read(reinterpret_cast<char*>(&next), sizeof next);
    return next;
}

void SetCounter(const QString& file, qint64 next)
{
    QFile queue(WriterQueueFile(file));
    ASSERT_TRUE(queue.open(QIODevice::WriteOnly));
    ASSERT_EQ(queue.write(reinterpret_cast<const char*>(&next), sizeof next), sizeof next);
}

// Waits until a writer has taken the ticket after `before`.
void WaitForTicket(const QString& file, qint64 before)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Counter(file) == before && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_NE(Counter(file), before) << "the writer never asked";
}

// Another workstation's writer: a child process that takes a turn on the file's queue when
// told, and is stopped as a hung program would be.
class OtherProcessWriter {
public:
    enum class Stop {
        WhileWaiting,
        AfterItsTurn,
        HoldingTheEngineLock,
        // Holding the queue's header, as while drawing its ticket.
        HoldingTheHeader,
        // Holding the books' write lock, taken in its turn, before it marked so in the queue.
        BeforeItsMark,
    };

    // Forked before this process opens the queue: a child shares the openings it inherits,
    // and would hold their locks after this process has given them back.
    OtherProcessWriter(const QString& file, Stop stop) : stop_(stop)
    {
        if (::pipe(go_) != 0 || ::pipe(ready_) != 0 || (pid_ = ::fork()) < 0)
            return;
        if (pid_ == 0) {
            char byte = 0;
            if (::read(go_[0], &byte, 1) != 1)
                ::_exit(1);
            if (stop == Stop::HoldingTheHeader) {
                const int fd = ::open(QFile::encodeName(WriterQueueFile(file)).constData(),
                                      O_RDWR | O_CREAT, 0600);
                struct flock header {};
                header.l_type = F_WRLCK;
                header.l_whence = SEEK_SET;
                header.l_len = 2 * sizeof(qint64);
                if (fd < 0 || ::fcntl(fd, F_OFD_SETLK, &header) != 0)
                    ::_exit(4);
            }
            std::optional<WriterTurn> turn;
            if (stop != Stop::HoldingTheHeader)
                turn = TakeWriterTurn(file, 60000);
            if (stop != Stop::HoldingTheHeader && (!turn || !turn->IsHeld()))
                ::_exit(2);
            if (stop == Stop::HoldingTheEngineLock)
                turn->MarkEngineLockTaken();
            sqlite3* books = nullptr; // the engine's own calls: the child runs no Qt
            if (stop == Stop::BeforeItsMark &&
                (sqlite3_open(QFile::encodeName(file).constData(), &books) != SQLITE_OK ||
                 sqlite3_exec(books, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK))
                ::_exit(5);
            if (::write(ready_[1], &byte, 1) != 1)
                ::_exit(3);
            ::raise(SIGSTOP);
            ::pause();
            ::_exit(0);
        }
    }
    ~OtherProcessWriter()
    {
        if (pid_ <= 0)
            return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    OtherProcessWriter(const OtherProcessWriter&) = delete;
    OtherProcessWriter& operator=(const OtherProcessWriter&) = delete;

    // Asks for the turn and stops, while waiting for it or once it has it.
    void AskAndStop(const QString& file)
    {
        ASSERT_GT(pid_, 0) << "no child process";
        const qint64 before = Counter(file);
        ASSERT_EQ(::write(go_[1], "g", 1), 1);
        if (stop_ == Stop::WhileWaiting) {
            WaitForTicket(file, before);
            ASSERT_EQ(::kill(pid_, SIGSTOP), 0);
            return;
        }
        char byte = 0;
        ASSERT_EQ(::read(ready_[0], &byte, 1), 1) << "the child got no turn";
    }

private:
    Stop stop_;
    int go_[2] = {-1, -1};
    int ready_[2] = {-1, -1};
    pid_t pid_ = -1;
};

// While it lives no timer can be made: a timer reserves one of the pending signals, and the
// process may hold none.
class NoTimers {
public:
    NoTimers()
    {
        ::getrlimit(RLIMIT_SIGPENDING, &before_);
        struct rlimit none = before_;
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_SIGPENDING, &none);
    }
    ~NoTimers() { ::setrlimit(RLIMIT_SIGPENDING, &before_); }
    NoTimers(const NoTimers&) = delete;
    NoTimers& operator=(const NoTimers&) = delete;

private:
    struct rlimit before_ {};
};

int ThreadCount()
{
    return int(QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// Books of the embedded store with one table, closed again, as a child process may open them.
void CreateBooks(const QString& file)
{
    CreatePrivateFile(file);
    ExecSql(OpenSqliteFile("queue-books", file), "CREATE TABLE t (x integer)");
    CloseConnection("queue-books");
}

} // namespace

TEST(WriterQueue, WritersAreServedInTheOrderTheyAsked)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("books.db");
    std::optional<WriterTurn> holder = TakeWriterTurn(file, 0);
    ASSERT_TRUE(holder && holder->IsHeld());
    holder->MarkEngineLockTaken(); // at work, however long the others take to ask

    std::mutex mutex;
    QList<int> served;
    std::vector<std::thread> writers;
    // Each writer asks once the one before it has, and works a moment in its turn, so that
    // the next in line may find it at work or done.
    const auto ask = [&](int writer, int waitMs) {
        const qint64 before = Counter(file);
        writers.emplace_back([&, writer, waitMs] {
            const std::optional<WriterTurn> turn = TakeWriterTurn(file, waitMs);
            if (!turn)
                return;
            std::lock_guard lock(mutex);
            served << writer;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
        WaitForTicket(file, before);
    };
    ask(0, 20000);
    ask(1, 20000);
    // One that gives up its wait in the middle leaves the queue and nothing of its own behind:
    // no thread still waiting for the holder.
    const int threads = ThreadCount();
    ask(2, 100);
    writers.back().join();
    EXPECT_EQ(ThreadCount(), threads);
    for (int writer = 3; writer < 8; ++writer)
        ask(writer, 20000);
    EXPECT_TRUE(served.isEmpty());

    holder.reset();
    for (std::thread& writer : writers)
        if (writer.joinable())
            writer.join();
    EXPECT_EQ(served, (QList<int>{0, 1, 3, 4, 5, 6, 7}));
}

TEST(WriterQueue, AWriterAloneSetsNoTimerAndOneInLineOne)
{
    const auto spent = [](const WriterQueueCost& since) {
        const WriterQueueCost now = WriterQueueCostSoFar();
        return WriterQueueCost{now.TimedWaits - since.TimedWaits, now.Timers - since.Timers,
                               now.LockCalls - since.LockCalls};
    };
    QTemporaryDir folder;
    const QString file = folder.filePath("books.db");
    // Alone in the queue: the header, the ticket and a look at the line, tried without a wait.
    constexpr int kTurns = 10;
    WriterQueueCost before = WriterQueueCostSoFar();
    for (int turn = 0; turn < kTurns; ++turn) {
        std::optional<WriterTurn> alone = TakeWriterTurn(file, 1000);
        ASSERT_TRUE(alone && alone->IsHeld());
        alone->MarkEngineLockTaken();
    }
    const WriterQueueCost alone = spent(before);
    EXPECT_EQ(alone.TimedWaits, 0);
    EXPECT_EQ(alone.Timers, 0);
    EXPECT_LE(alone.LockCalls, kTurns * 6);

    // In line behind a writer at work for a third of a second: one timer each, set for a wait
    // on the writer just before and again after each look at the line, a tenth of a second
    // apart.
    std::optional<WriterTurn> holder = TakeWriterTurn(file, 0);
    ASSERT_TRUE(holder && holder->IsHeld());
    holder->MarkEngineLockTaken();
    before = WriterQueueCostSoFar();
    constexpr int kWriters = 3;
    std::atomic<int> served{0};
    std::vector<std::thread> writers;
    for (int writer = 0; writer < kWriters; ++writer) {
        const qint64 asked = Counter(file);
        writers.emplace_back([&] {
            if (const std::optional<WriterTurn> turn = TakeWriterTurn(file, 20 * kPassOverMs))
                if (turn->IsHeld())
                    ++served;
        });
        WaitForTicket(file, asked);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(350));
    holder.reset();
    for (std::thread& writer : writers)
        writer.join();
    EXPECT_EQ(served, kWriters);
    const WriterQueueCost inLine = spent(before);
    EXPECT_GE(inLine.TimedWaits, 3 * kWriters);
    EXPECT_EQ(inLine.Timers, kWriters) << "one timer for all the waits of a writer";
    EXPECT_LE(inLine.LockCalls, 10 * (kWriters + inLine.TimedWaits));
}

TEST(WriterQueue, ADamagedCounterStartsAgainFromZero)
{
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    // Near the largest number no lock can name the bytes of the tickets after it.
    for (const qint64 counter : {largest - 10, largest, qint64(-1)}) {
        SCOPED_TRACE(counter);
        QTemporaryDir folder;
        const QString file = folder.filePath("books.db");
        SetCounter(file, counter);
        for (int turn = 0; turn < 4; ++turn) {
            const std::optional<WriterTurn> held = TakeWriterTurn(file, 1000);
            ASSERT_TRUE(held);
            EXPECT_TRUE(held->IsHeld()) << "turn " << turn << " went without the queue";
        }
        EXPECT_GE(Counter(file), 1);
        EXPECT_LE(Counter(file), 4);
        const std::optional<WriterTurn> held = TakeWriterTurn(file, 1000);
        EXPECT_FALSE(TakeWriterTurn(file, 0)) << "the queue keeps nobody out";
    }
}

TEST(WriterQueue, AWriterStoppedInLineIsPassedOverUnlessItHoldsTheEngineLock)
{
    using Stop = OtherProcessWriter::Stop;
    constexpr int kWaitMs = 3 * kPassOverMs;
    for (const Stop stop : {Stop::WhileWaiting, Stop::AfterItsTurn, Stop::HoldingTheEngineLock}) {
        SCOPED_TRACE(int(stop));
        QTemporaryDir folder;
        const QString file = folder.filePath("books.db");
        OtherProcessWriter stopped(file, stop);
        std::optional<WriterTurn> holder;
        if (stop == Stop::WhileWaiting) {
            holder = TakeWriterTurn(file, 0);
            ASSERT_TRUE(holder && holder->IsHeld());
            holder->MarkEngineLockTaken();
        }
        stopped.AskAndStop(file);

        // Writers behind it, asking in turn; each holds its turn a moment.
        std::mutex mutex;
        QList<int> served;
        std::vector<std::thread> writers;
        std::vector<qint64> waitedMs(3, -1);
        for (int writer = 0; writer < 3; ++writer) {
            const qint64 before = Counter(file);
            writers.emplace_back([&, writer] {
                QElapsedTimer waited;
                waited.start();
                const std::optional<WriterTurn> turn = TakeWriterTurn(file, kWaitMs);
                if (!turn)
                    return;
                std::lock_guard lock(mutex);
                waitedMs[writer] = waited.elapsed();
                served << writer;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            });
            WaitForTicket(file, before);
        }
        holder.reset();
        for (std::thread& writer : writers)
            writer.join();
        if (stop == Stop::HoldingTheEngineLock) {
            // It is at work: the writers behind wait for it until their bound.
            EXPECT_TRUE(served.isEmpty());
            continue;
        }
        EXPECT_EQ(served, (QList<int>{0, 1, 2}));
        // Held up once, for the bound, not once for each.
        EXPECT_LT(*std::max_element(waitedMs.begin(), waitedMs.end()), kPassOverMs + 700);
        EXPECT_EQ(IsWriterQueueHeldUp(file), QueueHoldUp::None) << "passed over, it is out of the line";
    }
}

TEST(WriterQueue, AStoppedWriterWhoseTurnHasComeIsSeenHoldingUpTheQueue)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("books.db");
    OtherProcessWriter stopped(file, OtherProcessWriter::Stop::AfterItsTurn);
    stopped.AskAndStop(file);
    EXPECT_EQ(IsWriterQueueHeldUp(file), QueueHoldUp::SlowTurn);

    QTemporaryDir other;
    const QString atWork = other.filePath("books.db");
    OtherProcessWriter working(atWork, OtherProcessWriter::Stop::HoldingTheEngineLock);
    working.AskAndStop(atWork);
    EXPECT_EQ(IsWriterQueueHeldUp(atWork), QueueHoldUp::None);
    EXPECT_EQ(IsWriterQueueHeldUp(folder.filePath("none.db")), QueueHoldUp::None);
}

TEST(WriterQueue, WritersInLineKeepTheirPlacesWhenTheCounterIsLost)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("books.db");
    SetCounter(file, 1000000); // far from zero, where a lost counter starts again
    std::optional<WriterTurn> holder = TakeWriterTurn(file, 0);
    ASSERT_TRUE(holder && holder->IsHeld());
    holder->MarkEngineLockTaken();

    constexpr int kWaitMs = 4000;
    std::atomic<int> inLineDone{0};
    std::mutex mutex;
    QList<int> served;
    std::vector<std::thread> inLine;
    for (int writer = 0; writer < 3; ++writer) {
        const qint64 before = Counter(file);
        inLine.emplace_back([&, writer] {
            const std::optional<WriterTurn> turn = TakeWriterTurn(file, kWaitMs);
            if (turn) {
                std::lock_guard lock(mutex);
                served << writer;
            }
            ++inLineDone;
        });
        WaitForTicket(file, before);
    }
    SetCounter(file, -1); // damaged: the file cut down to a counter no lock can name

    // New writers keep asking all the while.
    std::vector<std::thread> newWriters;
    for (int writer = 0; writer < 4; ++writer)
        newWriters.emplace_back([&] {
            while (inLineDone < 3)
                if (const std::optional<WriterTurn> turn = TakeWriterTurn(file, kWaitMs))
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
    QElapsedTimer sinceFreed;
    sinceFreed.start();
    holder.reset();
    for (std::thread& writer : inLine)
        writer.join();
    const qint64 waited = sinceFreed.elapsed();
    for (std::thread& writer : newWriters)
        writer.join();
    EXPECT_EQ(served, (QList<int>{0, 1, 2})) << "refused, or served out of turn";
    EXPECT_LT(waited, kWaitMs / 2);
}

TEST(WriterQueue, AWriterStoppedWhileDrawingItsTicketHoldsUpTheOthersOnce)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("books.db");
    OtherProcessWriter stopped(file, OtherProcessWriter::Stop::HoldingTheHeader);
    stopped.AskAndStop(file);
    EXPECT_EQ(IsWriterQueueHeldUp(file), QueueHoldUp::StoppedHeader);

    // The first waits the bound of a stopped writer, then each goes without the queue at once,
    // the engine's lock alone keeping them apart, until the header is free again. That is told
    // once.
    const LogCapture log;
    for (int writer = 0; writer < 4; ++writer) {
        QElapsedTimer waited;
        waited.start();
        const std::optional<WriterTurn> turn = TakeWriterTurn(file, 4 * kPassOverMs);
        EXPECT_TRUE(turn) << "writer " << writer << " refused";
        EXPECT_LT(waited.elapsed(), writer == 0 ? kPassOverMs + 500 : 300) << "writer " << writer;
    }
    // A writer that may not wait is still refused at once.
    EXPECT_FALSE(TakeWriterTurn(file, 0));
    ASSERT_EQ(LogCapture::Logged().size(), 1) << LogCapture::Logged().join('\n').toStdString();
    EXPECT_TRUE(LogCapture::Logged().front().contains("stayed locked for"));
}

TEST(WriterQueue, AWriterWhoseWaitCannotBeBoundedGoesWithoutTheQueueAndSaysSo)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("books.db");
    std::optional<WriterTurn> holder = TakeWriterTurn(file, 0);
    ASSERT_TRUE(holder && holder->IsHeld());
    holder->MarkEngineLockTaken();

    const LogCapture log;
    std::optional<WriterTurn> turn;
    {
        const NoTimers noTimers;
        turn = TakeWriterTurn(file, 4 * kPassOverMs);
    }
    ASSERT_TRUE(turn) << "refused";
    EXPECT_FALSE(turn->IsHeld()) << "it waited without its bound";
    ASSERT_EQ(LogCapture::Logged().size(), 1);
    EXPECT_TRUE(LogCapture::Logged().front().contains("wait without a queue"))
        << LogCapture::Logged().front().toStdString();
}

TEST(WriterQueue, AWriterWaitingForTheBooksInItsTurnIsNotPassedOver)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("books.db");
    CreateBooks(file);
    OtherProcessWriter stopped(file, OtherProcessWriter::Stop::BeforeItsMark);
    stopped.AskAndStop(file);

    // Writers behind it, asking in turn, each on its own connection. The first passes the
    // stopped one over and then waits for the books' lock that it holds; the others wait for
    // that one. Each is refused at its own bound, none later.
    constexpr int kWaitMs = 3 * kPassOverMs;
    std::atomic<int> began{0};
    std::vector<qint64> answeredMs(3, -1);
    std::vector<std::thread> writers;
    for (int writer = 0; writer < 3; ++writer) {
        const qint64 before = Counter(file);
        writers.emplace_back([&, writer] {
            const QString name = QString("queue-writer%1").arg(writer);
            {
                const QSqlDatabase db = OpenSqliteFile(name, file);
                QElapsedTimer waited;
                waited.start();
                try {
                    Transaction tx(db, kWaitMs);
                    ++began;
                } catch (const DbError&) {
                }
                answeredMs[writer] = waited.elapsed();
            }
            CloseConnection(name);
        });
        WaitForTicket(file, before);
    }
    for (std::thread& writer : writers)
        writer.join();
    EXPECT_EQ(began, 0) << "the books are locked by the stopped writer";
    for (int writer = 0; writer < 3; ++writer) {
        EXPECT_GE(answeredMs[writer], kWaitMs - 100) << "writer " << writer;
        EXPECT_LT(answeredMs[writer], kWaitMs + 500) << "writer " << writer;
    }
}
