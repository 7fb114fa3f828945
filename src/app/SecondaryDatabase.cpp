// The secondary (member) database.
#include "app/SecondaryDatabase.h"

#include "app/LocalFiles.h"
#include "db/Connections.h"
#include "db/Dialect.h"
#include "db/Server.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/Transaction.h"
#include "text/Scramble.h"

namespace {
QString PasswordKey(const SecondarySettings& s)
{
    return "SecondaryPassword:" + s.Server + '/' + s.Database + '/' + s.Login;
}
} // namespace

std::optional<SecondarySettings> StoredSecondary(const Session& session)
{
    const auto rows = RowsSql(session.MainConnection(),
                              "SELECT ServerName, DName, UserName FROM SecondaryDatabase");
    if (rows.empty())
        return std::nullopt;
    SecondarySettings s{UnscrambleText(rows.front().at(0).toString()),
                        UnscrambleText(rows.front().at(1).toString()),
                        UnscrambleText(rows.front().at(2).toString()),
                        {}};
    if (DialectOfServer(s.Server).NeedsLogin()) {
        const QSqlDatabase profile = session.ProfileConnection();
        const QString stored =
            profile.isOpen() ? GetInstallSetting(profile, PasswordKey(s)) : QString();
        if (stored.isEmpty())
            return std::nullopt;
        s.Password = UnscrambleText(stored);
    }
    return s;
}

QString CheckSecondaryInput(const SecondarySettings& s)
{
    if (s.Server.isEmpty())
        return "Server Name not defined.";
    if (DialectOfServer(s.Server).NeedsLogin()) {
        if (s.Login.isEmpty())
            return "Server User not defined.";
        if (s.Password.isEmpty())
            return "Server Password not defined.";
    }
    if (s.Database.isEmpty())
        return "Database Name not defined.";
    if (!IsValidDatabaseName(s.Database))
        return kDatabaseNameRuleMessage;
    return {};
}

void OpenSecondary(Session& session, const SecondarySettings& s)
{
    RequireValidDatabaseName(s.Database);
    OpenOfficeConnection(session.SecondaryConnectionName(),
                         {s.Server, s.Login, s.Password, s.Database});
}

void SaveSecondary(Session& session, const SecondarySettings& s)
{
    RequireValidDatabaseName(s.Database);
    const QSqlDatabase db = session.MainConnection();
    Transaction tx(db);
    RunSql(db, "DELETE FROM SecondaryDatabase");
    RunSql(
        db,
        "INSERT INTO SecondaryDatabase (ServerName, DName, UserName, Password) VALUES (?, ?, ?, ?)",
        {ScrambleText(s.Server), ScrambleText(s.Database), ScrambleText(s.Login), QString()});
    tx.Commit();
    const QSqlDatabase profile = session.ProfileConnection();
    if (profile.isOpen() && DialectOfServer(s.Server).NeedsLogin())
        SetInstallSetting(profile, PasswordKey(s), ScrambleText(s.Password));
}

void RemoveSecondary(Session& session)
{
    RunSql(session.MainConnection(), "DELETE FROM SecondaryDatabase");
}
