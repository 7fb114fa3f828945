// Checking a user at login, the built-in Administrator, and the per-year edition.
#include "app/Login.h"

#include "app/PasswordHash.h"
#include "db/OfficeSchema.h"
#include "db/Probes.h"
#include "db/Server.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/Transaction.h"
#include "text/TextMatch.h"

bool IsPerYearEdition(const QString& database)
{
    // The length test turns away names shorter than the prefix before the case-blind comparison.
    return database.size() >= kYearDatabasePrefix.size() &&
           StartsWithNoCase(database, kYearDatabasePrefix);
}

QStringList ListYearDatabases(const Session& session)
{
    // The databases are listed through the session's system connection, filtered by the year
    // prefix.
    return Server::For(session.Settings(), session.SystemConnectionName())
        ->ListDatabases(kYearDatabasePrefix);
}

bool EnsureBuiltInUser(const QSqlDatabase& db, const AdministratorHashSource& adminHash)
{
    // The quick path needs no transaction: any existing user means nothing is written and the hash
    // source is never called. So the Administrator's password is asked for only when the table is
    // missing or empty.
    const bool hasTable = IsTableExist(db, "Password");
    if (hasTable && ScalarSql(db, "SELECT count(*) FROM Password").toLongLong() > 0)
        return true;
    const QString hash = adminHash ? adminHash() : QString();
    // An empty hash stands for a declined password. The function returns here, before any
    // transaction, so nothing is created.
    if (hash.isEmpty())
        return false;
    Transaction tx(db);
    // The table and row tests run again inside the transaction. A table created, or a user added,
    // since the first look is then not created or added twice.
    if (!IsTableExist(db, "Password"))
        CreateOfficeTable(db, *FindOfficeTable("Password"));
    if (ScalarSql(db, "SELECT count(*) FROM Password").toLongLong() == 0)
        RunSql(db, "INSERT INTO Password (UID, UName, Password, Super) VALUES (?, ?, ?, ?)",
               {kBuiltInUserId, kBuiltInUserName, hash, -1});
    tx.Commit();
    return true;
}

namespace {

// A hash is verified. A password that older books keep as typed is compared exactly and, when
// it matches, replaced by its hash, only over the text that was compared (a change made
// meanwhile elsewhere wins), so the office keeps its logins and no password stays readable.
bool MatchesStoredPassword(const QSqlDatabase& db, int uid, const QString& name,
                           const QString& stored, const QString& password)
{
    // Only the hash prefix is tested here. A stored text that has the prefix but is malformed
    // fails in VerifyPassword.
    if (IsPasswordHash(stored))
        return VerifyPassword(stored, password);
    if (stored != password)
        return false;
    // The UPDATE matches on the old stored text too. If another workstation changed the password
    // since it was read, no row matches and its change stays; the login still succeeds on the text
    // that was compared.
    const QString hash = HashPassword(password); // slow: before the transaction
    Transaction tx(db);
    RunSql(db, "UPDATE Password SET Password = ? WHERE UID = ? AND UName = ? AND Password = ?",
           {hash, uid, name, stored});
    tx.Commit();
    return true;
}

} // namespace

LoginResult CheckLogin(const QSqlDatabase& db, const QString& name, const QString& password)
{
    LoginResult result;
    if (name.isEmpty()) {
        result.Outcome = LoginOutcome::EmptyName;
        result.Message = "Enter User Name.";
        return result;
    }
    const auto rows = RowsSql(db, "SELECT UID, UName, Password, Super FROM Password ORDER BY UID");
    const SqlRow* found = nullptr;
    // An exact name ends the search at once. Otherwise the first case-blind match is kept.
    // Example: rows "ADMIN" (UID 1) and "admin" (UID 2) with "admin" typed: "ADMIN" is held, then
    // UID 2 matches exactly and is chosen. With "Admin" typed, "ADMIN" is kept and fails the exact
    // test below.
    for (const SqlRow& row : rows) {
        const QString stored = row.at(1).toString();
        if (stored == name) {
            found = &row;
            break;
        }
        if (!found && EqualsNoCase(stored, name))
            found = &row;
    }
    if (!found) {
        result.Outcome = LoginOutcome::InvalidUserName;
        result.Message = "Invalid UserName.";
        return result;
    }
    const SqlRow& row = *found;
    // A Null password column rejects the row before any comparison. A case-only name match gets
    // the same message as a wrong password, so the two cases cannot be told apart.
    if (row.at(1).toString() != name || row.at(2).isNull() ||
        !MatchesStoredPassword(db, row.at(0).toInt(), name, row.at(2).toString(), password)) {
        result.Outcome = LoginOutcome::InvalidUserOrPassword;
        result.Message = "Invalid Username or Password";
        return result;
    }
    result.Outcome = LoginOutcome::Ok;
    result.UserId = row.at(0).toInt();
    result.IsSuper = IsSet(row.at(3));
    return result;
}

void ApplyLogin(Session& session, const QString& typedName, const LoginResult& result)
{
    session.IsSuperUser = result.IsSuper;
    // The typed name is stored. A successful login requires it to equal the row's name exactly, so
    // the two are the same.
    session.CurrentUserName = typedName;
    session.CurrentUserId = result.UserId;
}

void LoadOfficeFromCompany(Session& session)
{
    const auto rows =
        RowsSql(session.MainConnection(), "SELECT Name, Phone, Address, Pan FROM Company");
    if (rows.empty()) {
        // Each field gets a single space rather than an empty text when Company has no row.
        session.OfficeName = session.OfficePhone = session.OfficeAddress = session.OfficePan = " ";
        return;
    }
    session.OfficeName = rows.front().at(0).toString();
    session.OfficePhone = rows.front().at(1).toString();
    session.OfficeAddress = rows.front().at(2).toString();
    session.OfficePan = rows.front().at(3).toString();
}
