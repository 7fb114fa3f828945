// Registers the windows and commands that the backup library builds; and the backup offer of
// the main panel's load.
#pragma once

#include <QString>

class WindowHost;

void RegisterBackupCommands();

// Opens the backup window in the frame, proposing that file (today's backup).
void OfferDailyBackup(WindowHost& frame, const QString& backupFile);
