// The connection profiles of the workstation and what the server-setting window does with
// them: read the active profile, test a connection (creating a missing office database with
// the starting schema), save the profile and the office's row of Company.
#pragma once

#include "app/ConnectionPasswords.h"
#include "core/InputCheck.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

struct Session;

struct Profile {
    int CID = 0;
    QString Name;
    QString Address;
    QString PhoneNo;
    QString Pan;
    QString RegNo;
    QString Server;   // plain
    QString Login;    // plain
    QString Password; // plain
    QString Database; // plain
    QByteArray Logo;  // empty: no logo
    // Where the password is kept (app/ConnectionPasswords.h), and why it could not be read
    // from there ("" when it could; the password is then empty). A password asked for at each
    // start is empty here until the start asks.
    PasswordPlace Place = PasswordPlace::ProfileFile;
    QString PasswordProblem;
    // Where Save puts the password when no key store answers: AskAtStart or ProfileFile.
    PasswordPlace WithoutKeyStore = PasswordPlace::AskAtStart;
};

// The start must ask for the profile's password: it is not kept, and the server needs a login
// (the embedded store needs none).
bool AsksForPassword(const Profile& p);

inline const QString kDefaultDatabaseName = QStringLiteral("JuxDataEng");
inline const QString kNewProfileDatabaseName = QStringLiteral("JuxData2068");

// The profile whose Using flag is set, if any. Both read the password from where it is kept.
std::optional<Profile> ActiveProfile(const QSqlDatabase& profileDb);
std::optional<Profile> LoadProfile(const QSqlDatabase& profileDb, int cid);

// One above the highest profile number (1 for none).
int GetMaxCID(const QSqlDatabase& profileDb);
// A profile with this number stores this database.
bool IsCompanySet(const QSqlDatabase& profileDb, const QString& database, int cid);
// The office database's Company table has the row of this database.
bool IsCompanyRowSet(const QSqlDatabase& officeDb, const QString& database);

// Items of the profile list: profiles whose database name begins with "VessaJux" (any
// letter case), as name, " [", database, "] " and the number in three digits.
QStringList ProfileListItems(const QSqlDatabase& profileDb);

// The first check of Test Connection that fails, with the box that gets the focus.
InputCheck CheckTestInput(const Profile& p);
// The first check of Save that fails, with the name of the box that gets the focus.
InputCheck CheckSaveInput(const Profile& p);

// Connects to the office database of the profile, creating it (and giving it the starting
// schema) when it does not exist or has no office tables yet; then makes those settings the
// session's own and opens MainConnection and, on a server, SystemConnection. On failure the
// session keeps its settings and connections. Throws DbError.
void TestConnection(Session& session, const Profile& p);

// Saves the profile (as the active one) and the office's row of Company, and sets the
// session's office details. The profile number is kept when this profile stores this
// database, else a new one is taken; it is written back into p.CID, and where the password
// is now kept into p.Place. The password goes into the desktop's key store; when no store
// answers, where p.WithoutKeyStore says (nowhere, or the profile file), and the notice saying
// so is returned ("" otherwise).
// Throws DbError.
QString SaveProfile(Session& session, Profile& p);

// Puts the active profile's settings and office details into the session.
void ApplyProfile(Session& session, const Profile& p);
