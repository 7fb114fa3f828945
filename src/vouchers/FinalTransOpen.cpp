// Opening one posted voucher from a report line or a list.
#include "vouchers/FinalTransOpen.h"

#include "db/Session.h"
#include "db/Sql.h"
#include "vouchers/JournalEditRules.h"
#include "vouchers/VoucherKinds.h"
#include "vouchers/VoucherLoading.h"
#include "vouchers/VoucherWindows.h"

// The checks run in this order, so a line of year 0 and voucher 0, when the current year is
// another, gives OnlyCurrentYear rather than Nothing.
VoucherOpenStep StepBeforeOpening(bool readOnly, int currentFyear, int voucherNo, int fyear)
{
    if (readOnly)
        return VoucherOpenStep::Nothing;
    if (fyear != currentFyear)
        return VoucherOpenStep::OnlyCurrentYear;
    return voucherNo == 0 ? VoucherOpenStep::Nothing : VoucherOpenStep::Ask;
}

std::optional<PostedVoucherKind> ReadPostedVoucherKind(const QSqlDatabase& db, int voucherNo,
                                                       int fyear)
{
    QSqlQuery q = RunSql(
        db,
        "SELECT Vtype, Status FROM Master WHERE Voucher_No = ? AND Fyear = ? ORDER BY Index_Rec",
        {voucherNo, fyear});
    // Stays empty when the voucher has no row in that year. The type comes from the first line by
    // Index_Rec, and each status is kept once, in the order first seen.
    std::optional<PostedVoucherKind> kind;
    while (NextRow(q)) {
        if (!kind)
            kind = PostedVoucherKind{q.value(0).toString(), {}};
        const QString status = q.value(1).toString();
        if (!kind->Statuses.contains(status))
            kind->Statuses << status;
    }
    return kind;
}

VoucherRoute RouteVoucher(const PostedVoucherKind& kind)
{
    // Types without a registered window fall back to the journal window, the only window whose
    // read-only flag is decided here.
    const QString window = VoucherWindowOf(kind.Vtype).value_or(kJournalWindowName);
    if (window != kJournalWindowName)
        return {window, false};
    return {window, !JournalMaySave(kind.Vtype, kind.Statuses)};
}

VoucherOpening RouteFinalTrans(const Session& session, int voucherNo, int fyear)
{
    VoucherOpening opening;
    // Records the refusal and returns the opening with Route and Request left at their defaults.
    const auto refuse = [&](const QString& message, PromptIcon icon) {
        opening.Refusal = InputCheck::Fail(message, {}, icon);
        return opening;
    };
    // The number and the year are checked before any read, so a refused line costs no query. The
    // type check after the read catches an opening-balance voucher whose number is not 0.
    if (voucherNo == kOpeningVoucherNo)
        return refuse(kOpeningVoucherMessage, PromptIcon::Critical);
    // The voucher windows load from the current year only; a number of another year would
    // open a different voucher.
    if (fyear != session.CurrentFyear)
        return refuse(kOnlyCurrentYearMessage, PromptIcon::Critical);
    const std::optional<PostedVoucherKind> kind =
        ReadPostedVoucherKind(session.MainConnection(), voucherNo, fyear);
    if (!kind)
        return refuse(kVoucherNotFoundMessage, PromptIcon::Information);
    if (kind->Vtype == kOpeningBalanceType)
        return refuse(kOpeningVoucherMessage, PromptIcon::Critical);
    opening.Route = RouteVoucher(*kind);
    opening.Request = {voucherNo, fyear, kind->Vtype, opening.Route.ReadOnly};
    return opening;
}
