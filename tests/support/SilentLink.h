// A TCP link to a PostgreSQL server's socket that can be cut without a word, as a cable, a
// switch or a wireless link fails: what is sent is lost, and no reset comes back. It joins two
// network namespaces of its own by a pair of virtual interfaces; the thread that makes it sits
// at the workstation's end while the link lives, and a forwarder in the other namespace hands
// each connection on to the server's Unix socket. Needs root and the ip command (iproute2).
#pragma once

#include <QString>
#include <QStringList>

#include <thread>

class SilentLink {
public:
    explicit SilentLink(const QString& socketFolder);
    ~SilentLink();
    SilentLink(const SilentLink&) = delete;
    SilentLink& operator=(const SilentLink&) = delete;

    // Why the link cannot be made here; empty when it is up.
    const QString& Unavailable() const { return unavailable_; }
    // The server's name through the link, as a profile gives it.
    QString Server() const;
    // The server's end goes down: packets to it vanish. The workstation's own system sees its
    // packets dropped at its interface and tries again every half second. Restore brings it
    // back.
    void Cut();
    // The link fails beyond the workstation's interface (the server's end loses its address):
    // packets vanish where the workstation's system cannot see it, which then waits longer and
    // longer between its tries, as on a real network. Restore brings it back.
    void CutBeyond();
    void Restore();

private:
    bool Ip(int ns, const QStringList& args);
    void Forward(int listener);

    QString socketPath_;
    QString unavailable_;
    QString ip_;
    int home_ = -1;        // the calling thread's own network namespace
    int workstation_ = -1; // the namespace it sits in while the link lives
    int server_ = -1;      // the forwarder's
    int stop_[2] = {-1, -1};
    std::thread forwarder_;
};
