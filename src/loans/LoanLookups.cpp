// The small look-ups of a member loan.
#include "loans/LoanLookups.h"

#include "accounts/ChartNames.h"
#include "core/NumberedError.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "loans/LoanFigures.h"
#include "text/BsDate.h"
#include "vouchers/VoucherKinds.h"

namespace {

// The first row of a one-row read; empty when the query gives none.
std::optional<SqlRow> FirstRow(const QSqlDatabase& db, const QString& sql, const SqlParams& params)
{
    // Every matching row is read and only the first is kept. A query that matches several rows
    // yields whichever comes first in the database's order.
    auto rows = RowsSql(db, sql, params);
    if (rows.empty())
        return std::nullopt;
    return std::move(rows.front());
}

} // namespace

bool IsLoanAccount(const QSqlDatabase& db, int code)
{
    // The account must be joined to the sub-ledger named exactly LoansGivenSubLedgerName. An
    // unknown code, or an account under any other sub-ledger, gives false.
    return FirstRow(db,
                    "SELECT Acc.Accode FROM SubLedger INNER JOIN Acc ON SubLedger.SubCode = "
                    "Acc.SubCode WHERE SubLedger.Name = ? AND Acc.Accode = ?",
                    {LoansGivenSubLedgerName, code})
        .has_value();
}

double GetLoanRate(const QSqlDatabase& db, int code)
{
    const auto row = FirstRow(db, "SELECT Interest FROM Amortization WHERE Accode = ?", {code});
    // Only a missing row gives 0. A row whose Interest is Null throws through StoredLoanNumber
    // instead.
    return row ? StoredLoanNumber(row->at(0)) : 0.0;
}

QString GetLoanExpiry(const QSqlDatabase& db, int code)
{
    const auto row = FirstRow(db, "SELECT LDate FROM Amortization WHERE Accode = ?", {code});
    return row ? row->at(0).toString() : QString();
}

std::optional<Money> ScheduledPayment(const QSqlDatabase& db, int code)
{
    const auto row =
        FirstRow(db, "SELECT Interest, Payment FROM Amortization WHERE Accode = ?", {code});
    // A row with a Null rate counts as having no schedule, even when its Payment holds a value.
    if (!row || row->at(0).isNull() || row->at(1).isNull())
        return std::nullopt;
    return AmountOf(row->at(1));
}

QString GetScheduledPayment(const QSqlDatabase& db, int code)
{
    const std::optional<Money> payment = ScheduledPayment(db, code);
    return payment ? payment->ToText("0.00") : QString();
}

QString GetLoanStartDate(const Session& session, int code)
{
    // It reads through the session's main connection, not a database passed in, and gives the
    // figures the session's working date.
    return ReadLoanFigure(
               session.MainConnection(),
               {.Lines = LoanLines::Every, .Code = code, .WorkingDate = session.WorkingDate})
        .Start;
}

QString GetMaxPaidUpto(const QSqlDatabase& db, int code)
{
    const LoanFigures loan = ReadLoanFigure(db, {.Lines = LoanLines::Every, .Code = code});
    // An empty FirstLine marks an account with no lines at all. An empty OwnPaidUpto then means
    // lines exist but none is dated.
    if (loan.FirstLine.isEmpty())
        return {};
    return loan.OwnPaidUpto.isEmpty() ? NoDate : loan.OwnPaidUpto;
}

Money GetAccountDebitTotal(const QSqlDatabase& db, int code)
{
    return ReadLoanFigure(db, {.Lines = LoanLines::Every, .Code = code}).Debits;
}

Money GetAccountBalance(const QSqlDatabase& db, int code)
{
    const LoanFigures figures = ReadLoanFigure(db, {.Lines = LoanLines::Every, .Code = code});
    // Example: 10000 lent and 4000 repaid gives 4000 - 10000 = -6000.
    return figures.Repaid - figures.Debits;
}

std::optional<Money> GetBalanceBeforeVoucher(const QSqlDatabase& db, int code, const QString& date,
                                             int voucherNo, int fyear)
{
    // Voucher numbers start again every year: only the voucher of that year is left out.
    const QVariant balance = ScalarSql(db,
                                       "SELECT sum(Debit) - sum(Credit) FROM Master WHERE Date <= "
                                       "? AND Code = ? AND (Voucher_No <> ? OR Fyear <> ?)",
                                       {date, code, voucherNo, fyear});
    // A SQL sum over no rows is Null, so Null here means no line matched. A zero balance from
    // matched lines still returns a value.
    if (balance.isNull())
        return std::nullopt;
    return AmountOf(balance);
}

QString GetBalanceText(const QSqlDatabase& db, int code, const QString& date)
{
    const auto row =
        FirstRow(db, "SELECT sum(Debit), sum(Credit) FROM Master WHERE Code = ? AND Date <= ?",
                 {code, date});
    // Both sums are Null together when no line matches, so testing the debit sum alone covers that
    // case.
    if (!row || row->at(0).isNull())
        return "0.00 Dr";
    const Money debit = AmountOf(row->at(0));
    const Money credit = AmountOf(row->at(1));
    // Example: debits 500 and credits 300 give "200.00 Dr". Equal sums give "0.00 Cr", because
    // only strictly greater debits choose " Dr".
    return (credit - debit).Abs().ToText("0.00") + (debit > credit ? " Dr" : " Cr");
}

LoanTotals LoadLoanTotals(const QSqlDatabase& db, int code)
{
    const LoanFigures loan = ReadLoanFigure(db, {.Lines = LoanLines::Every, .Code = code});
    return {.Disbursed = loan.PaidOut, .Repaid = loan.Repaid};
}

double StoredLoanNumber(const QVariant& value)
{
    if (value.isNull())
        throw NumberedError("94", "Invalid use of Null");
    return value.toDouble();
}
