// The secondary (member) database: where its connection is kept and how it is opened. The
// shared table SecondaryDatabase holds server, database and login (scrambled); the password
// stays in each workstation's profile file. The server "." is a SQLite file of the embedded
// store and needs no login or password.
#pragma once

#include <QString>

#include <optional>

struct Session;

struct SecondarySettings {
    QString Server;
    QString Database;
    QString Login;
    QString Password;
};

// The stored connection, with this workstation's password; nothing when no row is stored or
// when a server connection has no password on this workstation.
std::optional<SecondarySettings> StoredSecondary(const Session& session);

// The first check that fails, as the window shows it; "" when the settings may be tested. The
// database name is held to the rule of office database names (db/Server.h).
QString CheckSecondaryInput(const SecondarySettings& settings);

// Opens SecondaryConnection (replacing it). Throws DbError, also for a database name that
// breaks the rule (the stored row is shared and may have been written by anyone).
void OpenSecondary(Session& session, const SecondarySettings& settings);

// Keeps exactly one stored row, and the password in this workstation's profile. Throws
// DbError for a database name that breaks the rule.
void SaveSecondary(Session& session, const SecondarySettings& settings);

// Forgets the stored connection for later starts.
void RemoveSecondary(Session& session);
