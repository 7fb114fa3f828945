// The checks before a journal voucher is posted.
#include "vouchers/JournalSaveCheck.h"

#include "db/Session.h"
#include "text/BsDate.h"
#include "text/DateText.h"
#include "vouchers/JournalLookups.h"
#include "vouchers/Numbering.h"
#include "vouchers/VoucherKinds.h"
#include "vouchers/VoucherLines.h"

JournalSaveInput SaveInputOf(const JournalVoucher& voucher, const Session& session,
                             const QString& inWords)
{
    // The totals are summed from the voucher's current lines, so the balance check sees what the
    // grid holds at Save.
    const LineTotals totals = TotalsOf(voucher.Lines);
    return {.LineCount = int(voucher.Lines.size()),
            .Date = voucher.Date,
            .FyearFrom = session.CurrentFyearFrom,
            .FyearTo = session.CurrentFyearTo,
            .TotalDebit = totals.Debit,
            .TotalCredit = totals.Credit,
            .Vtype = voucher.Vtype,
            .Remarks = voucher.Remarks,
            .InWords = inWords,
            .AccountOf = voucher.AccountOf,
            .CounterId = voucher.CounterId,
            .RetypedVno = RetypedSerial(voucher)};
}

QString AccountOfMissingMessage()
{
    QStringList ledgers;
    for (const QString& ledger : kAccountOfLedgers)
        ledgers << LegacyInMessage(ledger);
    return "Select voucher reference Name.\nThe voucher reference is an account under the "
           "ledger " +
           ledgers.join(" or ") +
           "; when none is listed, add one there in Ledgers/Accounts (Ctrl+L).";
}

QString CounterMissingMessage()
{
    return "Select Counter User.\nA deposit voucher names the counter user who took the "
           "deposit; when none is listed, add one in Open > Info Setting > Branch & Counter "
           "(choose \"Counter\").";
}

InputCheck CheckJournalSave(const JournalSaveInput& in)
{
    // The first failing check returns, so a voucher without lines reports that before its date,
    // and a bad date is reported before an imbalance.
    if (in.LineCount == 0)
        return InputCheck::Fail("Please, Add item first", kJournalAccountBox);
    // A box left as the blank mask, as NoDate or as spaces gets the plain message with the focus
    // on the date box; only other texts reach the format check.
    if (in.Date == BlankDateMask || in.Date == NoDate || in.Date.trimmed().isEmpty())
        return InputCheck::Fail("Enter valid date.", kJournalDateBox);
    // This refusal names no box, so the focus stays where it is.
    if (const DateTextCode code = ValidateDateText(in.Date); code != DateValid)
        return InputCheck::Fail(DateTextMessage(code));
    if (const QString refusal = CalendarDayRefusal(in.Date, kVoucherDateWhat); !refusal.isEmpty())
        return InputCheck::Fail(refusal, kJournalDateBox);
    // The bounds are compared as text and include both ends of the year.
    if (in.Date < in.FyearFrom || in.Date > in.FyearTo)
        return InputCheck::Fail("Invalid Date entered.", {}, PromptIcon::Critical);
    if (in.TotalDebit != in.TotalCredit)
        return InputCheck::Fail("Voucher in not completed.Please,Do complete the voucher first.",
                                kJournalAccountBox);
    if (in.Vtype.trimmed().isEmpty())
        return InputCheck::Fail("Select/Enter Voucher Type.", kJournalTypeBox);
    if (in.Remarks.trimmed().isEmpty())
        return InputCheck::Fail("Enter some words as Narration.", kJournalNarrationBox);
    if (in.InWords.trimmed().isEmpty())
        return InputCheck::Fail("Enter Voucher Amount in words.");
    // 0 means that no party was picked.
    if (in.AccountOf == 0)
        return InputCheck::Fail(AccountOfMissingMessage(), kJournalAccountOfBox,
                                PromptIcon::Critical);
    // Only the deposit type needs a counter.
    if (in.Vtype == kDepositType && in.CounterId == 0)
        return InputCheck::Fail(CounterMissingMessage(), {}, PromptIcon::Critical);
    // The retyped serial is checked last, and its result, pass or fail, is returned as it is.
    if (!in.RetypedVno.isEmpty())
        return CheckTypedSerial(in.RetypedVno, kJournalSerialBox);
    return InputCheck::Pass();
}
