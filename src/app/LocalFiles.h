// The workstation's two local files, SQLite files in the program's data folder (mode 0600):
// the profile file with its connection profiles (and the installation's own settings) and the
// users file with the working date.
#pragma once

#include <QSqlDatabase>
#include <QString>

struct Session;

inline const QString kProfileFileName = QStringLiteral("VessaJux.lmd");
inline const QString kUsersFileName = QStringLiteral("Ps.mdb");

QString ProfileFilePath();
QString UsersFilePath();

// Opens ProfileConnection, creating the file and its tables when missing, and adds the column
// PasswordPlace and the two placeholder columns NameNep and AddressNep to Settings when they
// are missing.
QSqlDatabase OpenProfileFile(Session& session);

// Opens LocalDatabase on the users file, creating it when missing.
QSqlDatabase OpenUsersFile(Session& session);

// Stores the date in the one row of DateControls (adding it when the table is empty), then
// makes it the session's WorkingDate.
void SaveWorkingDate(Session& session, const QString& date);

// Settings of this installation kept in the profile file; "" when not set.
QString GetInstallSetting(const QSqlDatabase& profile, const QString& name);
void SetInstallSetting(const QSqlDatabase& profile, const QString& name, const QString& value);
void RemoveInstallSetting(const QSqlDatabase& profile, const QString& name);

// The one setting that holds the built-in Administrator's password, as a hash only.
inline const QString kAdministratorHashSetting = QStringLiteral("AdministratorPasswordHash");
// The address of the hosted backup server (empty: none); the daily backup is not offered there.
inline const QString kHostedBackupServerSetting = QStringLiteral("HostedBackupServer");
// The scheme of the hosted server's backup pages: "http" only when set so, else "https".
inline const QString kHostedBackupSchemeSetting = QStringLiteral("HostedBackupScheme");
// The folder on the hosted server that receives the backups it makes (empty: the default).
inline const QString kHostedBackupFolderSetting = QStringLiteral("HostedBackupFolder");
