// The queue of an SQLite file's writers. A write transaction takes its turn here before it asks
// for the engine's write lock, so that writers that wait are served in the order they asked:
// SQLite's own wait polls with growing sleeps, and a writer that comes back at once takes the
// lock again and again from those asleep (one posting waited seconds while others posted).
//
// The queue is a side file beside the database ("<file>-queue"), locked through open file
// description locks: they belong to one opening of the file, so that the threads and
// connections of one process queue apart, and the kernel frees them when that opening is
// closed, also when its process dies. A counter at the start of the file hands out tickets
// under a brief lock; a writer holds the byte of its ticket from then until it is done, and its
// turn comes when every byte below its ticket is free, that is when every writer before it
// is done or gone. A writer killed while waiting or writing holds up nobody, and one that gives
// up its wait frees its byte at once.
//
// A turn passes from one writer to the next without a wake-up: the writer next in line is
// already awake and watching the byte of the one at work. What a turn still costs beyond the
// engine's own work is that every turn goes to another connection, whose engine first reads
// again the pages that the writer before changed (bench/README.md).
#pragma once

#include <QString>

#include <memory>
#include <optional>

struct WriterQueueOpening;

class WriterTurn {
public:
    // Holds no turn: a write transaction of an engine that queues its writers itself, or on a
    // file beside which no queue can be kept (a folder the program may not write to).
    WriterTurn() = default;

    bool IsHeld() const { return opening_ != nullptr; }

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

// Waits at most waitMs (0: only when no writer is before this one) for the turn on the file's
// queue, which lasts as long as the turn given back. None when the wait ran out. The wait runs
// on the calling thread; a timer's signal (SIGRTMAX - 1, whose handler does nothing) ends it at
// its bound.
std::optional<WriterTurn> TakeWriterTurn(const QString& databaseFile, int waitMs);
