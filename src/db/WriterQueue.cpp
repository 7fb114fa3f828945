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

// What the queue's waits have cost this process (WriterQueueCostSoFar).
std::atomic<qint64> timedWaits{0};
std::atomic<qint64> timersMade{0};
std::atomic<qint64> lockCalls{0};

// How a wait of the queue ended.
enum class Waited {
    Done,
    RanOut, // the deadline came first
    // The header stayed locked past its bound while the deadline was still ahead (a writer
    // stopped while holding it): the writers go without the queue.
    HeaderStuck,
    Failed, // a failure of the file, or of the wait's bound (errno)
};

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

// Every call on the queue file's locks goes through here, so that they are counted.
int LockCall(int fd, int command, struct flock& range)
{
    lockCalls.fetch_add(1, std::memory_order_relaxed);
    return ::fcntl(fd, command, &range);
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
    return LockCall(fd, F_OFD_SETLK, range) == 0;
}

// The first byte of a writer's lock within the range (length 0: to the end), if any. Only the
// writers' own locks count, not the brief shared ones of waiters. A failure counts as free:
// the wait that follows reports it.
std::optional<off_t> HeldAt(int fd, off_t start, off_t length)
{
    struct flock range = Range(F_RDLCK, start, length);
    if (LockCall(fd, F_OFD_GETLK, range) != 0 || range.l_type == F_UNLCK)
        return std::nullopt;
    return std::max(range.l_start, start);
}

// The last byte of a writer's lock at or after `start`, if any.
std::optional<off_t> LastHeldFrom(int fd, off_t start)
{
    std::optional<off_t> last;
    struct flock range = Range(F_RDLCK, start, 0);
    while (LockCall(fd, F_OFD_GETLK, range) == 0 && range.l_type != F_UNLCK) {
        if (range.l_len == 0) // to the end: not a writer's
            break;
        last = range.l_start + range.l_len - 1;
        range = Range(F_RDLCK, *last + 1, 0);
    }
    return last;
}

// The bound of one writer's waits for a lock: a timer that interrupts the calling thread's wait
// (EINTR) at its deadline with a signal that does nothing else, again every millisecond in case
// one came just before the wait began. It is made at the writer's first wait that must sleep and
// kept for the waits after it, each of which sets it again: a writer whose locks are free at
// once makes none, and one in line makes one, however often it wakes to look.
class WaitBound {
public:
    WaitBound() = default;
    ~WaitBound()
    {
        if (!made_)
            return;
        ::timer_delete(timer_);
        ::pthread_sigmask(SIG_SETMASK, &mask_, nullptr);
    }
    WaitBound(const WaitBound&) = delete;
    WaitBound& operator=(const WaitBound&) = delete;

    // Sets the timer to the deadline, making it first if need be. False when it cannot be made.
    bool Arm(Clock::time_point deadline)
    {
        if (!made_ && !Make())
            return false;
        timedWaits.fetch_add(1, std::memory_order_relaxed);
        const auto since = deadline.time_since_epoch(); // on CLOCK_MONOTONIC
        struct itimerspec at;
        std::memset(&at, 0, sizeof at);
        at.it_value.tv_sec = std::chrono::duration_cast<std::chrono::seconds>(since).count();
        at.it_value.tv_nsec = (since % std::chrono::seconds(1)) / std::chrono::nanoseconds(1);
        at.it_interval.tv_nsec = 1'000'000;
        ::timer_settime(timer_, TIMER_ABSTIME, &at, nullptr);
        return true;
    }

    // Stops the timer after a wait, so that no signal comes between the waits.
    void Disarm()
    {
        const struct itimerspec stopped {};
        ::timer_settime(timer_, 0, &stopped, nullptr);
    }

private:
    static int Signal() { return SIGRTMAX - 1; }

    bool Make()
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
            return false;
        timersMade.fetch_add(1, std::memory_order_relaxed);
        made_ = true;
        sigset_t signal;
        sigemptyset(&signal);
        sigaddset(&signal, Signal());
        ::pthread_sigmask(SIG_UNBLOCK, &signal, &mask_);
        return true;
    }

    timer_t timer_{};
    sigset_t mask_{};
    bool made_ = false;
};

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

