// Backing up the office database into a file chosen by the user, with a small side file beside
// it that names the database, the time of the backup and the database's files. The backup is
// made by the workstation on either engine (db/Server.h), from the session's connection
// settings, and replaces an older file only once it is whole.
#pragma once

#include "core/InputCheck.h"
#include "db/ClientTool.h"
#include "db/Server.h"

#include <QDateTime>
#include <QString>

#include <vector>

class QObject;
struct Session;

// The side file's path: the backup path less its last four characters, then ".LMD"
// (".../Office120700509.BAK" gives ".../Office120700509.LMD"; ".../backup1" gives
// ".../bac.LMD"). A file name of four characters or fewer keeps them all (".../ab" gives
// ".../ab.LMD"), so that the side file stays in the backup's folder.
QString SideFilePath(const QString& path);

// The path up to and including its last "/"; empty when it has none.
QString FolderOfPath(const QString& path);

// The side file: every field in double quotes (a quote inside doubled), fields separated by
// commas, lines ended by CR LF. Line 1 holds the database and the time in the workstation's
// short date and long time; then one line per file, its name and path, trimmed.
QString SideFileText(const QString& database, const QDateTime& at,
                     const std::vector<DatabaseFile>& files);

// The folder of the proposed backup files ("Data" in the program's data folder), created
// owner-only (0700) when missing. Throws std::runtime_error.
QString EnsureBackupFolder();

// The checks of Create Backup before and after its question on an existing file. Before: an
// empty path (focus on the browse button cmdBB), a file of the office databases' own folder,
// and a name too long for its folder. After: no database chosen (the list Combo1), a folder
// that no longer exists, and a path that its own side file would overwrite.
InputCheck CheckBackupFile(const QString& path);
InputCheck CheckBackupPlace(const QString& path, const QString& database);

inline const QString kNoBackupFileMessage = QStringLiteral("Please, Add the file to backup.");
inline const QString kNoBackupDatabaseMessage =
    QStringLiteral("Please, Select a database to back up.");
inline const QString kBackupFolderGoneMessage =
    QStringLiteral("Location you chosen for back file is no longer available.");
inline const QString kBackupIsSideFileMessage = QStringLiteral(
    "Choose a backup file name that does not end in .LMD: that name is its side file's.");

// Backs the database up into file and then writes its side file (mode 0600), while the
// program goes on; the two take their places together. finished runs once on the calling thread,
// and not at all once context is gone. A failed backup leaves an older backup and its side file as
// they were. Throws DbError, with nothing written, when the backup cannot start: among others for a
// file of the office databases' folder (kBackupIntoStoreMessage) and a name too long
// (kNameTooLongMessage).
void BackupDatabase(const Session& session, const QString& file, const QString& database,
                    QObject* context, JobFinished finished);
