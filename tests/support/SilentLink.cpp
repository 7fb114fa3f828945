// A TCP link that can be cut without a word.
#include "support/SilentLink.h"

#include <QFile>
#include <QStandardPaths>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <future>
#include <map>
#include <string>
#include <vector>

namespace {

// Addresses of the namespaces' own: nothing outside them sees them.
const char* const kWorkstationAddress = "10.213.0.1";
const char* const kServerAddress = "10.213.0.2";
// Used both as the TCP port of the link and as the suffix of the server's socket name in
// socketFolder.
constexpr int kPort = 5432;

// A descriptor of the calling thread's current network namespace, for a later setns; -1 when it
// cannot be opened.
int OwnNamespace()
{
    return ::open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
}

// Writes all of the bytes; false when the peer is gone.
bool WriteAll(int fd, const char* data, ssize_t size)
{
    // write may take only part of the bytes, so it loops; a result of 0 or an error ends it with
    // false.
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

} // namespace

SilentLink::SilentLink(const QString& socketFolder)
    : socketPath_(socketFolder + "/.s.PGSQL." + QString::number(kPort)),
      ip_(QStandardPaths::findExecutable("ip", {"/usr/sbin", "/sbin", "/usr/bin", "/bin"}))
{
    // Each early return leaves unavailable_ set and starts no thread, so the destructor has
    // nothing to join.
    if (::geteuid() != 0) {
        unavailable_ = "network namespaces need root";
        return;
    }
    if (ip_.isEmpty()) {
        unavailable_ = "the ip command (Debian package iproute2) is not installed";
        return;
    }
    // The order matters: home_ first, then each unshare moves this thread into a new namespace,
    // which is captured before the next one; the thread then goes back into the workstation's
    // namespace and stays there. On a failure it goes back home.
    home_ = OwnNamespace();
    if (::unshare(CLONE_NEWNET) != 0 || (workstation_ = OwnNamespace()) < 0 ||
        ::unshare(CLONE_NEWNET) != 0 || (server_ = OwnNamespace()) < 0 ||
        ::setns(workstation_, CLONE_NEWNET) != 0) {
        unavailable_ = QString("no network namespace: ") + std::strerror(errno);
        if (home_ >= 0)
            ::setns(home_, CLONE_NEWNET);
        return;
    }
    // Fixed hardware addresses, known to each end: no address resolution goes over the link,
    // so a cut link says nothing, not even that a neighbour cannot be found.
    const QString serverNs = QString("/proc/%1/fd/%2").arg(::getpid()).arg(server_);
    // The && chain stops at the first ip that fails; the /30 puts the two addresses in one subnet
    // of their own.
    const bool made =
        Ip(workstation_,
           {"link", "add", "vwa", "address", "02:00:00:00:00:01", "type", "veth", "peer", "name",
            "vwb", "address", "02:00:00:00:00:02", "netns", serverNs}) &&
        Ip(workstation_, {"addr", "add", QString(kWorkstationAddress) + "/30", "dev", "vwa"}) &&
        Ip(workstation_, {"link", "set", "vwa", "up"}) &&
        Ip(workstation_, {"neigh", "replace", kServerAddress, "lladdr", "02:00:00:00:00:02", "dev",
                          "vwa", "nud", "permanent"}) &&
        Ip(server_, {"addr", "add", QString(kServerAddress) + "/30", "dev", "vwb"}) &&
        Ip(server_, {"link", "set", "vwb", "up"}) &&
        Ip(server_, {"neigh", "replace", kWorkstationAddress, "lladdr", "02:00:00:00:00:01", "dev",
                     "vwb", "nud", "permanent"});
    // The pipe is how the destructor wakes the forwarder.
    if (!made || ::pipe2(stop_, O_CLOEXEC) != 0) {
        unavailable_ = "the virtual link could not be made with " + ip_;
        return;
    }
    // The thread gives its listening socket, or -1, through the promise; get() blocks the
    // constructor until it is bound, so a connection made right after construction finds a
    // listener. listening is not touched after set_value, so the reference to it does not outlive
    // the constructor.
    std::promise<int> listening;
    std::future<int> listener = listening.get_future();
    forwarder_ = std::thread([this, &listening] {
        int fd = -1;
        // setns moves only this thread, so the constructing thread stays at the workstation's end.
        if (::setns(server_, CLONE_NEWNET) == 0)
            fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(kPort);
        ::inet_pton(AF_INET, kServerAddress, &address.sin_addr);
        if (fd >= 0 && (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
                        ::listen(fd, 8) != 0)) {
            ::close(fd);
            fd = -1;
        }
        listening.set_value(fd);
        if (fd >= 0)
            Forward(fd);
    });
    if (listener.get() < 0)
        unavailable_ = "the forwarder cannot listen on the link";
}

// A byte on the stop pipe wakes the forwarder's poll so that join returns; the thread then goes
// back to its own namespace before the descriptors are closed.
SilentLink::~SilentLink()
{
    if (forwarder_.joinable()) {
        [[maybe_unused]] const ssize_t told = ::write(stop_[1], "x", 1);
        forwarder_.join();
    }
    if (home_ >= 0)
        ::setns(home_, CLONE_NEWNET);
    for (const int fd : {home_, workstation_, server_, stop_[0], stop_[1]})
        if (fd >= 0)
            ::close(fd);
}

QString SilentLink::Server() const
{
    return QString(kServerAddress) + ':' + QString::number(kPort);
}

// vwb goes down; its address stays, so Restore has only to bring it up.
void SilentLink::Cut()
{
    Ip(server_, {"link", "set", "vwb", "down"});
}

void SilentLink::CutBeyond()
{
    // The server's namespace forwards nothing, so a packet to an address it no longer has is
    // dropped there, without a word back.
    Ip(server_, {"addr", "del", QString(kServerAddress) + "/30", "dev", "vwb"});
}

// addr replace succeeds whether or not the address is still there, so this undoes Cut and
// CutBeyond alike.
void SilentLink::Restore()
{
    Ip(server_, {"link", "set", "vwb", "up"});
    Ip(server_, {"addr", "replace", QString(kServerAddress) + "/30", "dev", "vwb"});
}

// Runs ip in the namespace, in a child that enters it, so that no thread of the test moves.
bool SilentLink::Ip(int ns, const QStringList& args)
{
    // The argument strings are built before the fork, so the child only calls setns, execv and
    // _exit; exit code 127 marks a setns or exec that failed. True only for an exit status of 0.
    std::vector<std::string> words{QFile::encodeName(ip_).toStdString()};
    for (const QString& a : args)
        words.push_back(a.toStdString());
    std::vector<char*> argv;
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setns(ns, CLONE_NEWNET) == 0)
            ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// Hands each connection on to the server's socket and copies both ways until either side
// ends, or the link is taken down.
void SilentLink::Forward(int listener)
{
    std::map<int, int> peers; // each end of a forwarded connection to the other
    const QByteArray socketPath = QFile::encodeName(socketPath_);
    // Closes both ends of the pair and removes both entries, so no connection is left half
    // forwarded.
    const auto drop = [&](int fd) {
        const int other = peers.at(fd);
        peers.erase(fd);
        peers.erase(other);
        ::close(fd);
        ::close(other);
    };
    for (;;) {
        // Rebuilt on each pass as connections come and go: index 0 is the stop pipe, 1 the
        // listener, the rest the connections.
        std::vector<pollfd> fds{{stop_[0], POLLIN, 0}, {listener, POLLIN, 0}};
        for (const auto& [fd, other] : peers)
            fds.push_back({fd, POLLIN, 0});
        // An interrupted poll goes round again.
        if (::poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR)
            break;
        // Any event on the stop pipe ends the loop.
        if (fds[0].revents)
            break;
        if (fds[1].revents & POLLIN) {
            // Each accepted TCP connection gets a connection of its own to the server's Unix
            // socket; if either end fails, whichever was opened is closed.
            const int client = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            // One byte short of sun_path, so the zeroed address keeps a terminating NUL.
            std::strncpy(address.sun_path, socketPath.constData(), sizeof address.sun_path - 1);
            if (client >= 0 && server >= 0 &&
                ::connect(server, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
                peers[client] = server;
                peers[server] = client;
            } else {
                for (const int fd : {client, server})
                    if (fd >= 0)
                        ::close(fd);
            }
        }
        char buffer[65536];
        for (std::size_t i = 2; i < fds.size(); ++i) {
            // The peers check skips a descriptor already dropped in this pass as the other half of
            // a pair.
            if (!fds[i].revents || !peers.count(fds[i].fd))
                continue;
            // 0 is the peer closing and below 0 an error; either, or a failed write, drops the
            // pair.
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n <= 0 || !WriteAll(peers.at(fds[i].fd), buffer, n))
                drop(fds[i].fd);
        }
    }
    // On stop, every pair still open is closed, then the listener.
    while (!peers.empty())
        drop(peers.begin()->first);
    ::close(listener);
}
