// Interest due on a member loan.
#include "loans/InterestDue.h"

#include "db/Session.h"
#include "db/Sql.h"
#include "loans/LoanFigures.h"
#include "loans/LoanRefused.h"
#include "loans/LoanState.h"
#include "text/BsCalendar.h"
#include "text/BsDate.h"
#include "vouchers/VoucherKinds.h"

#include <cmath>
#include <optional>

namespace {

bool IsNoDate(const QString& date)
{
    return date.isEmpty() || date == NoDate;
}

// The statuses of the lines that may carry a loan's paid-up-to date (of them the program
// writes only disbursements and receipts), besides the opening-balance lines with a debit (one
// with no amount is written for every account the opening balances were applied over).
const QStringList kPaidUptoStatuses = {kLoanReceiptStatus, kLoanStatus,  "Billing",
                                       "Journal",          "IntPosting", "DLCollection"};

struct LineDates {
    QString Newest;
    QString Oldest;
};

// The dates of the newest and the oldest of the loan's lines that may carry its paid-up-to
// date; none when it has no such line.
std::optional<LineDates> PaidUptoLineDates(const QSqlDatabase& db, int code)
{
    SqlParams params{code};
    const QString statuses = BindList(params, kPaidUptoStatuses);
    params << kOpeningBalanceType;
    const std::vector<SqlRow> rows = RowsSql(
        db,
        "SELECT count(*), max(Date), min(Date) FROM Master WHERE Code = ? AND (Status IN (" +
            statuses + ") OR (Vtype = ? AND Debit > 0))",
        params);
    if (rows.empty() || rows.front().at(0).toLongLong() == 0)
        return std::nullopt;
    return LineDates{rows.front().at(1).toString(), rows.front().at(2).toString()};
}

} // namespace

QString FindLastPaidUpto(const QSqlDatabase& db, int code, LoanState& state)
{
    const LoanFigures loan = ReadLoanFigure(db, {.Lines = LoanLines::Every, .Code = code});
    state.LoanPaidUpto = loan.PaidUpto.isEmpty() ? NoDate : loan.PaidUpto;
    const std::optional<LineDates> lines = PaidUptoLineDates(db, code);
    if (!lines)
        return loan.PaidUpto.isEmpty() ? NoDate : loan.LastLine;
    if (!IsNoDate(loan.OwnPaidUpto))
        return lines->Newest;
    // None of the loan's own lines dates its interest: the date an interest line gives, or the
    // NoDate stored; else the oldest line, walked back to.
    return loan.PaidUpto.isEmpty() ? lines->Oldest : loan.PaidUpto;
}

double InterestOn(Money balance, double rate, int days, int daysInYear)
{
    if (daysInYear <= 0)
        throw LoanRefused(kNoDayBasisMessage);
    return std::abs(balance.ToRupees() * rate / 100 * days / daysInYear);
}

std::vector<InterestDueRow> GetInterestDueRows(const Session& session, int code,
                                               const QString& upTo, double rate, LoanState& state)
{
    if (session.DaysInYear <= 0)
        throw LoanRefused(kNoDayBasisMessage);
    const LoanFigures loan =
        ReadLoanFigure(session.MainConnection(), {.Lines = LoanLines::Every,
                                                  .Date = upTo,
                                                  .Code = code,
                                                  .WorkingDate = session.WorkingDate});
    state.LoanPaidUpto = loan.PaidUpto.isEmpty() ? NoDate : loan.PaidUpto;
    const InterestDays counted = loan.DaysOwed(upTo);
    if (counted.PaidUpTo == NoDate)
        return {};

    InterestDueRow row;
    row.Date = AddBsDays(counted.PaidUpTo, 1);
    row.CurrentBalance = loan.Repaid - loan.Debits;
    row.AgeingDays = row.CurrentBalance.ToRupees();
    if (counted.Days == 0)
        return {row}; // paid up to the date already: no days, no interest
    row.Days = counted.Days;
    state.LoanInterestDays = row.Days;
    row.Interest = InterestOn(row.CurrentBalance, rate, row.Days, session.DaysInYear);
    return {row};
}

double GetInterestDue(const Session& session, int code, const QString& upTo, double rate,
                      LoanState& state)
{
    double due = 0;
    for (const InterestDueRow& row : GetInterestDueRows(session, code, upTo, rate, state))
        due += row.Interest;
    return due;
}
