// The workstation's two local files.
#include "app/LocalFiles.h"

#include "core/AppFolder.h"
#include "db/Connections.h"
#include "db/Probes.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/SqlName.h"
#include "db/Transaction.h"

#include <QFileInfo>

namespace {

// Opens a local file, creating it (0600) with its tables when it does not exist yet.
QSqlDatabase OpenLocalFile(const QString& connection, const QString& path,
                           const QStringList& createStatements)
{
    // The existence test comes before CreatePrivateFile and the open, so isNew says whether the
    // file was there before this call. Only a new file gets the create statements, all in one
    // transaction, so a failure leaves no half-built set of tables. A file that already exists is
    // opened as it is, and missing tables are not added here.
    const bool isNew = !QFileInfo::exists(path);
    if (isNew)
        CreatePrivateFile(path);
    const QSqlDatabase db = OpenSqliteFile(connection, path);
    if (isNew) {
        Transaction tx(db);
        for (const QString& sql : createStatements)
            ExecSql(db, sql);
        tx.Commit();
    }
    return db;
}

} // namespace

// The profile file sits directly in the program's data folder, next to the users file.
QString ProfileFilePath()
{
    return AppFolder() + '/' + kProfileFileName;
}

QString UsersFilePath()
{
    return AppFolder() + '/' + kUsersFileName;
}

QSqlDatabase OpenProfileFile(Session& session)
{
    // USING is an SQL keyword, so the Using column's name goes through QuoteName. A new file is
    // created with PasswordPlace already in Settings, so the ALTER below runs only on older files.
    // NameNep is not in the CREATE, so a new file gets NameNep and AddressNep added right after it
    // is made, and the UPDATE then finds no rows.
    const QSqlDatabase db = OpenLocalFile(
        session.ProfileConnectionName(), ProfileFilePath(),
        {"CREATE TABLE Settings (CID integer PRIMARY KEY, Name varchar(120), Address varchar(80), "
         "PhoneNo varchar(48), Pan varchar(20), RegNo varchar(20), ServerName varchar(255), "
         "UserName varchar(255), Password varchar(255), Dbase varchar(255), " +
             QuoteName("Using") + " smallint, Logo blob, PasswordPlace varchar(10))",
         "CREATE TABLE InstallSettings (Name varchar(100) PRIMARY KEY, Value text)"});
    // Where each profile's server password is kept (app/ConnectionPasswords.h); profiles
    // written before have none: theirs is in the Password column.
    if (!IsColumnExist(db, "Settings", "PasswordPlace"))
        ExecSql(db, "ALTER TABLE Settings ADD COLUMN PasswordPlace varchar(10)");
    // Only NameNep is tested, so the two columns must always be added together. Their adding and
    // the filling of every existing row with the placeholder texts share one transaction, so a
    // file never has NameNep without AddressNep.
    if (!IsColumnExist(db, "Settings", "NameNep")) {
        Transaction tx(db);
        ExecSql(db, "ALTER TABLE Settings ADD COLUMN NameNep varchar(255)");
        ExecSql(db, "ALTER TABLE Settings ADD COLUMN AddressNep varchar(255)");
        RunSql(db, "UPDATE Settings SET NameNep = ?, AddressNep = ?",
               {QStringLiteral("g]kfnL gfd"), QStringLiteral("g]kfnL &]ufgf")});
        tx.Commit();
    }
    return db;
}

QSqlDatabase OpenUsersFile(Session& session)
{
    return OpenLocalFile(session.LocalDatabaseName(), UsersFilePath(),
                         {"CREATE TABLE Password (UID integer PRIMARY KEY, UName varchar(50), "
                          "Password varchar(128))",
                          "CREATE TABLE DateControls (date varchar(10))"});
}

void SaveWorkingDate(Session& session, const QString& date)
{
    // The session's open LocalDatabase is reused when it is open; otherwise the users file is
    // opened (and created) first.
    QSqlDatabase db = session.LocalDatabase();
    if (!db.isOpen())
        db = OpenUsersFile(session);
    Transaction tx(db);
    // The count and the write share one transaction. On an empty table a row is inserted.
    // Otherwise only the row with the lowest rowid is updated, and any other rows stay as they
    // are.
    if (ScalarSql(db, "SELECT count(*) FROM DateControls").toLongLong() == 0)
        RunSql(db, "INSERT INTO DateControls (date) VALUES (?)", {date});
    else
        RunSql(
            db,
            "UPDATE DateControls SET date = ? WHERE rowid = (SELECT min(rowid) FROM DateControls)",
            {date});
    tx.Commit();
    // WorkingDate changes only after the commit, so a failing write leaves the session's date
    // unchanged.
    session.WorkingDate = date;
}

QString GetInstallSetting(const QSqlDatabase& profile, const QString& name)
{
    // No row and a Null Value both give a null QVariant, which becomes an empty string.
    const QVariant v =
        ScalarSql(profile, "SELECT Value FROM InstallSettings WHERE Name = ?", {name});
    return v.isNull() ? QString() : v.toString();
}

void SetInstallSetting(const QSqlDatabase& profile, const QString& name, const QString& value)
{
    // The upsert relies on Name being the table's primary key. A second Set for the same name
    // replaces the value instead of failing on the duplicate.
    RunSql(profile,
           "INSERT INTO InstallSettings (Name, Value) VALUES (?, ?) "
           "ON CONFLICT (Name) DO UPDATE SET Value = excluded.Value",
           {name, value});
}

void RemoveInstallSetting(const QSqlDatabase& profile, const QString& name)
{
    RunSql(profile, "DELETE FROM InstallSettings WHERE Name = ?", {name});
}
