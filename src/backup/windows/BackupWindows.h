// Registers the windows and commands that the backup library builds, and the backup offer of
// the main panel's load.
#pragma once

void RegisterBackupCommands();
