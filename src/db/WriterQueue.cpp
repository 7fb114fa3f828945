// The queue of an SQLite file's writers.
#include "db/WriterQueue.h"

#include <QFile>
#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// The next ticket, at the start of the file; ticket t's byte comes after it.
constexpr off_t kCounterBytes = sizeof(qint64);

off_t TicketByte(qint64 ticket)
{
    return kCounterBytes + off_t(ticket);
}

// Locks (F_WRLCK) or unlocks (F_UNLCK) a range of the file for this opening; `wait` blocks
// until the range is free. False when it is not free (EAGAIN) or on a failure (errno).
bool LockRange(int fd, short type, off_t start, off_t length, bool wait)
{
    struct flock range;
    std::memset(&range, 0, sizeof range);
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = start;
    range.l_len = length; // never 0, which would run to the end of every file
    int result;
    do
        result = ::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &range);
    while (result == -1 && errno == EINTR);
    return result == 0;
}

bool Busy()
{
    return errno == EAGAIN || errno == EACCES;
}

} // namespace

// One opening of the queue file: closing it frees every lock it holds.
struct WriterQueueOpening {
    explicit WriterQueueOpening(int fd) : Fd(fd) {}
    ~WriterQueueOpening() { ::close(Fd); }
    WriterQueueOpening(const WriterQueueOpening&) = delete;
    WriterQueueOpening& operator=(const WriterQueueOpening&) = delete;
    const int Fd;
};

WriterTurn::WriterTurn(std::shared_ptr<WriterQueueOpening> opening) : opening_(std::move(opening))
{
}

QString WriterQueueFile(const QString& databaseFile)
{
    return databaseFile + "-queue";
}

namespace {

// The counter is locked only for a few system calls, so its wait polls, and a writer that
// does not wait at all still waits that long for it.
constexpr auto kCounterGrace = std::chrono::milliseconds(50);

// A ticket whose byte this opening holds; none when the counter stayed locked until the
// deadline, or on a failure of the file (`failure` then holds its errno).
std::optional<qint64> TakeTicket(int fd, Clock::time_point deadline, int& failure)
{
    deadline = std::max(deadline, Clock::now() + kCounterGrace);
    while (!LockRange(fd, F_WRLCK, 0, kCounterBytes, false)) {
        if (!Busy()) {
            failure = errno;
            return std::nullopt;
        }
        if (Clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    qint64 ticket = 0;
    if (::pread(fd, &ticket, sizeof ticket, 0) != sizeof ticket || ticket < 0)
        ticket = 0; // a new file
    // A byte still held belongs to a writer from before the counter was lost: pass it.
    bool held;
    while (!(held = LockRange(fd, F_WRLCK, TicketByte(ticket), 1, false)) && Busy())
        ++ticket;
    const qint64 next = ticket + 1;
    if (!held || ::pwrite(fd, &next, sizeof next, 0) != sizeof next)
        failure = errno;
    LockRange(fd, F_UNLCK, 0, kCounterBytes, false);
    if (failure != 0)
        return std::nullopt;
    return ticket;
}

// For a writer that does not wait: true when no writer before `ticket` holds its byte within
// the counter's grace. A writer that gave up its wait holds those bytes for a moment once they
// come free, until its waiting thread (WaitForEarlierWriters) closes its opening: that moment
// is no writer at work.
bool EarlierWritersDoneSoon(int fd, qint64 ticket)
{
    const Clock::time_point deadline = Clock::now() + kCounterGrace;
    while (!LockRange(fd, F_WRLCK, kCounterBytes, ticket, false)) {
        if (!Busy() || Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return true;
}

// Waits in a thread of its own, which the kernel wakes when the last writer before this one is
// done, for no longer than the caller's bound. After a wait given up the thread goes on
// waiting, and frees what it then holds by closing the opening, whose last holder it is.
bool WaitForEarlierWriters(const std::shared_ptr<WriterQueueOpening>& opening, qint64 ticket,
                           Clock::time_point deadline)
{
    struct Wait {
        std::mutex Mutex;
        std::condition_variable Done;
        bool Ended = false;
        bool Granted = false;
    };
    auto wait = std::make_shared<Wait>();
    std::thread([opening, wait, ticket] {
        const bool granted = LockRange(opening->Fd, F_WRLCK, kCounterBytes, ticket, true);
        std::lock_guard lock(wait->Mutex);
        wait->Ended = true;
        wait->Granted = granted;
        wait->Done.notify_one();
    }).detach();
    std::unique_lock lock(wait->Mutex);
    return wait->Done.wait_until(lock, deadline, [&] { return wait->Ended; }) && wait->Granted;
}

} // namespace

std::optional<WriterTurn> TakeWriterTurn(const QString& databaseFile, int waitMs)
{
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(waitMs);
    // Without a queue the engine's own wait still keeps writers apart, only not in order.
    const auto withoutQueue = [&](int failure) {
        qWarning("Writers of %s wait without a queue: %s", qPrintable(databaseFile),
                 std::strerror(failure));
        return WriterTurn();
    };
    const int fd = ::open(QFile::encodeName(WriterQueueFile(databaseFile)).constData(),
                          O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return withoutQueue(errno);
    auto opening = std::make_shared<WriterQueueOpening>(fd);
    int failure = 0;
    const std::optional<qint64> ticket = TakeTicket(fd, deadline, failure);
    if (failure != 0)
        return withoutQueue(failure);
    if (!ticket)
        return std::nullopt;
    // Ticket 0 has nobody before it (and a range of length 0 would mean the whole file).
    if (*ticket == 0 || LockRange(fd, F_WRLCK, kCounterBytes, *ticket, false))
        return WriterTurn(std::move(opening));
    if (waitMs > 0 ? WaitForEarlierWriters(opening, *ticket, deadline)
                   : EarlierWritersDoneSoon(fd, *ticket))
        return WriterTurn(std::move(opening));
    // Given up: nobody after this writer waits for it any longer.
    LockRange(fd, F_UNLCK, TicketByte(*ticket), 1, false);
    return std::nullopt;
}
