// The users of the office database: listing, adding, changing and deleting them, and a user
// changing his own password. Only salted hashes of passwords are stored; a stored password is
// never read back into a window. Every write refuses a session without super-user rights.
#pragma once

#include "core/InputCheck.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>
#include <vector>

struct Session;

struct UserAccount {
    int Uid = 0;
    QString UName;
    bool Super = false;
};

inline const QString kCommonUserName = QStringLiteral("User");
inline const QString kNoAuthorityMessage =
    QStringLiteral("No Authority to change users and passwords.");
inline const QString kUserNotFoundMessage = QStringLiteral("User account not found.");

// Every user, by id.
std::vector<UserAccount> LoadUserAccounts(const QSqlDatabase& db);
std::optional<UserAccount> FindUserAccount(const QSqlDatabase& db, int uid);

// "001 Administrator": the id with three digits, a blank and the name.
QString UserListText(const UserAccount& user);

// The id that Add proposes: one above the highest user number that any table holds (the users,
// the voucher lines, orders and audit rows), so that a deleted user's number is never given
// again ("0008" after 7, "0002" for books without one).
QString ProposeUserId(const QSqlDatabase& db);

// True when a voucher line was posted by the user.
bool IsUserExist(const QSqlDatabase& db, int uid);

// True when another user (not exceptUid) has the name, ASCII letters compared without case.
bool IsUserNameTaken(const QSqlDatabase& db, const QString& name, int exceptUid);

// The writes return "" when done, else the message that refused them (nothing written).
// The new user's id is numbered again inside the insert.
QString AddUserAccount(const Session& session, const QString& name, const QString& password,
                       bool super, int* newUid = nullptr);
// An empty password keeps the stored one. The built-in user keeps its name and flag; a new
// password of his becomes the installation's Administrator password too. A rename of the user
// the session is logged in as is the session's name too.
QString UpdateUserAccount(Session& session, int uid, const QString& name, const QString& password,
                          bool super);
QString DeleteUserAccount(const Session& session, int uid);

enum class PreviousPassword { Correct, Wrong, NoUser };
// Checks the logged-in user's present password against the stored hash.
PreviousPassword CheckPreviousPassword(const Session& session, const QString& previous);
// Replaces the logged-in user's password when the previous one still verifies; the built-in
// user's becomes the installation's Administrator password too.
QString ChangeOwnPassword(Session& session, const QString& previous, const QString& newPassword);

// The checks of the users window before it saves, in order: a new user needs a name and a
// password that are neither the common user's nor the built-in user's name; an updated user
// needs a name that is not the common user's. A name or password that cannot be stored as
// typed (a lone half of a surrogate pair) is refused, here and by the writes above.
InputCheck CheckNewUser(const QString& name, const QString& password);
InputCheck CheckUserUpdate(const QString& name, const QString& password = {});
