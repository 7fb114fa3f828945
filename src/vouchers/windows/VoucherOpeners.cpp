// The openers of report rows that name a posted voucher.
#include "vouchers/windows/VoucherOpeners.h"

#include "core/Prompt.h"
#include "db/Session.h"
#include "vouchers/FinalTransOpen.h"
#include "vouchers/windows/VoucherWindow.h"
#include "widgets/ShowInputCheck.h"
#include "widgets/TargetOpeners.h"
#include "widgets/WindowHost.h"

bool AskToOpenVoucher(WindowHost& host, int voucherNo, int fyear)
{
    const Session& session = host.session();
    switch (StepBeforeOpening(session.IsReadOnly, session.CurrentFyear, voucherNo, fyear)) {
    case VoucherOpenStep::Nothing:
        return false;
    case VoucherOpenStep::OnlyCurrentYear:
        ShowMessage(kOnlyCurrentYearMessage, PromptIcon::Critical);
        return false;
    case VoucherOpenStep::Ask:
        break;
    }
    return AskYesNo(kOpenVoucherQuestion, true, PromptIcon::Question);
}

void RegisterVoucherOpeners()
{
    // A failure while opening shows "number: description" with the information icon.
    RegisterCommand(OpenTargetCommand(TargetKind::Voucher), [](WindowHost& host,
                                                               const CommandArgs& args) {
        TrapAs(PromptIcon::Information, false, [&] {
            if (AskToOpenVoucher(host, args.VoucherNo, args.Fyear))
                ShowFailedCheck(nullptr,
                                FinalTransOpen(host.session(), host, args.VoucherNo, args.Fyear));
        });
    });
    // The question comes first, as for any voucher; no window shows this one.
    RegisterCommand(OpenTargetCommand(TargetKind::OpeningVoucher),
                    [](WindowHost& host, const CommandArgs&) {
                        if (!host.session().IsReadOnly &&
                            AskYesNo(kOpenVoucherQuestion, true, PromptIcon::Question))
                            ShowMessage(kOpeningVoucherMessage, PromptIcon::Critical);
                    });
}
