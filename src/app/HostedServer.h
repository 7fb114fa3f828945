// The hosted database server, whose office databases are backed up by the server itself on
// request (the online backup) instead of by the workstation: its address, the scheme of its
// backup pages and the folder that receives its backups are installation settings of the
// profile file (app/LocalFiles.h).
#pragma once

#include <QString>

struct Session;

inline const QString kDefaultHostedBackupFolder =
    QStringLiteral(R"(C:\inetpub\wwwroot\imageupload)");

// True when the session's server is the hosted one: a server (the embedded store never is)
// whose name equals the setting HostedBackupServer, compared as text. The main panel then
// offers no daily backup, and "Create Backup" opens the online backup.
bool IsHostedServer(const Session& session);

// "https://", or "http://" when the setting HostedBackupScheme says "http".
QString HostedBackupScheme(const Session& session);

// The folder on the hosted server that receives the backups.
QString HostedBackupFolder(const Session& session);
