// Registration of the voucher windows' commands.
#include "vouchers/windows/VouchersWindows.h"

#include "vouchers/windows/JournalWindow.h"
#include "widgets/Commands.h"
#include "widgets/WindowHost.h"

#include <QLineEdit>
#include <QMdiSubWindow>

void RegisterVouchersCommands()
{
    // The accounts editor, opened from the journal with Ctrl+A, gives it back: the journal
    // shows again, takes its voucher type's step and waits in the account box. It still
    // holds the main menu's lock.
    RegisterCommand(Command::ReturnTo("Journal"), [](WindowHost& frame, const CommandArgs&) {
        auto* journal = qobject_cast<JournalWindow*>(frame.FindChildWindow("Journal"));
        if (!journal)
            return;
        if (auto* sub = qobject_cast<QMdiSubWindow*>(journal->parentWidget()))
            sub->show();
        journal->show();
        Trap([journal] { journal->txtvtype1_CLICK(); });
        journal->txtParticulars->setFocus();
    });
}
