// The connection profiles of the workstation and what the server-setting window does with them.
#include "app/ServerSetting.h"

#include "db/Connections.h"
#include "db/DbError.h"
#include "db/Dialect.h"
#include "db/OfficeSchema.h"
#include "db/Probes.h"
#include "db/Server.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/SqlName.h"
#include "db/Transaction.h"
#include "text/Scramble.h"
#include "text/TextMatch.h"

namespace {

const QString kProfileColumns = "CID, Name, Address, PhoneNo, Pan, RegNo, ServerName, UserName, "
                                "Password, Dbase, Logo, PasswordPlace";

Profile FromRow(const SqlRow& r)
{
    Profile p;
    p.CID = r.at(0).toInt();
    p.Name = r.at(1).toString();
    p.Address = r.at(2).toString();
    p.PhoneNo = r.at(3).toString();
    p.Pan = r.at(4).toString();
    p.RegNo = r.at(5).toString();
    // A null ServerName reads as ".", the embedded store; a null UserName reads as no login; a
    // null Dbase reads as kDefaultDatabaseName. The raw Password column (index 8) is passed on as
    // the file form, and FetchPassword decides by Place whether to use it.
    p.Server = r.at(6).isNull() ? QString(".") : UnscrambleText(r.at(6).toString());
    p.Login = r.at(7).isNull() ? QString() : UnscrambleText(r.at(7).toString());
    p.Database = r.at(9).isNull() ? kDefaultDatabaseName : UnscrambleText(r.at(9).toString());
    p.Logo = r.at(10).toByteArray();
    p.Place = PlaceFromText(r.at(11).toString());
    const FetchedPassword password =
        FetchPassword(p.Place, ServerPasswordKey(p.CID, p.Server, p.Login), r.at(8).toString());
    p.Password = password.Password;
    p.PasswordProblem = password.Problem;
    return p;
}

std::optional<Profile> FirstProfile(const QSqlDatabase& db, const QString& where,
                                    const SqlParams& params)
{
    const auto rows =
        RowsSql(db, "SELECT " + kProfileColumns + " FROM Settings WHERE " + where + " ORDER BY CID",
                params);
    // A first row whose CID is null counts as no profile. Of several matching rows, the lowest CID
    // wins.
    if (rows.empty() || rows.front().at(0).isNull())
        return std::nullopt;
    return FromRow(rows.front());
}

// The key under which the key store keeps the password of the stored profile, if it does.
std::optional<QString> KeyStoreKeyOf(const QSqlDatabase& profileDb, int cid)
{
    const auto rows = RowsSql(
        profileDb, "SELECT ServerName, UserName, PasswordPlace FROM Settings WHERE CID = ?", {cid});
    // There is no key when the row is missing or its password is kept anywhere but the key store.
    // The key is built from the unscrambled server and login as stored, not from what the window
    // holds now.
    if (rows.empty() || PlaceFromText(rows.front().at(2).toString()) != PasswordPlace::KeyStore)
        return std::nullopt;
    return ServerPasswordKey(cid, UnscrambleText(rows.front().at(0).toString()),
                             UnscrambleText(rows.front().at(1).toString()));
}

bool Blank(const QString& s)
{
    return s.trimmed().isEmpty();
}

} // namespace

std::optional<Profile> ActiveProfile(const QSqlDatabase& profileDb)
{
    return FirstProfile(profileDb, QuoteName("Using") + " <> 0", {});
}

std::optional<Profile> LoadProfile(const QSqlDatabase& profileDb, int cid)
{
    return FirstProfile(profileDb, "CID = ?", {cid});
}

int GetMaxCID(const QSqlDatabase& profileDb)
{
    const QVariant max = ScalarSql(profileDb, "SELECT max(CID) FROM Settings");
    // max is null on an empty table, which gives 1. CIDs 1 and 4 give 5, so numbers freed by
    // removed profiles are never reused.
    return max.isNull() ? 1 : max.toInt() + 1;
}

bool IsCompanySet(const QSqlDatabase& profileDb, const QString& database, int cid)
{
    // Dbase is stored scrambled, so the plain name is scrambled before it is compared.
    return RunSql(profileDb, "SELECT CID FROM Settings WHERE CID = ? AND Dbase = ?",
                  {cid, ScrambleText(database)})
        .next();
}

bool IsCompanyRowSet(const QSqlDatabase& officeDb, const QString& database)
{
    return RunSql(officeDb, "SELECT CID FROM Company WHERE Dbase = ?", {ScrambleText(database)})
        .next();
}

QStringList ProfileListItems(const QSqlDatabase& profileDb)
{
    QStringList items;
    for (const SqlRow& r :
         RowsSql(profileDb, "SELECT CID, Name, Dbase FROM Settings ORDER BY CID")) {
        const QString database = UnscrambleText(r.at(2).toString());
        // Profiles whose database does not begin with "VessaJux" (any letter case) are left out of
        // the list.
        if (!StartsWithNoCase(database, "VessaJux"))
            continue;
        // CID 7, name "Office" and database "VessaJux1" give "Office [VessaJux1] 007".
        items << r.at(1).toString() + " [" + database + "] " +
                     QString("%1").arg(r.at(0).toInt(), 3, 10, QChar('0'));
    }
    return items;
}

