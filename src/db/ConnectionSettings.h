// The plain settings a connection is opened from.
#pragma once

#include <QString>

// How long a PostgreSQL server lets a session sit inside an open transaction without a
// statement before it ends the session (and with it the transaction and its locks).
constexpr int kIdleTransactionBoundMs = 60000;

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
};
