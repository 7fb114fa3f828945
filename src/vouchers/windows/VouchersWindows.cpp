// Registration of the voucher windows' commands.
#include "vouchers/windows/VouchersWindows.h"

#include "db/Session.h"
#include "vouchers/VoucherWindows.h"
#include "vouchers/windows/CancelCaller.h"
#include "vouchers/windows/CheckListWindow.h"
#include "vouchers/windows/ChequePrintWindow.h"
#include "vouchers/windows/EditVoucherWindow.h"
#include "vouchers/windows/JournalWindow.h"
#include "vouchers/windows/SerialGapCheckWindow.h"
#include "vouchers/windows/VoucherSearchWindow.h"
#include "widgets/Commands.h"
#include "widgets/WindowHost.h"
#include "widgets/WindowRegistry.h"

#include <QLineEdit>

namespace {
// The journal window as the registry opens it, without touching the session's opening mode:
// Ctrl+G clears that mode first, a report's opening has just set it.
const QString kShowJournalWindow = QStringLiteral("JournalVoucher.Show");

JournalWindow* ShowJournal(WindowHost& frame)
{
    RunCommand(kShowJournalWindow, frame);
    return qobject_cast<JournalWindow*>(frame.FindChildWindow(kJournalWindowName));
}
} // namespace

void RegisterVouchersCommands()
{
    RegisterWindow<JournalWindow>(kShowJournalWindow, kJournalWindowName, Place::FixedAt(0, 0));
    RegisterWindow<EditVoucherWindow>(Command::VoucherText, kEditVoucherWindowName,
                                      Place::FixedAt(1200, 600));
    RegisterCommand(Command::JournalVoucher, [](WindowHost& frame, const CommandArgs&) {
        frame.session().VoucherOpenMode.clear();
        ShowJournal(frame);
    });
    // One posted voucher, opened from a report line or a list: the journal window in Edit
    // mode, then the voucher.
    RegisterVoucherWindow(kJournalWindowName, kJournalWindowTypes,
                          [](WindowHost& frame, const VoucherOpenRequest& request) {
                              if (JournalWindow* journal = ShowJournal(frame))
                                  Trap([&] { journal->OpenPostedVoucher(request); });
                          });

    // The voucher check list and the cheques open maximised.
    RegisterWindow<CheckListWindow>(Command::VoucherBalanceCheck, "CheckList", Place::Maximised());
    RegisterWindow<ChequePrintWindow>(Command::ChequePrint, "ChequePrint", Place::At(0, 0));

    // The accounts editor, opened from the journal with Ctrl+A, gives it back: the journal
    // shows again, takes its voucher type's step and waits in the account box. It still
    // holds the main menu's lock.
    RegisterCommand(Command::ReturnTo("Journal"), [](WindowHost& frame, const CommandArgs&) {
        auto* journal = qobject_cast<JournalWindow*>(frame.FindChildWindow("Journal"));
        if (!journal)
            return;
        journal->ShowInFrame();
        Trap([journal] { journal->txtvtype1_CLICK(); });
        journal->txtParticulars->setFocus();
    });

    RegisterWindow<VoucherSearchWindow>(Command::SearchRecords, "VnoSearch", Place::At(0, 0));
    RegisterWindow<SerialGapCheckWindow>(Command::VoucherNoCheck, "VoucherChecked",
                                         Place::Centred());
    // The cancel window of Ctrl+D takes its audit row's date and serial from the journal
    // window and has it load the cancelled voucher again.
    RegisterCancelCaller(kJournalWindowName, [](WindowHost* frame) -> CancelCaller* {
        return frame ? qobject_cast<JournalWindow*>(frame->FindChildWindow(kJournalWindowName))
                     : nullptr;
    });
}
