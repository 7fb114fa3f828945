// Checking a user at login, the built-in Administrator, and the per-year edition (one office
// database per fiscal year, named with the prefix "VessaJuxFX").
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>

struct Session;

inline const QString kYearDatabasePrefix = QStringLiteral("VessaJuxFX");
inline const QString kBuiltInUserName = QStringLiteral("Administrator");
inline constexpr int kBuiltInUserId = 1;

enum class LoginOutcome { Ok, EmptyName, InvalidUserName, InvalidUserOrPassword };

struct LoginResult {
    LoginOutcome Outcome = LoginOutcome::InvalidUserOrPassword;
    QString Message; // the text the login window shows; empty on success
    int UserId = 0;
    bool IsSuper = false;
};

// True when the first ten characters of the database name are "VessaJuxFX" in any letter case.
bool IsPerYearEdition(const QString& database);

// The year databases of the session's server, sorted by name.
QStringList ListYearDatabases(const Session& session);

// Gives the hash of the built-in Administrator's password, asking for the password when the
// installation has none yet; empty when the user declined.
using AdministratorHashSource = std::function<QString()>;

// Creates the users table when the office database lacks it and adds the built-in user when
// the table is empty. Returns false (and writes nothing) when no Administrator password could
// be had.
bool EnsureBuiltInUser(const QSqlDatabase& db, const AdministratorHashSource& adminHash);

// Checks the typed name and password against the users table. The row is the first whose name
// equals the typed one without regard to ASCII letter case, a row that equals it exactly
// first; the login succeeds only when that row's name equals the typed name exactly and the
// password matches its hash. A password kept as typed (older books) is compared exactly and,
// when it matches, replaced by its hash in one transaction. Throws DbError.
LoginResult CheckLogin(const QSqlDatabase& db, const QString& name, const QString& password);

// Sets the logged-in user in the session.
void ApplyLogin(Session& session, const QString& typedName, const LoginResult& result);

// Reloads the office details (name, phone, address, PAN) from the first row of Company (" "
// each when it has none).
void LoadOfficeFromCompany(Session& session);
