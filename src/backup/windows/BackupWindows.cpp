// Registers the windows and commands that this library builds.
#include "backup/windows/BackupWindows.h"

#include "app/HostedServer.h"
#include "app/PanelLoad.h"
#include "backup/windows/AutobackupWindow.h"
#include "backup/windows/OnlineBackupWindow.h"
#include "widgets/Commands.h"
#include "widgets/WindowHost.h"
#include "widgets/WindowRegistry.h"

void RegisterBackupCommands()
{
    RegisterWindow<AutobackupWindow>(Command::BackupDatabase, "Autobackup", Place::Centred());
    RegisterWindow<OnlineBackupWindow>(Command::OnlineBackup, "OnlineBackup", Place::Centred());
    // The hosted server backs its databases up itself, on request.
    RegisterCommand(Command::CreateBackup, [](WindowHost& frame, const CommandArgs& args) {
        // The window is chosen anew on each run from the session: the online window for a hosted
        // server, otherwise the local backup window; the arguments pass through as given.
        RunCommand(IsHostedServer(frame.session()) ? Command::OnlineBackup
                                                   : Command::BackupDatabase,
                   frame, args);
    });
}

void OfferDailyBackup(WindowHost& frame, const QString& backupFile)
{
    RunCommand(Command::BackupDatabase, frame, {.Caller = "Ac"});
    // The window is looked up by its object name after it opens; when none is found, qobject_cast
    // gives null and no file is proposed.
    if (auto* window = qobject_cast<AutobackupWindow*>(frame.FindChildWindow("Autobackup")))
        window->ProposeFile(backupFile);
}
