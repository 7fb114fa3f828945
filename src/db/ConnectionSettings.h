// The plain settings a connection is opened from.
#pragma once

#include <QString>

// How long a PostgreSQL server lets a session sit inside an open transaction without a
// statement before it ends the session (and with it the transaction and its locks).
constexpr int kIdleTransactionBoundMs = 60000;

// The same bound for a posting's transaction, which holds the posting lock that every other
// workstation waits for: nothing waits for the user inside it and its statements follow each
// other within milliseconds, so a workstation cut off inside it holds the office no longer
// than this. It stays above a short stall of the link, which retransmissions bridge, and below
// a posting's own wait for the lock (Session::PostingLockWaitMs, 10 s), so that a workstation
// already waiting when the holder was cut off gets the lock rather than a busy answer.
constexpr int kPostingIdleBoundMs = 8000;

// How long either end of a PostgreSQL link waits for the other to acknowledge what it sent
// before it gives the connection up: a link cut without a word (a cable, a switch, a wireless
// link) is then told as lost within about the keepalives' own time, where the system's
// retransmissions alone would wait some fifteen minutes.
constexpr int kLinkSilenceBoundMs = 60000;

struct ConnectionSettings {
    QString Server; // "." for the embedded store, else host, host:port or a socket folder
    QString Login;
    QString Password;
    QString Database; // office database name
    // The workstation the connection belongs to, as the server shows it to others (the holder
    // of a lock); empty: this process's id (DefaultWorkstationId in db/Connections.h).
    QString Workstation{};
    // A server ends a session idle inside a transaction for longer than this; 0: never.
    int IdleTransactionBoundMs = kIdleTransactionBoundMs;
    // A link that acknowledges nothing for longer than this is given up, at both ends.
    int LinkSilenceBoundMs = kLinkSilenceBoundMs;
};
