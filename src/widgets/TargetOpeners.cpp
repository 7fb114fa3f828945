// Opening what a report row names.
#include "widgets/TargetOpeners.h"

// Each kind gets its own command name from its enum value; for example, a kind whose value is 3
// gives "OpenTarget:3".
QString OpenTargetCommand(TargetKind kind)
{
    return "OpenTarget:" + QString::number(int(kind));
}

void PutTarget(CommandArgs& args, const RowTarget& target)
{
    // The voucher-like kinds fill VoucherNo and Fyear; any other kind writes Code into Account as
    // digits.
    switch (target.Kind) {
    case TargetKind::Voucher:
    case TargetKind::OpeningVoucher:
    case TargetKind::LoanReceipt:
    case TargetKind::LoanPayout:
        args.VoucherNo = int(target.Code);
        args.Fyear = target.Fyear;
        return;
    default:
        args.Account = QString::number(target.Code);
        return;
    }
}
