// The online backup of an office database on the hosted server: the workstation queues a
// request in the server's table JuxService (in the maintenance database that the session's
// SystemConnection reaches) and waits for the server's own backup service to mark it done;
// the backup is then downloaded through the server's pages. The service and its pages are not
// part of this program: the service reads the queue, dumps the database named in DName into
// the folder FilePath, and sets Result to 1 on the request's row when the file can be
// downloaded through backup.php under the download name.
#pragma once

#include <QSqlDatabase>
#include <QString>

struct Session;

// The server's three pages for the database.
struct OnlineBackupPages {
    QString Start;
    QString Wait;
    QString Download;
};

// The name the backup is downloaded under: the database name without "_", in lower case
// ("My_Data_2070" gives "mydata2070").
QString DownloadName(const QString& database);

// The pages on the host of the server name (a port, which is the database server's, is left
// out), reached with the scheme ("https://" or "http://").
OnlineBackupPages BackupPages(const QString& scheme, const QString& server,
                              const QString& database);

// Replaces the database's earlier requests, done or not, by a new one (Task 'Backup', Result 0)
// for a backup into the server's folder, in one transaction. Throws DbError.
void RequestOnlineBackup(const QSqlDatabase& system, const QString& database,
                         const QString& folder);

// True when the database's newest request is done (a row with Result 1). Throws DbError.
bool IsOnlineBackupReady(const QSqlDatabase& system, const QString& database);
