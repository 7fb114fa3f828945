// The users of the office database.
#include "admin/Users.h"

#include "app/AdministratorPassword.h"
#include "app/Login.h"
#include "app/PasswordHash.h"
#include "db/RecordHelpers.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/Transaction.h"
#include "text/TextMatch.h"

#include <algorithm>

namespace {

const QString kPreviousWrong = QStringLiteral("Enter Previous Password correctly.");
const QString kNameNotStorable =
    QStringLiteral("The UserName holds a character that cannot be stored. Type it again.");
const QString kPasswordNotStorable =
    QStringLiteral("The Password holds a character that cannot be stored. Type it again.");

// Text that is kept as typed: a lone half of a surrogate pair becomes a replacement character
// in the database's UTF-8 (and in the hashed password), so two different typed passwords
// would log in alike.
bool StorableAsTyped(const QString& text)
{
    return text.isValidUtf16();
}
} // namespace

std::vector<UserAccount> LoadUserAccounts(const QSqlDatabase& db)
{
    std::vector<UserAccount> users;
    // Super is read through IsSet because the writes below store it as -1 for a super user and 0
    // otherwise.
    for (const SqlRow& r : RowsSql(db, "SELECT UID, UName, Super FROM Password ORDER BY UID"))
        users.push_back({r.at(0).toInt(), r.at(1).toString(), IsSet(r.at(2))});
    return users;
}

std::optional<UserAccount> FindUserAccount(const QSqlDatabase& db, int uid)
{
    const auto rows = RowsSql(db, "SELECT UID, UName, Super FROM Password WHERE UID = ?", {uid});
    if (rows.empty())
        return std::nullopt;
    const SqlRow& r = rows.front();
    return UserAccount{r.at(0).toInt(), r.at(1).toString(), IsSet(r.at(2))};
}

QString UserListText(const UserAccount& user)
{
    // Width 3 pads with zeros but never cuts: uid 12 gives "012 name", and uid 1234 gives "1234
    // name".
    return QString("%1 %2").arg(user.Uid, 3, 10, QChar('0')).arg(user.UName);
}

QString ProposeUserId(const QSqlDatabase& db)
{
    // Above every user number any table holds (the voucher lines' "Posted by" among them), so
    // that a deleted user's number is never given again; 1 is the built-in user's.
    const long long next = std::max(HighestInBooks(db, "UID"), 1LL) + 1;
    // Padded to four digits: a highest number of 7 gives 8, shown as "0008". When no table holds a
    // number above 1, the max with 1 gives 2, shown as "0002".
    return QString("%1").arg(next, 4, 10, QChar('0'));
}

bool IsUserExist(const QSqlDatabase& db, int uid)
{
    // Only the voucher lines in Master are searched, and the first match is enough.
    return RunSql(db, "SELECT 1 FROM Master WHERE UID = ? LIMIT 1", {uid}).next();
}

bool IsUserNameTaken(const QSqlDatabase& db, const QString& name, int exceptUid)
{
    // Every row is compared in code with EqualsNoCase, so the rule is that function's and not the
    // database's collation.
    for (const SqlRow& r : RowsSql(db, "SELECT UID, UName FROM Password"))
        if (r.at(0).toInt() != exceptUid && EqualsNoCase(r.at(1).toString(), name))
            return true;
    return false;
}

QString AddUserAccount(const Session& session, const QString& name, const QString& password,
                       bool super, int* newUid)
{
    if (!session.IsSuperUser)
        return kNoAuthorityMessage;
    if (const InputCheck check = CheckNewUser(name, password); !check.Passed())
        return check.Message;
    const QString hash = HashPassword(password);
    const QSqlDatabase db = session.MainConnection();
    Transaction tx(db);
    // The name test, the numbering and the insert all run after the transaction opens and before
    // Commit. Each refusal returns before Commit.
    if (IsUserNameTaken(db, name, 0))
        return "Same User already exists";
    // The id is proposed afresh from the database at insert time, so a number the window showed
    // earlier is not used if the books have changed since.
    const int uid = ProposeUserId(db).toInt();
    RunSql(db, "INSERT INTO Password (UID, UName, Password, Super) VALUES (?, ?, ?, ?)",
           {uid, name, hash, super ? -1 : 0});
    tx.Commit();
    if (newUid)
        *newUid = uid;
    return {};
}

QString UpdateUserAccount(Session& session, int uid, const QString& name, const QString& password,
                          bool super)
{
    if (!session.IsSuperUser)
        return kNoAuthorityMessage;
    if (const InputCheck check = CheckUserUpdate(name, password); !check.Passed())
        return check.Message;
    // An empty password leaves hash empty, which later skips both the password UPDATE and the
    // administrator copy.
    const QString hash = password.isEmpty() ? QString() : HashPassword(password);
    const QSqlDatabase db = session.MainConnection();
    Transaction tx(db);
    const auto stored = FindUserAccount(db, uid);
    if (!stored)
        return kUserNotFoundMessage;
    // The built-in user's name and super-user flag never change here.
    const QString newName = uid == kBuiltInUserId ? stored->UName : name;
    const bool newSuper = uid == kBuiltInUserId ? stored->Super : super;
    // The user himself is excluded from the name test, so saving an unchanged name is not refused.
    if (IsUserNameTaken(db, newName, uid))
        return "The Same Record Already Exists.";
    RunSql(db, "UPDATE Password SET UName = ?, Super = ? WHERE UID = ?",
           {newName, newSuper ? -1 : 0, uid});
    if (!hash.isEmpty())
        RunSql(db, "UPDATE Password SET Password = ? WHERE UID = ?", {hash, uid});
    tx.Commit();
    // A super user renaming the user this workstation is logged in as keeps saving under it.
    if (uid == session.CurrentUserId)
        session.CurrentUserName = newName;
    if (uid == kBuiltInUserId && !hash.isEmpty())
        KeepAdministratorHash(session, hash);
    return {};
}