InputCheck CheckTestInput(const Profile& p)
{
    // Only the first failing check is returned. The database name is trimmed before the rule is
    // applied, as it is when connecting.
    if (Blank(p.Server))
        return {"Select or enter Server Name.", "TxtServer"};
    if (Blank(p.Database))
        return {"Database Name not defined.", "TxtDatabase"};
    if (!IsValidDatabaseName(p.Database.trimmed()))
        return {kDatabaseNameRuleMessage, "TxtDatabase"};
    return {};
}

InputCheck CheckSaveInput(const Profile& p)
{
    if (Blank(p.Name))
        return {"Enter Office Name in Nepali.", "TxtNameNep"};
    if (Blank(p.Address))
        return {"Enter Office Address in Nepali.", "TxtAddressNep"};
    if (Blank(p.PhoneNo))
        return {"Enter phone number or '...' for None.", "txtPhone"};
    if (Blank(p.Pan))
        return {"Enter Office PAN No.", "TxtPan"};
    if (Blank(p.Server))
        return {"Select or enter Server Name.", "TxtServer"};
    if (Blank(p.Database))
        return {"Enter Database name.", "TxtDatabase"};
    if (!IsValidDatabaseName(p.Database.trimmed()))
        return {kDatabaseNameRuleMessage, "TxtDatabase"};
    return {};
}

void TestConnection(Session& session, const Profile& p)
{
    ConnectionSettings settings{p.Server.trimmed(), p.Login, p.Password, p.Database.trimmed()};
    // Both trial connections are named with the session's prefix. They are closed on success and
    // on every failure, so none is left open.
    const QString trial = session.ConnectionPrefix + "TestConnection";
    const QString trialCatalog = session.ConnectionPrefix + "TestCatalog";
    try {
        auto server = Server::For(settings, trialCatalog);
        QString stored = server->FindDatabase(settings.Database);
        if (stored.isEmpty()) {
            try {
                stored = server->CreateDatabase(settings.Database);
            } catch (const DbError& e) {
                // Only this one error number is turned into the message about creating databases.
                // Every other error is rethrown unchanged.
                if (e.Number() == "42501")
                    throw DbError(e.Number(),
                                  "The login \"" + settings.Login +
                                      "\" may not create databases on this server. "
                                      "Ask its administrator to create the database \"" +
                                      settings.Database +
                                      "\" or to allow the login to "
                                      "create databases.");
                throw;
            }
        }
        // The name that FindDatabase or CreateDatabase returns replaces the typed one. The session
        // and the trial connection then use that name.
        settings.Database = stored;
        const QSqlDatabase db = OpenOfficeConnection(trial, settings);
        // The starting schema is created only when the database has no Master table, so an
        // existing office database is left as it is.
        if (!IsTableExist(db, "Master"))
            CreateStartingSchema(db);
    } catch (...) {
        CloseConnection(trial);
        CloseConnection(trialCatalog);
        throw;
    }
    CloseConnection(trial);
    CloseConnection(trialCatalog);

    // The session takes the new settings only after the trial succeeded. Any throw above leaves
    // its settings and connections as they were.
    session.SqlServer = settings.Server;
    session.SqlLogin = settings.Login;
    session.SqlPassword = settings.Password;
    session.SqlDatabase = settings.Database;
    session.ActiveProfileId = p.CID;
    session.OpenConnections();
}

