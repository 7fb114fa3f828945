// The queue of an SQLite file's writers.
#include "db/WriterQueue.h"

#include <QFile>
#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <time.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// The next ticket, at the start of the file; ticket t's byte comes after it.
constexpr off_t kCounterBytes = sizeof(qint64);
// The last ticket whose byte a lock can name; the counter starts again from zero after it (the
// first ticket then waits for nobody: the engine's own lock still keeps it apart from a writer
// of the last tickets).
constexpr qint64 kLastTicket = std::numeric_limits<off_t>::max() - kCounterBytes;
// The counter is locked only for a few system calls: a writer that does not wait at all still
// waits that long for it.
constexpr auto kCounterGrace = std::chrono::milliseconds(50);
// How long the writer next in line watches the one at work before it sleeps until woken: a
// posting's turn, with the flush of its commit to disk.
constexpr auto kWatchTime = std::chrono::milliseconds(3);

std::atomic<bool> queueUsed{true};

off_t TicketByte(qint64 ticket)
{
    return kCounterBytes + off_t(ticket);
}

qint64 NextTicket(qint64 ticket)
{
    return ticket < kLastTicket ? ticket + 1 : 0;
}

bool Busy()
{
    return errno == EAGAIN || errno == EACCES;
}

struct flock Range(short type, off_t start, off_t length)
{
    struct flock range;
    std::memset(&range, 0, sizeof range);
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = start;
    range.l_len = length; // never 0, which would run to the end of every file
    return range;
}

// Locks a range of the file for this opening (F_RDLCK, F_WRLCK) or unlocks it (F_UNLCK),
// without waiting. False when it is not free (Busy) or on a failure (errno).
bool LockNow(int fd, short type, off_t start, off_t length)
{
    struct flock range = Range(type, start, length);
    return ::fcntl(fd, F_OFD_SETLK, &range) == 0;
}

// Interrupts the calling thread's waits for a lock (EINTR) from a deadline on: a timer sends
// the thread a signal that does nothing else, again every millisecond in case one came just
// before the wait began.
class WaitBound {
public:
    explicit WaitBound(Clock::time_point deadline)
    {
        static const bool handled = [] {
            struct sigaction action;
            std::memset(&action, 0, sizeof action);
            action.sa_handler = [](int) {};
            sigemptyset(&action.sa_mask); // without SA_RESTART, so that the wait returns
            return ::sigaction(Signal(), &action, nullptr) == 0;
        }();
        struct sigevent event;
        std::memset(&event, 0, sizeof event);
        event.sigev_notify = SIGEV_THREAD_ID;
        event.sigev_signo = Signal();
        event._sigev_un._tid = ::gettid(); // sigev_notify_thread_id, unnamed by glibc 2.36
        if (!handled || ::timer_create(CLOCK_MONOTONIC, &event, &timer_) != 0)
            return;
        armed_ = true;
        sigset_t signal;
        sigemptyset(&signal);
        sigaddset(&signal, Signal());
        ::pthread_sigmask(SIG_UNBLOCK, &signal, &mask_);
        const auto since = deadline.time_since_epoch(); // on CLOCK_MONOTONIC
        struct itimerspec at;
        std::memset(&at, 0, sizeof at);
        at.it_value.tv_sec = std::chrono::duration_cast<std::chrono::seconds>(since).count();
        at.it_value.tv_nsec = (since % std::chrono::seconds(1)) / std::chrono::nanoseconds(1);
        at.it_interval.tv_nsec = 1'000'000;
        ::timer_settime(timer_, TIMER_ABSTIME, &at, nullptr);
    }
    ~WaitBound()
    {
        if (!armed_)
            return;
        ::timer_delete(timer_);
        ::pthread_sigmask(SIG_SETMASK, &mask_, nullptr);
    }
    WaitBound(const WaitBound&) = delete;
    WaitBound& operator=(const WaitBound&) = delete;

    bool IsArmed() const { return armed_; }

private:
    static int Signal() { return SIGRTMAX - 1; }

    timer_t timer_{};
    sigset_t mask_{};
    bool armed_ = false;
};

