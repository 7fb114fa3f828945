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
#include <mutex>
#include <set>
#include <thread>

#include <fcntl.h>
#include <pthread.h>
#include <time.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// The header: the next ticket, then the front of the line (every ticket below it is done, gone
// or passed over). Ticket t's byte comes after it, then the byte its writer holds once it has
// taken the engine's lock.
constexpr off_t kNextTicketAt = 0;
constexpr off_t kFrontAt = sizeof(qint64);
constexpr off_t kHeaderBytes = 2 * sizeof(qint64);
// The last ticket whose bytes a lock can name; the counter starts again from zero after it.
constexpr qint64 kLastTicket = (std::numeric_limits<off_t>::max() - kHeaderBytes) / 2 - 1;
// The header is locked only for a few system calls: a writer that does not wait at all still
// waits that long for it. A writer stopped while it holds it (stopped, or starved of the
// processor) holds up the others no longer than one stopped in its turn: after kPassOverMs they
// go without the queue, and while it stays locked they wait for it only the grace.
constexpr auto kHeaderGrace = std::chrono::milliseconds(50);
// How often a waiter looks at the front of the line, and how long it must see the same writer
// there without the engine's lock before it passes it over: at most kPassOverMs in all.
constexpr auto kLookEvery = std::chrono::milliseconds(100);
constexpr auto kPassOver = std::chrono::milliseconds(kPassOverMs) - kLookEvery;

std::atomic<bool> queueUsed{true};

off_t TicketByte(qint64 ticket)
{
    return kHeaderBytes + 2 * off_t(ticket);
}

off_t EngineLockByte(qint64 ticket)
{
    return TicketByte(ticket) + 1;
}

qint64 TicketAt(off_t byte)
{
    return (byte - kHeaderBytes) / 2;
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
    range.l_len = length; // 0 runs to the end of every file: only where a look means it
    return range;
}

// Locks a range of the file for this opening (F_RDLCK, F_WRLCK) or unlocks it (F_UNLCK),
// without waiting. False when it is not free (Busy) or on a failure (errno).
bool LockNow(int fd, short type, off_t start, off_t length)
{
    struct flock range = Range(type, start, length);
    return ::fcntl(fd, F_OFD_SETLK, &range) == 0;
}

// The first byte of a writer's lock within the range (length 0: to the end), if any. Only the
// writers' own locks count, not the brief shared ones of waiters. A failure counts as free:
// the wait that follows reports it.
std::optional<off_t> HeldAt(int fd, off_t start, off_t length)
{
    struct flock range = Range(F_RDLCK, start, length);
    if (::fcntl(fd, F_OFD_GETLK, &range) != 0 || range.l_type == F_UNLCK)
        return std::nullopt;
    return std::max(range.l_start, start);
}

// The last byte of a writer's lock at or after `start`, if any.
std::optional<off_t> LastHeldFrom(int fd, off_t start)
{
    std::optional<off_t> last;
    struct flock range = Range(F_RDLCK, start, 0);
    while (::fcntl(fd, F_OFD_GETLK, &range) == 0 && range.l_type != F_UNLCK) {
        if (range.l_len == 0) // to the end: not a writer's
            break;
        last = range.l_start + range.l_len - 1;
        range = Range(F_RDLCK, *last + 1, 0);
    }
    return last;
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
    qint64 Ticket = -1;
};

WriterTurn::WriterTurn(std::shared_ptr<WriterQueueOpening> opening) : opening_(std::move(opening))
{
}

void WriterTurn::MarkEngineLockTaken()
{
    if (opening_)
        LockNow(opening_->Fd, F_WRLCK, EngineLockByte(opening_->Ticket), 1);
}

QString WriterQueueFile(const QString& databaseFile)
{
    // The name of this layout only: an older copy of the program reads "-queue" with another.
    return databaseFile + "-queue2";
}

void UseWriterQueues(bool use)
{
    queueUsed = use;
}

