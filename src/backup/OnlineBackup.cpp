// The online backup's request and its pages.
#include "backup/OnlineBackup.h"

#include "db/PostgresDialect.h"
#include "db/Sql.h"
#include "db/Transaction.h"

QString DownloadName(const QString& database)
{
    return QString(database).remove('_').toLower();
}

OnlineBackupPages BackupPages(const QString& scheme, const QString& server, const QString& database)
{
    // The online backup exists for a PostgreSQL server only; its name may carry the database
    // port, which the web pages do not share.
    const QString site = scheme + PostgresAddressOf(server).Host + "/imageupload/";
    return {site + "welcome.html", site + "wait.html",
            site + "backup.php/?filename=" + DownloadName(database)};
}

void RequestOnlineBackup(const QSqlDatabase& system, const QString& database, const QString& folder)
{
    Transaction tx(system);
    RunSql(system, "DELETE FROM JuxService WHERE DName = ?", {database});
    RunSql(system,
           "INSERT INTO JuxService (Task, DName, FilePath, Result) VALUES ('Backup', ?, ?, 0)",
           {database, folder});
    tx.Commit();
}

bool IsOnlineBackupReady(const QSqlDatabase& system, const QString& database)
{
    return ScalarSql(system,
                     "SELECT sn FROM JuxService WHERE DName = ? AND Result = 1 "
                     "ORDER BY sn DESC LIMIT 1",
                     {database})
        .isValid();
}
