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

// The profile file's settings of this workstation's password: its file form (the only one
// before the key store) and its place.
QString PasswordSetting(const SecondarySettings& s)
{
    // The setting name depends on server, database and login. For example, server "srv", database
    // "Office" and login "sa" give "SecondaryPassword:srv/Office/sa". A change in any of the three
    // leads to another setting.
    return "SecondaryPassword:" + s.Server + '/' + s.Database + '/' + s.Login;
}

QString PlaceSetting(const SecondarySettings& s)
{
    return "SecondaryPasswordPlace:" + s.Server + '/' + s.Database + '/' + s.Login;
}

QString KeyOf(const SecondarySettings& s)
{
    return SecondaryPasswordKey(s.Server, s.Database, s.Login);
}

// The stored row, without the password.
std::optional<SecondarySettings> StoredRow(const QSqlDatabase& db)
{
    // Only the first row is read. The three names are unscrambled, the Password column is not
    // read, and the password fields stay empty.
    const auto rows = RowsSql(db, "SELECT ServerName, DName, UserName FROM SecondaryDatabase");
    if (rows.empty())
        return std::nullopt;
    return SecondarySettings{UnscrambleText(rows.front().at(0).toString()),
                             UnscrambleText(rows.front().at(1).toString()),
                             UnscrambleText(rows.front().at(2).toString()),
                             {},
                             {}};
}

// Removes this workstation's password of the connection, wherever it is kept.
void ForgetWorkstationPassword(const QSqlDatabase& profile, const SecondarySettings& s)
{
    // The key-store entry is removed only when the place says KeyStore. Both profile settings are
    // removed in every case.
    if (PlaceFromText(GetInstallSetting(profile, PlaceSetting(s))) == PasswordPlace::KeyStore)
        ForgetPassword(KeyOf(s));
    RemoveInstallSetting(profile, PasswordSetting(s));
    RemoveInstallSetting(profile, PlaceSetting(s));
}

} // namespace

std::optional<SecondarySettings> StoredSecondary(const Session& session)
{
    std::optional<SecondarySettings> s = StoredRow(session.MainConnection());
    // A server that needs no login is returned as stored, with no password looked up.
    if (!s || !DialectOfServer(s->Server).NeedsLogin())
        return s;
    const QSqlDatabase profile = session.ProfileConnection();
    // A closed profile file gives nullopt, as if nothing were stored, so LoadSecondaryDatabase
    // loads nothing and reports nothing.
    if (!profile.isOpen())
        return std::nullopt;
    const PasswordPlace place = PlaceFromText(GetInstallSetting(profile, PlaceSetting(*s)));
    const QString fileForm = GetInstallSetting(profile, PasswordSetting(*s));
    if (place == PasswordPlace::ProfileFile && fileForm.isEmpty())
        return std::nullopt; // no password on this workstation
    // A fetch problem does not stop the function. It travels in PasswordProblem to
    // LoadSecondaryDatabase, which reports it.
    const FetchedPassword password = FetchPassword(place, KeyOf(*s), fileForm);
    s->Password = password.Password;
    s->PasswordProblem = password.Problem;
    s->Place = place;
    return s;
}

QString CheckSecondaryInput(const SecondarySettings& s)
{
    // The checks run in order and the first failing one gives the message. An empty result means
    // the input passed.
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
    // The name is checked before any connection is opened, whoever calls this.
    RequireValidDatabaseName(s.Database);
    OpenOfficeConnection(session.SecondaryConnectionName(),
                         {s.Server, s.Login, s.Password, s.Database});
}

QString SaveSecondary(Session& session, const SecondarySettings& s)
{
    RequireValidDatabaseName(s.Database);
    const QSqlDatabase db = session.MainConnection();
    // The old row is read before it is replaced, so its workstation password can be forgotten if
    // the key changes. The main-database row is replaced in one transaction and its Password
    // column is written empty.
    const std::optional<SecondarySettings> before = StoredRow(db);
    Transaction tx(db);
    RunSql(db, "DELETE FROM SecondaryDatabase");
    RunSql(
        db,
        "INSERT INTO SecondaryDatabase (ServerName, DName, UserName, Password) VALUES (?, ?, ?, ?)",
        {ScrambleText(s.Server), ScrambleText(s.Database), ScrambleText(s.Login), QString()});
    tx.Commit();

    const QSqlDatabase profile = session.ProfileConnection();
    // With the profile file closed, only the shared row is saved and no notice is given.
    if (!profile.isOpen())
        return {};
    // The old password is forgotten only when server, database or login changed. With the same key
    // the settings below overwrite it.
    if (before && KeyOf(*before) != KeyOf(s))
        ForgetWorkstationPassword(profile, *before);
    if (!DialectOfServer(s.Server).NeedsLogin())
        return {};
    // A server's connection needs a password: saved without one (the window's box stays empty
    // after a start that asked for it), it is asked for at each start, as chosen.
    const KeptPassword kept = s.Password.isEmpty() && s.WithoutKeyStore == PasswordPlace::AskAtStart
                                  ? KeptPassword{PasswordPlace::AskAtStart, {}, {}}
                                  : KeepPassword(KeyOf(s), s.Password, s.WithoutKeyStore);
    // File form and place are written in one transaction, so they always change together.
    Transaction local(profile);
    SetInstallSetting(profile, PasswordSetting(s), kept.FileForm);
    SetInstallSetting(profile, PlaceSetting(s), PlaceText(kept.Place));
    local.Commit();
    return kept.Notice;
}

void RemoveSecondary(Session& session)
{
    const QSqlDatabase db = session.MainConnection();
    // The old row is read before the delete, so its password can still be found and forgotten
    // afterwards.
    const std::optional<SecondarySettings> before = StoredRow(db);
    RunSql(db, "DELETE FROM SecondaryDatabase");
    const QSqlDatabase profile = session.ProfileConnection();
    if (before && profile.isOpen())
        ForgetWorkstationPassword(profile, *before);
}
