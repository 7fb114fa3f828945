// Registration of the voucher windows' commands.
#include "vouchers/windows/VouchersWindows.h"

#include "db/Session.h"
#include "vouchers/VoucherWindows.h"
#include "vouchers/windows/CancelVoucherWindow.h"
#include "vouchers/windows/CheckListWindow.h"
#include "vouchers/windows/ChequePrintWindow.h"
#include "vouchers/windows/EditVoucherWindow.h"
#include "vouchers/windows/JournalWindow.h"
#include "vouchers/windows/SerialGapCheckWindow.h"
#include "vouchers/windows/VoucherOpeners.h"
#include "vouchers/windows/VoucherSearchWindow.h"
#include "vouchers/windows/VoucherWindowRegistry.h"
#include "widgets/Commands.h"
#include "widgets/WindowHost.h"
#include "widgets/WindowRegistry.h"

void RegisterVouchersCommands()
{
    // The journal voucher (Ctrl+G, which clears the session's opening mode first); it also opens,
    // read-only, every type without a window of its own, and gives way to the other voucher
    // windows. Back from the accounts editor it takes its voucher type's step again, still
    // holding the main menu's lock.
    RegisterVoucherWindow<JournalWindow>(
        {.Command = Command::JournalVoucher,
         .ObjectName = kJournalWindowName,
         .Place = Place::FixedAt(0, 0),
         .CallerTag = kJournalWindowName,
         .Vtypes = kJournalWindowTypes,
         .GivesWay = true,
         .Preparing = [](Session& session) { session.VoucherOpenMode.clear(); }});
    RegisterWindow<EditVoucherWindow>(Command::VoucherText, kEditVoucherWindowName,
                                      Place::FixedAt(1200, 600));

    // The voucher check list, the cheques and the voucher search open maximised.
    RegisterWindow<CheckListWindow>(Command::VoucherBalanceCheck, "CheckList", Place::Maximised());
    RegisterWindow<ChequePrintWindow>(Command::ChequePrint, "ChequePrint", Place::Maximised());
    RegisterWindow<VoucherSearchWindow>(Command::SearchRecords, "VnoSearch", Place::Maximised());
    RegisterWindow<SerialGapCheckWindow>(Command::VoucherNoCheck, "VoucherChecked",
                                         Place::FixedCentred());
    RegisterCancelVoucherCommand();
    RegisterVoucherOpeners();
}