QString DeleteUserAccount(const Session& session, int uid)
{
    if (!session.IsSuperUser)
        return kNoAuthorityMessage;
    if (uid == kBuiltInUserId)
        return "Administrator user will not be deleted.";
    const QSqlDatabase db = session.MainConnection();
    Transaction tx(db);
    // A user who posted any voucher line is refused before anything is deleted.
    if (IsUserExist(db, uid))
        return "User Account used in transaction";
    // Zero affected rows means no user has that uid; the refusal returns before Commit.
    if (RunSql(db, "DELETE FROM Password WHERE UID = ?", {uid}).numRowsAffected() == 0)
        return kUserNotFoundMessage;
    tx.Commit();
    return {};
}

namespace {
std::optional<QString> StoredHash(const QSqlDatabase& db, int uid)
{
    const auto rows = RowsSql(db, "SELECT Password FROM Password WHERE UID = ?", {uid});
    if (rows.empty())
        return std::nullopt;
    return rows.front().at(0).toString();
}
} // namespace

PreviousPassword CheckPreviousPassword(const Session& session, const QString& previous)
{
    // The logged-in user's own row is checked; NoUser is returned when that row no longer exists.
    const auto hash = StoredHash(session.MainConnection(), session.CurrentUserId);
    if (!hash)
        return PreviousPassword::NoUser;
    return VerifyPassword(*hash, previous) ? PreviousPassword::Correct : PreviousPassword::Wrong;
}

QString ChangeOwnPassword(Session& session, const QString& previous, const QString& newPassword)
{
    if (!session.IsSuperUser)
        return kNoAuthorityMessage;
    // Only ordinary spaces are removed for this test, so a password of blanks only, such as "   ",
    // is refused like "". A non-blank password is stored with its blanks kept.
    if (QString(newPassword).remove(' ').isEmpty())
        return "Enter New Password.";
    if (!StorableAsTyped(newPassword))
        return kPasswordNotStorable;
    const QSqlDatabase db = session.MainConnection();
    const auto hash = StoredHash(db, session.CurrentUserId);
    if (!hash)
        return kUserNotFoundMessage;
    // The previous password is verified against the stored hash before any write is attempted.
    if (!VerifyPassword(*hash, previous))
        return kPreviousWrong;
    const QString newHash = HashPassword(newPassword);
    Transaction tx(db);
    // Written only over the hash that was verified: a change made meanwhile elsewhere wins.
    const int changed =
        RunSql(db, "UPDATE Password SET Password = ? WHERE UID = ? AND Password = ?",
               {newHash, session.CurrentUserId, *hash})
            .numRowsAffected();
    // Zero rows means the stored hash differed from the one verified, so the caller gets the same
    // message as for a wrong previous password.
    if (changed == 0)
        return kPreviousWrong;
    tx.Commit();
    // The administrator copy is kept only after the commit has succeeded.
    if (session.CurrentUserId == kBuiltInUserId)
        KeepAdministratorHash(session, newHash);
    return {};
}

InputCheck CheckNewUser(const QString& name, const QString& password)
{
    // These two tests use isEmpty, so a name made only of blanks passes them.
    if (name.isEmpty())
        return {"Enter UserName.", "txtuser"};
    if (password.isEmpty())
        return {"Enter Password.", "txtpassword"};
    // Then what an update checks too, and a new user may not take the built-in user's name.
    if (const InputCheck check = CheckUserUpdate(name, password); !check.Passed())
        return check;
    // EqualsNoCase refuses the built-in user's name in any ASCII case for a new user.
    // CheckUserUpdate lacks this test, so an update may keep that name.
    if (EqualsNoCase(name, kBuiltInUserName))
        return {"It's a Admin User.", {}, PromptIcon::Critical};
    return {};
}

InputCheck CheckUserUpdate(const QString& name, const QString& password)
{
    // This test is repeated from CheckNewUser because updates call this function alone. The
    // password defaults to empty, which is valid UTF-16 and passes.
    if (name.isEmpty())
        return {"Enter UserName.", "txtuser"};
    if (!StorableAsTyped(name))
        return {kNameNotStorable, "txtuser"};
    if (!StorableAsTyped(password))
        return {kPasswordNotStorable, "txtpassword"};
    // Any ASCII case of kCommonUserName, such as "user" or "USER", is refused for new and updated
    // users alike.
    if (EqualsNoCase(name, kCommonUserName))
        return {"It's a common user.", {}, PromptIcon::Critical};
    return {};
}