// Locks a range of the file for this opening, waiting until the deadline at most. False when it
// stayed locked (Busy) or on a failure (errno).
bool Lock(int fd, short type, off_t start, off_t length, Clock::time_point deadline)
{
    if (LockNow(fd, type, start, length))
        return true;
    if (!Busy() || Clock::now() >= deadline)
        return false;
    const WaitBound bound(deadline);
    if (!bound.IsArmed()) {
        errno = ENOLCK; // a wait without its bound could outlast the caller's
        return false;
    }
    struct flock range = Range(type, start, length);
    while (::fcntl(fd, F_OFD_SETLKW, &range) != 0) {
        if (errno != EINTR)
            return false;
        if (Clock::now() >= deadline) {
            errno = EAGAIN;
            return false;
        }
    }
    return true;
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

void UseWriterQueues(bool use)
{
    queueUsed = use;
}

namespace {

// A ticket whose byte this opening holds; none when the counter stayed locked until the
// deadline, or on a failure of the file (`failure` then holds its errno).
std::optional<qint64> TakeTicket(int fd, Clock::time_point deadline, int& failure)
{
    if (!Lock(fd, F_WRLCK, 0, kCounterBytes, std::max(deadline, Clock::now() + kCounterGrace))) {
        if (!Busy())
            failure = errno;
        return std::nullopt;
    }
    qint64 ticket = 0;
    // A new file, or a damaged counter past the last ticket, which no lock could name.
    if (::pread(fd, &ticket, sizeof ticket, 0) != sizeof ticket || ticket < 0 ||
        ticket > kLastTicket)
        ticket = 0;
    // A byte still held belongs to a writer from before the counter was lost: pass it.
    bool held;
    while (!(held = LockNow(fd, F_WRLCK, TicketByte(ticket), 1)) && Busy())
        ticket = NextTicket(ticket);
    const qint64 next = NextTicket(ticket);
    if (!held || ::pwrite(fd, &next, sizeof next, 0) != sizeof next)
        failure = errno;
    LockNow(fd, F_UNLCK, 0, kCounterBytes);
    if (failure != 0)
        return std::nullopt;
    return ticket;
}

// Waits until no other opening holds a byte of the range, at most until the deadline (a read
// lock, given back at once). False when one still does (Busy) or on a failure (errno).
bool WaitUntilFree(int fd, off_t start, off_t length, Clock::time_point deadline)
{
    if (!Lock(fd, F_RDLCK, start, length, deadline))
        return false;
    LockNow(fd, F_UNLCK, start, length);
    return true;
}

// Waits until every writer before `ticket` is done or gone, at most until the deadline. The
// writer sleeps until the one just before it has its turn (the one before that is done), then
// watches that one's byte, so that it goes on the moment the byte is free rather than once the
// kernel has woken it; past kWatchTime it sleeps again. Its waits hold no lock: a writer holds
// only its own byte, so that waiters keep out nobody, and after the counter started again a
// new writer passes no more bytes than there are writers.
bool WaitForEarlierWriters(int fd, qint64 ticket, Clock::time_point deadline)
{
    // Ticket 0 has nobody before it (and a range of length 0 would mean the whole file).
    if (ticket == 0)
        return true;
    const off_t first = TicketByte(0);
    // The writer two places before, then any before it (one that gave up leaves a gap).
    if (ticket >= 2 && !(WaitUntilFree(fd, TicketByte(ticket - 2), 1, deadline) &&
                         WaitUntilFree(fd, first, ticket - 1, deadline)))
        return false;
    const Clock::time_point watchEnd = std::min(deadline, Clock::now() + kWatchTime);
    while (!WaitUntilFree(fd, first, ticket, Clock::time_point())) {
        if (!Busy())
            return false;
        if (Clock::now() >= watchEnd)
            return WaitUntilFree(fd, first, ticket, deadline);
        ::sched_yield();
    }
    return true;
}

} // namespace

std::optional<WriterTurn> TakeWriterTurn(const QString& databaseFile, int waitMs)
{
    if (!queueUsed)
        return WriterTurn();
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
    // A wait given up frees the ticket's byte with the opening.
    if (!WaitForEarlierWriters(fd, *ticket, deadline)) {
        if (!Busy())
            return withoutQueue(errno);
        return std::nullopt;
    }
    return WriterTurn(std::move(opening));
}
