// Opening one posted voucher from a report line or a list.
#include "vouchers/FinalTransOpen.h"

#include "db/Session.h"
#include "db/Sql.h"
#include "vouchers/JournalEditRules.h"
#include "vouchers/VoucherKinds.h"
#include "vouchers/VoucherLoading.h"
#include "vouchers/VoucherWindows.h"

#include <stdexcept>

std::optional<PostedVoucherKind> ReadPostedVoucherKind(const QSqlDatabase& db, int voucherNo,
                                                       int fyear)
{
    QSqlQuery q = RunSql(
        db,
        "SELECT Vtype, Status FROM Master WHERE Voucher_No = ? AND Fyear = ? ORDER BY Index_Rec",
        {voucherNo, fyear});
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
    const QString window = VoucherWindowOf(kind.Vtype).value_or(kJournalWindowName);
    if (window != kJournalWindowName)
        return {window, false};
    return {window, !JournalMaySave(kind.Vtype, kind.Statuses)};
}

InputCheck FinalTransOpen(Session& session, WindowHost& host, int voucherNo, int fyear)
{
    if (voucherNo == kOpeningVoucherNo)
        return InputCheck::Fail(kOpeningVoucherMessage, {}, PromptIcon::Critical);
    // The voucher windows load from the current year only; a number of another year would
    // open a different voucher.
    if (fyear != session.CurrentFyear)
        return InputCheck::Fail(kOnlyCurrentYearMessage, {}, PromptIcon::Critical);
    const std::optional<PostedVoucherKind> kind =
        ReadPostedVoucherKind(session.MainConnection(), voucherNo, fyear);
    if (!kind)
        return InputCheck::Fail(kVoucherNotFoundMessage);
    if (kind->Vtype == kOpeningBalanceType)
        return InputCheck::Fail(kOpeningVoucherMessage, {}, PromptIcon::Critical);

    const VoucherRoute route = RouteVoucher(*kind);
    const VoucherOpener open = VoucherOpenerOf(route.Window);
    if (!open)
        throw std::logic_error("No voucher window is registered as " + route.Window.toStdString());
    session.OpenVoucherNo = voucherNo;
    session.VoucherOpenMode = kFinalTransMode;
    open(host, {voucherNo, fyear, kind->Vtype, route.ReadOnly});
    return InputCheck::Pass();
}