namespace {

// The queue files whose header a writer of this process found locked past its bound, until
// one finds it free again.
class StuckHeaders {
public:
    bool Contains(const QString& file)
    {
        std::lock_guard lock(mutex_);
        return files_.contains(file);
    }
    // Whether the file was not yet known so.
    bool Add(const QString& file)
    {
        std::lock_guard lock(mutex_);
        return files_.insert(file).second;
    }
    void Remove(const QString& file)
    {
        std::lock_guard lock(mutex_);
        files_.erase(file);
    }

private:
    std::mutex mutex_;
    std::set<QString> files_;
};

StuckHeaders& Stuck()
{
    static StuckHeaders stuck;
    return stuck;
}

// Locks the header, waiting until the deadline at most, and no longer than its own bound. False
// when it stayed locked (Busy) or on a failure (errno); ENOLCK when it stayed locked past its
// bound while the deadline was still ahead (a writer stopped while holding it).
bool LockHeader(int fd, Clock::time_point deadline, const QString& databaseFile)
{
    const Clock::time_point now = Clock::now();
    const auto bound =
        Stuck().Contains(databaseFile) ? kHeaderGrace : std::chrono::milliseconds(kPassOverMs);
    const Clock::time_point until = std::max(now + kHeaderGrace, std::min(deadline, now + bound));
    if (Lock(fd, F_WRLCK, 0, kHeaderBytes, until)) {
        Stuck().Remove(databaseFile);
        return true;
    }
    if (!Busy() || until >= deadline)
        return false;
    if (Stuck().Add(databaseFile))
        qWarning("The header of the writers' queue of %s stayed locked for %d ms: a "
                 "workstation stopped while it held it; the writers go without the queue",
                 qPrintable(databaseFile), kPassOverMs);
    errno = ENOLCK;
    return false;
}

// A number of the header; none when the file is too short for it (a new file).
std::optional<qint64> ReadHeader(int fd, off_t at)
{
    qint64 value = 0;
    if (::pread(fd, &value, sizeof value, at) != sizeof value)
        return std::nullopt;
    return value;
}

bool WriteHeader(int fd, off_t at, qint64 value)
{
    return ::pwrite(fd, &value, sizeof value, at) == sizeof value;
}

// The front of the line; 0 when it was never moved, or is damaged.
qint64 Front(int fd)
{
    const qint64 front = ReadHeader(fd, kFrontAt).value_or(0);
    return front >= 0 && front <= kLastTicket + 1 ? front : 0;
}

// Takes the next ticket and holds its byte, under the header's lock. The counter goes on after
// every ticket still held: one damaged or started again from zero must not put new writers
// before those in line, who would then wait behind every writer after them until they are
// refused. False on a failure of the file (errno).
bool DrawTicket(int fd, qint64& ticket)
{
    ticket = ReadHeader(fd, kNextTicketAt).value_or(0);
    if (ticket < 0 || ticket > kLastTicket) // damaged: no lock could name its byte
        ticket = 0;
    if (const std::optional<off_t> last = LastHeldFrom(fd, TicketByte(ticket)))
        ticket = NextTicket(TicketAt(*last));
    if (!LockNow(fd, F_WRLCK, TicketByte(ticket), 1) ||
        !WriteHeader(fd, kNextTicketAt, NextTicket(ticket)))
        return false;
    // A counter that started again also starts the line again.
    return Front(fd) <= ticket || WriteHeader(fd, kFrontAt, ticket);
}

// A ticket whose byte this opening holds; none when the header stayed locked until the
// deadline, or past its bound, or on a failure of the file (`failure` then holds its errno).
std::optional<qint64> TakeTicket(int fd, Clock::time_point deadline, const QString& databaseFile,
                                 int& failure)
{
    if (!LockHeader(fd, deadline, databaseFile)) {
        if (!Busy())
            failure = errno;
        return std::nullopt;
    }
    qint64 ticket = 0;
    if (!DrawTicket(fd, ticket))
        failure = errno;
    LockNow(fd, F_UNLCK, 0, kHeaderBytes);
    if (failure != 0)
        return std::nullopt;
    return ticket;
}

// Moves the front of the line past a writer that did not take its turn. A failure leaves the
// line as it was: the waits behind it then run out as they would have. False when the header
// stayed locked past its bound (ENOLCK): the writers go without the queue.
bool PassOver(int fd, qint64 ticket, Clock::time_point deadline, const QString& databaseFile)
{
    if (!LockHeader(fd, deadline, databaseFile))
        return errno != ENOLCK;
    if (Front(fd) <= ticket && WriteHeader(fd, kFrontAt, ticket + 1))
        qWarning("A writer of %s did not take its turn within %d ms and was passed over",
                 qPrintable(databaseFile), kPassOverMs);
    LockNow(fd, F_UNLCK, 0, kHeaderBytes);
    return true;
}

// The first writer in line from `from` to before `to` (to: -1, no end), if any.
std::optional<qint64> FirstInLine(int fd, qint64 from, qint64 to)
{
    std::optional<qint64> first;
    off_t end = to < 0 ? 0 : TicketByte(to);
    // A look names some writer's lock in the range, not always the first: look below it again.
    while (end == 0 || end > TicketByte(from)) {
        const std::optional<off_t> held =
            HeldAt(fd, TicketByte(from), end == 0 ? 0 : end - TicketByte(from));
        if (!held)
            break;
        first = TicketAt(*held);
        end = TicketByte(*first);
    }
    return first;
}

bool HoldsEngineLock(int fd, qint64 ticket)
{
    return HeldAt(fd, EngineLockByte(ticket), 1).has_value();
}

// What a waiter sees of the front of the line: the same writer there, without the engine's
// lock, for kPassOver of its looks is passed over.
class FrontWatch {
public:
    explicit FrontWatch(const QString& databaseFile) : databaseFile_(databaseFile) {}

