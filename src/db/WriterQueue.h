// The queue of an SQLite file's writers. A write transaction takes its turn here before it asks
// for the engine's write lock, so that writers that wait are served in the order they asked:
// SQLite's own wait polls with growing sleeps, and a writer that comes back at once takes the
// lock again and again from those asleep (one posting waited seconds while others posted).
//
// The queue is a side file beside the database ("<file>-queue2"), locked through open file
// description locks: they belong to one opening of the file, so that the threads and
// connections of one process queue apart, and the kernel frees them when that opening is
// closed, also when its process dies. A header at the start of the file holds the next ticket
// and the front of the line, and is written under a brief lock. A writer holds the byte of its
// ticket from then until it is done, and its turn comes when every byte from the front up to
// its ticket is free, that is when every writer before it is done, gone or passed over. A
// writer killed while waiting or writing holds up nobody, and one that gives up its wait frees
// its byte at once. A writer stopped while it holds the header holds up the others for
// kPassOverMs: they then go without the queue (the engine's own wait still keeps them apart)
// until the header is free again.
//
// A writer whose turn has come and who has not taken the engine's lock within kPassOverMs
// (stopped, or starved of the processor) is passed over: the first writer behind it that sees
// it so moves the front past it. The engine's own lock still keeps it apart from the writers
// after it when it goes on. Once it has taken the engine's lock it marks so (the byte after its
// ticket's), and the writers behind it wait for it as long as their bound allows. So does a
// writer whose turn came while another held the engine's lock out of turn (one passed over
// that went on, or stopped before its mark): it waits for the engine marked, so that the writers
// behind it do not pass it over, and then each other, in a chain.
//
// The writer next in line sleeps in the kernel's lock wait on the byte of the one just before
// it, so that only it wakes when that one is done. What a turn costs beyond the engine's own
// work is that every turn goes to another connection, whose engine first reads again the pages
// that the writer before changed (bench/README.md).
#pragma once

#include <QString>

#include <memory>
#include <optional>

struct WriterQueueOpening;

// How long a writer whose turn has come may take to take the engine's lock before the writers
// behind it pass it over: far above a turn's few milliseconds, well under the busy bound.
constexpr int kPassOverMs = 1000;

class WriterTurn {
public:
    // Holds no turn: a write transaction of an engine that queues its writers itself, or on a
    // file beside which no queue can be kept (a folder the program may not write to).
    WriterTurn() = default;

    bool IsHeld() const { return opening_ != nullptr; }
    // Says that this writer now holds the engine's lock, or waits for it after its turn came,
    // so that it is not passed over.
    void MarkEngineLockTaken();

private:
    friend std::optional<WriterTurn> TakeWriterTurn(const QString& databaseFile, int waitMs);
    explicit WriterTurn(std::shared_ptr<WriterQueueOpening> opening);

    // Closing the queue file's opening ends the turn.
    std::shared_ptr<WriterQueueOpening> opening_;
};

// The side file of a database file's queue.
QString WriterQueueFile(const QString& databaseFile);

// Off: every write transaction goes without a turn, as where no queue can be kept; only for
// measuring what the queue costs (the posting benchmark).
void UseWriterQueues(bool use);

// What the queue's waits have cost this process so far, for measuring: the waits bounded by a
// timer (the timer set and stopped again), the timers made for them (one for all the waits of
// one writer's asking: the signal unblocked and blocked again with it), and the calls on the
// queue file's locks.
struct WriterQueueCost {
    qint64 TimedWaits = 0;
    qint64 Timers = 0;
    qint64 LockCalls = 0;
};
WriterQueueCost WriterQueueCostSoFar();

// Waits at most waitMs (0: only when no writer is before this one) for the turn on the file's
// queue, which lasts as long as the turn given back. None when the wait ran out; a turn not
// held when the writer goes without the queue: on a failure of the queue's file or of the
// wait's bound (logged), or while the header stays locked by a stopped writer (logged once).
// The wait runs on the calling thread; a timer's signal (SIGRTMAX - 1, whose handler does
// nothing) ends it at its bound.
std::optional<WriterTurn> TakeWriterTurn(const QString& databaseFile, int waitMs);

// How IsWriterQueueHeldUp finds the file's queue.
enum class QueueHoldUp {
    None,
    // The first writer in line has had its turn for a moment without taking the engine's lock
    // (a workstation stopped or starved of the processor, until it is passed over).
    SlowTurn,
    // The queue's header has stayed locked for that moment: a writer stopped while it drew its
    // ticket or passed one over. The others go without the queue meanwhile.
    StoppedHeader,
};

// How long IsWriterQueueHeldUp takes: the time between its two looks.
constexpr int kHoldUpLookMs = 100;

// Whether the file's queue is held up, and how. Looks twice, kHoldUpLookMs apart: a writer is
// between its turn and its begin, or holds the header, for microseconds.
QueueHoldUp IsWriterQueueHeldUp(const QString& databaseFile);
