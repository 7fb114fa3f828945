// The plain settings a connection is opened from.
#pragma once

#include <QString>

struct ConnectionSettings {
    QString Server; // "." for the embedded store, else host, host:port or a socket folder
    QString Login;
    QString Password;
    QString Database; // office database name
};