    // False when the writer could not be passed over for the header's lock (ENOLCK).
    bool Look(int fd, qint64 front, qint64 ticket, Clock::time_point deadline)
    {
        const qint64 first = FirstInLine(fd, front, ticket).value_or(-1);
        const Clock::time_point now = Clock::now();
        if (first != watched_) {
            watched_ = first;
            since_ = now;
            working_ = false;
        }
        if (first < 0 || working_)
            return true;
        working_ = HoldsEngineLock(fd, first);
        return working_ || now - since_ < kPassOver || PassOver(fd, first, deadline, databaseFile_);
    }

private:
    const QString& databaseFile_;
    qint64 watched_ = -1; // none
    Clock::time_point since_;
    bool working_ = false;
};

// Waits until no other writer holds a byte of the tickets [from, to), at most until the
// deadline (a shared lock, given back at once). False when one still does (Busy) or on a
// failure (errno).
bool WaitUntilFree(int fd, qint64 from, qint64 to, Clock::time_point deadline)
{
    const off_t start = TicketByte(from);
    const off_t length = TicketByte(to) - start;
    if (!Lock(fd, F_RDLCK, start, length, deadline))
        return false;
    LockNow(fd, F_UNLCK, start, length);
    return true;
}

// Waits until every writer before `ticket` is done, gone or passed over, at most until the
// deadline. The writer sleeps on the byte of the one just before it, so that only it wakes when
// that one is done; should that one be gone while one before it is still in line, on the whole
// line. Every kLookEvery it looks at the front of the line, to pass over a writer that does not
// take its turn. Its waits hold no lock: a writer holds only its own bytes, so that waiters
// keep out nobody. False when the wait ran out (Busy) or on a failure (errno; ENOLCK: the
// header stayed locked, and the writer goes without the queue).
bool WaitForEarlierWriters(int fd, qint64 ticket, Clock::time_point deadline,
                           const QString& databaseFile)
{
    FrontWatch watch(databaseFile);
    Clock::time_point lookAt = Clock::now() + kLookEvery;
    qint64 waitFrom = ticket - 1;
    for (;;) {
        const qint64 front = Front(fd);
        if (front >= ticket ||
            !HeldAt(fd, TicketByte(front), TicketByte(ticket) - TicketByte(front)))
            return true;
        if (Clock::now() >= deadline) {
            errno = EAGAIN;
            return false;
        }
        if (WaitUntilFree(fd, std::max(front, waitFrom), ticket, std::min(deadline, lookAt))) {
            waitFrom = front;
            continue;
        }
        if (!Busy())
            return false;
        if (Clock::now() >= lookAt) {
            if (!watch.Look(fd, front, ticket, deadline))
                return false;
            lookAt = Clock::now() + kLookEvery;
        }
    }
}

// The queue file's opening (read and write); -1 with errno on a failure.
int OpenQueue(const QString& databaseFile, int flags)
{
    return ::open(QFile::encodeName(WriterQueueFile(databaseFile)).constData(),
                  O_RDWR | O_CLOEXEC | flags, 0600);
}

// The first writer in line that has not taken the engine's lock, if any.
std::optional<qint64> FirstWaitingForEngine(int fd)
{
    const std::optional<qint64> first = FirstInLine(fd, Front(fd), -1);
    if (!first || HoldsEngineLock(fd, *first))
        return std::nullopt;
    return first;
}

} // namespace

std::optional<WriterTurn> TakeWriterTurn(const QString& databaseFile, int waitMs)
{
    if (!queueUsed)
        return WriterTurn();
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(waitMs);
    // Without a queue the engine's own wait still keeps writers apart, only not in order.
    const auto withoutQueue = [&](int failure) {
        if (failure != ENOLCK) // a header locked too long is told once, when found so
            qWarning("Writers of %s wait without a queue: %s", qPrintable(databaseFile),
                     std::strerror(failure));
        return WriterTurn();
    };
    const int fd = OpenQueue(databaseFile, O_CREAT);
    if (fd < 0)
        return withoutQueue(errno);
    auto opening = std::make_shared<WriterQueueOpening>(fd);
    int failure = 0;
    const std::optional<qint64> ticket = TakeTicket(fd, deadline, databaseFile, failure);
    if (failure != 0)
        return withoutQueue(failure);
    if (!ticket)
        return std::nullopt;
    opening->Ticket = *ticket;
    // A wait given up frees the ticket's byte with the opening.
    if (!WaitForEarlierWriters(fd, *ticket, deadline, databaseFile)) {
        if (!Busy())
            return withoutQueue(errno);
        return std::nullopt;
    }
    return WriterTurn(std::move(opening));
}

bool IsWriterQueueHeldUp(const QString& databaseFile)
{
    const int fd = OpenQueue(databaseFile, 0);
    if (fd < 0)
        return false;
    const WriterQueueOpening opening(fd);
    // The header is held for a few calls: held at both looks, by a writer stopped while it
    // drew its ticket or passed one over.
    const auto headerHeld = [fd] { return HeldAt(fd, 0, kHeaderBytes).has_value(); };
    const std::optional<qint64> first = FirstWaitingForEngine(fd);
    const bool header = headerHeld();
    if (!first && !header)
        return false;
    std::this_thread::sleep_for(kLookEvery);
    return (first && FirstWaitingForEngine(fd) == first) || (header && headerHeld());
}
