// The queue of the embedded store's writers: turns in the order asked, a wait given up leaves
// nothing behind, and a damaged counter starts again from zero.
#include "db/WriterQueue.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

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

int ThreadCount()
{
    return int(QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

} // namespace

TEST(WriterQueue, WritersAreServedInTheOrderTheyAsked)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("books.db");
    std::optional<WriterTurn> holder = TakeWriterTurn(file, 0);
    ASSERT_TRUE(holder && holder->IsHeld());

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
