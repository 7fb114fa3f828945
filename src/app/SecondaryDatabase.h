// The secondary (member) database: where its connection is kept and how it is opened. The
// shared table SecondaryDatabase holds server, database and login (scrambled); the password
// stays on each workstation: in the desktop's key store, or, when none answered on save, as the
// user chose: nowhere (asked for at each start) or in the profile file
// (app/ConnectionPasswords.h). The server "." is a SQLite file of the embedded store and needs
// no login or password.
#pragma once

#include "app/ConnectionPasswords.h"

#include <QString>

#include <optional>

struct Session;

struct SecondarySettings {
    QString Server;
    QString Database;
    QString Login;
    QString Password;
    // Why this workstation's password could not be read ("" when it could).
    QString PasswordProblem = {};
    // Where this workstation keeps the password: AskAtStart leaves Password empty.
    PasswordPlace Place = PasswordPlace::ProfileFile;
    // Where Save puts the password when no key store answers: AskAtStart or ProfileFile.
    PasswordPlace WithoutKeyStore = PasswordPlace::AskAtStart;
};

// The stored connection, with this workstation's password (or the problem that kept it from
// being read); nothing when no row is stored or when a server connection has no password on
// this workstation.
std::optional<SecondarySettings> StoredSecondary(const Session& session);

// The first check that fails, as the window shows it; "" when the settings may be tested. The
// database name is held to the rule of office database names (db/Server.h).
QString CheckSecondaryInput(const SecondarySettings& settings);

// Opens SecondaryConnection (replacing it). Throws DbError, also for a database name that
// breaks the rule (the stored row is shared and may have been written by anyone).
void OpenSecondary(Session& session, const SecondarySettings& settings);

// Keeps exactly one stored row, and the password on this workstation; gives the notice of
// where the password went because no key store answered ("" otherwise).
// Throws DbError for a database name that breaks the rule.
QString SaveSecondary(Session& session, const SecondarySettings& settings);

// Forgets the stored connection for later starts, and this workstation's password of it.
void RemoveSecondary(Session& session);