WriterQueueCost WriterQueueCostSoFar()
{
    return {timedWaits.load(std::memory_order_relaxed), timersMade.load(std::memory_order_relaxed),
            lockCalls.load(std::memory_order_relaxed)};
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
// lock, for kPassOver of its looks is to be passed over.
class FrontWatch {
public:
    // The writer before `ticket` to pass over, if any.
    std::optional<qint64> Look(int fd, qint64 front, qint64 ticket)
    {
        const qint64 first = FirstInLine(fd, front, ticket).value_or(-1);
        const Clock::time_point now = Clock::now();
        if (first != watched_) {
            watched_ = first;
            since_ = now;
            working_ = false;
        }
        if (first < 0 || working_)
            return std::nullopt;
        working_ = HoldsEngineLock(fd, first);
        if (working_ || now - since_ < kPassOver)
            return std::nullopt;
        return first;
    }

private:
    qint64 watched_ = -1; // none
    Clock::time_point since_;
    bool working_ = false;
};

// One writer's asking for its turn: its opening of the queue file, its deadline, and the bound
// of the waits it makes meanwhile. Every wait first tries its lock without waiting.
class TurnRequest {
public:
    TurnRequest(int fd, Clock::time_point deadline, const QString& databaseFile)
        : fd_(fd), deadline_(deadline), databaseFile_(databaseFile)
    {
    }

    // Takes a ticket whose byte this opening holds.
    Waited TakeTicket(qint64& ticket)
    {
        if (const Waited header = LockHeader(); header != Waited::Done)
            return header;
        const bool drawn = DrawTicket(fd_, ticket);
        if (!drawn)
            failure_ = errno;
        LockNow(fd_, F_UNLCK, 0, kHeaderBytes);
        return drawn ? Waited::Done : Waited::Failed;
    }

    // Waits until every writer before `ticket` is done, gone or passed over. The writer sleeps
    // on the byte of the one just before it, so that only it wakes when that one is done;
    // should that one be gone while one before it is still in line, on the whole line. Every
    // kLookEvery it looks at the front of the line, to pass over a writer that does not take its
    // turn. Its waits hold no lock: a writer holds only its own bytes, so that waiters keep out
    // nobody.
    Waited WaitForEarlierWriters(qint64 ticket)
    {
        FrontWatch watch;
        Clock::time_point lookAt = Clock::now() + kLookEvery;
        qint64 waitFrom = ticket - 1;
        for (;;) {
            const qint64 front = Front(fd_);
            if (front >= ticket ||
                !HeldAt(fd_, TicketByte(front), TicketByte(ticket) - TicketByte(front)))
                return Waited::Done;
            if (Clock::now() >= deadline_)
                return Waited::RanOut;
            if (WaitUntilFree(std::max(front, waitFrom), ticket, std::min(deadline_, lookAt))) {
                waitFrom = front;
                continue;
            }
            if (!Busy())
                return Failed();
            if (Clock::now() >= lookAt) {
                if (const std::optional<qint64> stalled = watch.Look(fd_, front, ticket))
                    if (!PassOver(*stalled))
                        return Waited::HeaderStuck;
                lookAt = Clock::now() + kLookEvery;
            }
        }
    }

    // The errno of a Failed wait.
    int Failure() const { return failure_; }

private:
    Waited Failed()
    {
        failure_ = errno;
        return Waited::Failed;
    }

    // Locks a range of the file for this opening, waiting until `until` at most. False when it
    // stayed locked (Busy) or on a failure (errno).
    bool Lock(short type, off_t start, off_t length, Clock::time_point until)
    {
        if (LockNow(fd_, type, start, length))
            return true;
        if (!Busy() || Clock::now() >= until)
            return false;
        if (!bound_.Arm(until)) {
            errno = ENOLCK; // a wait without its bound could outlast the writer's
            return false;
        }
        struct flock range = Range(type, start, length);
        int result = 0;
        while ((result = LockCall(fd_, F_OFD_SETLKW, range)) != 0 && errno == EINTR &&
               Clock::now() < until) {
        }
        const int error = result == 0 ? 0 : errno == EINTR ? EAGAIN : errno;
        bound_.Disarm();
        errno = error;
        return result == 0;
    }

    // Locks the header, waiting until the deadline at most, and no longer than its own bound.
    Waited LockHeader()
    {
        const Clock::time_point now = Clock::now();
        const auto bound = Stuck().Contains(databaseFile_) ? kHeaderGrace
                                                           : std::chrono::milliseconds(kPassOverMs);
        const Clock::time_point until =
            std::max(now + kHeaderGrace, std::min(deadline_, now + bound));
        if (Lock(F_WRLCK, 0, kHeaderBytes, until)) {
            Stuck().Remove(databaseFile_);
            return Waited::Done;
        }
        if (!Busy())
            return Failed();
        if (until >= deadline_)
            return Waited::RanOut;
        if (Stuck().Add(databaseFile_))
            qWarning("The header of the writers' queue of %s stayed locked for %d ms: a "
                     "workstation stopped while it held it; the writers go without the queue",
                     qPrintable(databaseFile_), kPassOverMs);
        return Waited::HeaderStuck;
    }

    // Moves the front of the line past a writer that did not take its turn. A failure leaves
    // the line as it was: the waits behind it then run out as they would have. False when the
    // header stayed locked past its bound: the writers go without the queue.
    bool PassOver(qint64 ticket)
    {
        const Waited header = LockHeader();
        if (header != Waited::Done)
            return header != Waited::HeaderStuck;
        if (Front(fd_) <= ticket && WriteHeader(fd_, kFrontAt, ticket + 1))
            qWarning("A writer of %s did not take its turn within %d ms and was passed over",
                     qPrintable(databaseFile_), kPassOverMs);
        LockNow(fd_, F_UNLCK, 0, kHeaderBytes);
        return true;
    }

    // Waits until no other writer holds a byte of the tickets [from, to), at most until `until`
    // (a shared lock, given back at once). False when one still does (Busy) or on a failure
    // (errno).
    bool WaitUntilFree(qint64 from, qint64 to, Clock::time_point until)
    {
        const off_t start = TicketByte(from);
        const off_t length = TicketByte(to) - start;
        if (!Lock(F_RDLCK, start, length, until))
            return false;
        LockNow(fd_, F_UNLCK, start, length);
        return true;
    }

    const int fd_;
    const Clock::time_point deadline_;
    const QString& databaseFile_;
    WaitBound bound_;
    int failure_ = 0;
};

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
    const int fd = OpenQueue(databaseFile, O_CREAT);
    if (fd < 0) {
        qWarning("Writers of %s wait without a queue: %s", qPrintable(databaseFile),
                 std::strerror(errno));
        return WriterTurn();
    }
    auto opening = std::make_shared<WriterQueueOpening>(fd);
    TurnRequest request(fd, deadline, databaseFile);
    Waited waited = request.TakeTicket(opening->Ticket);
    // A wait given up frees the ticket's byte with the opening.
    if (waited == Waited::Done)
        waited = request.WaitForEarlierWriters(opening->Ticket);
    switch (waited) {
    case Waited::Done:
        return WriterTurn(std::move(opening));
    case Waited::RanOut:
        return std::nullopt;
    case Waited::Failed:
        qWarning("Writers of %s wait without a queue: %s", qPrintable(databaseFile),
                 std::strerror(request.Failure()));
        break;
    case Waited::HeaderStuck: // told once, when found so
        break;
    }
    // Without a queue the engine's own wait still keeps writers apart, only not in order.
    return WriterTurn();
}

QueueHoldUp IsWriterQueueHeldUp(const QString& databaseFile)
{
    const int fd = OpenQueue(databaseFile, 0);
    if (fd < 0)
        return QueueHoldUp::None;
    const WriterQueueOpening opening(fd);
    const auto headerHeld = [fd] { return HeldAt(fd, 0, kHeaderBytes).has_value(); };
    const std::optional<qint64> first = FirstWaitingForEngine(fd);
    const bool header = headerHeld();
    if (!first && !header)
        return QueueHoldUp::None;
    std::this_thread::sleep_for(std::chrono::milliseconds(kHoldUpLookMs));
    if (header && headerHeld())
        return QueueHoldUp::StoppedHeader;
    if (first && FirstWaitingForEngine(fd) == first)
        return QueueHoldUp::SlowTurn;
    return QueueHoldUp::None;
}