QString SaveProfile(Session& session, Profile& p)
{
    // The session's settings are set before anything else. A later throw leaves the session
    // holding them.
    session.SqlServer = p.Server.trimmed();
    session.SqlLogin = p.Login;
    session.SqlPassword = p.Password;
    session.SqlDatabase = p.Database.trimmed();

    const QSqlDatabase profileDb = session.ProfileConnection();
    // The number is kept only when this CID already stores this database. Saving profile 3 with
    // another database gives it a new number, GetMaxCID, and leaves row 3 in place.
    p.CID = IsCompanySet(profileDb, session.SqlDatabase, p.CID) ? p.CID : GetMaxCID(profileDb);
    session.ActiveProfileId = p.CID;
    const QString server = ScrambleText(session.SqlServer);
    const QString database = ScrambleText(session.SqlDatabase);

    // The office's row of Company: never the server login or password.
    const QSqlDatabase office = session.MainConnection();
    {
        Transaction tx(office);
        // When NameNep is missing, both columns are added and every existing row gets the same
        // fixed values. The later writes of this save do not set them.
        if (!IsColumnExist(office, "Company", "NameNep")) {
            ExecSql(office, "ALTER TABLE Company ADD COLUMN NameNep varchar(255)");
            ExecSql(office, "ALTER TABLE Company ADD COLUMN AddressNep varchar(255)");
            RunSql(office, "UPDATE Company SET NameNep = ?, AddressNep = ?",
                   {QStringLiteral("g]kfnL gfd"), QStringLiteral("g]kfnL &]ufgf")});
        }
        // Using is cleared on every row, so the row written next is the only active one.
        RunSql(office, "UPDATE Company SET " + QuoteName("Using") + " = 0");
        const SqlParams values = {p.CID, p.Name,  p.Address, p.PhoneNo,
                                  p.Pan, p.RegNo, server,    database};
        // A row with this database is updated in place. The extra parameter is the scrambled name
        // for the WHERE clause.
        if (IsCompanyRowSet(office, session.SqlDatabase)) {
            SqlParams params = values;
            params << database;
            RunSql(office,
                   "UPDATE Company SET CID = ?, Name = ?, Address = ?, Phone = ?, Pan = ?, "
                   "RegdNo = ?, ServerName = ?, Dbase = ?, " +
                       QuoteName("Using") + " = 1 WHERE Dbase = ?",
                   params);
        } else {
            // Otherwise every row is removed first, so Company ends with the single row of this
            // database.
            RunSql(office, "DELETE FROM Company");
            RunSql(office,
                   "INSERT INTO Company (CID, Name, Address, Phone, Pan, RegdNo, ServerName, "
                   "Dbase, " +
                       QuoteName("Using") + ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1)",
                   values);
        }
        // The column additions and the row writes are committed together here.
        tx.Commit();
    }
    session.OfficeName = p.Name;
    session.OfficeAddress = p.Address;
    session.OfficePhone = p.PhoneNo;

    // The password, into the key store when one answers; the key it was kept under before.
    const KeptPassword kept = KeepPassword(ServerPasswordKey(p.CID, session.SqlServer, p.Login),
                                           p.Password, p.WithoutKeyStore);
    // The old key is read before Settings is rewritten below. Read afterwards, it would give the
    // key of the row just written.
    const std::optional<QString> before = KeyStoreKeyOf(profileDb, p.CID);

    // The workstation's profile, with its logo.
    Transaction tx(profileDb);
    // An empty logo is stored as a typed null byte array rather than an empty one.
    const QVariant logo =
        p.Logo.isEmpty() ? QVariant(QMetaType::fromType<QByteArray>()) : QVariant(p.Logo);
    // The order matches both statements below: CID comes last, as the WHERE value of the UPDATE
    // and as the last listed column of the INSERT.
    const SqlParams values = {p.Name,
                              p.Address,
                              p.PhoneNo,
                              p.Pan,
                              p.RegNo,
                              server,
                              ScrambleText(p.Login),
                              kept.FileForm,
                              PlaceText(kept.Place),
                              database,
                              logo,
                              p.CID};
    // As in Company, only the saved profile keeps Using set.
    RunSql(profileDb, "UPDATE Settings SET " + QuoteName("Using") + " = 0");
    const bool exists = RunSql(profileDb, "SELECT CID FROM Settings WHERE CID = ?", {p.CID}).next();
    if (exists)
        RunSql(profileDb,
               "UPDATE Settings SET Name = ?, Address = ?, PhoneNo = ?, Pan = ?, RegNo = ?, "
               "ServerName = ?, UserName = ?, Password = ?, PasswordPlace = ?, Dbase = ?, "
               "Logo = ?, " +
                   QuoteName("Using") + " = 1 WHERE CID = ?",
               values);
    else
        RunSql(profileDb,
               "INSERT INTO Settings (Name, Address, PhoneNo, Pan, RegNo, ServerName, UserName, "
               "Password, PasswordPlace, Dbase, Logo, CID, " +
                   QuoteName("Using") + ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1)",
               values);
    tx.Commit();
    // p.Place is updated only after the commit, so a throw leaves the caller's Place unchanged.
    p.Place = kept.Place;

    // The store's copy of the password kept before goes, unless it is the one just written
    // (same server and login); a store that did not answer just now is not asked again.
    const QString now = ServerPasswordKey(p.CID, session.SqlServer, p.Login);
    // storeFailed means a non-empty password did not reach the key store. An empty password never
    // counts as failed, so the old key is then forgotten.
    const bool storeFailed = !p.Password.isEmpty() && kept.Place != PasswordPlace::KeyStore;
    // Suppose the login changes from "a" to "b" and the new password goes to the store. The two
    // keys differ, so the copy under the old key is forgotten.
    const bool rewritten = kept.Place == PasswordPlace::KeyStore && before == now;
    if (before && !storeFailed && !rewritten)
        ForgetPassword(*before);
    return kept.Notice;
}

bool AsksForPassword(const Profile& p)
{
    // A password asked for at each start counts only for servers whose dialect needs a login. The
    // embedded store "." never asks.
    return p.Place == PasswordPlace::AskAtStart && DialectOfServer(p.Server).NeedsLogin();
}

void ApplyProfile(Session& session, const Profile& p)
{
    // The session's values are set here without opening any connection, unlike TestConnection.
    session.SqlServer = p.Server;
    session.SqlLogin = p.Login;
    session.SqlPassword = p.Password;
    session.SqlDatabase = p.Database;
    session.ActiveProfileId = p.CID;
    session.OfficeName = p.Name;
    session.OfficeAddress = p.Address;
    session.OfficePhone = p.PhoneNo;
}
