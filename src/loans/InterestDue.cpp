// Interest due on a member loan.
#include "loans/InterestDue.h"

#include "db/RecordHelpers.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "loans/LoanFigures.h"
#include "loans/LoanLookups.h"
#include "loans/LoanRefused.h"
#include "loans/LoanState.h"
#include "text/BsCalendar.h"
#include "text/BsDate.h"
#include "vouchers/VoucherKinds.h"

#include <cmath>

namespace {

QString PaidUptoOf(const QVariant& value)
{
    return value.isNull() ? NoDate : value.toString();
}

bool IsNoDate(const QString& date)
{
    return date.isEmpty() || date == NoDate;
}

// The statuses of the lines that may carry a loan's paid-up-to date (of them the program
// writes only disbursements and receipts), besides the opening-balance lines.
const QStringList kPaidUptoStatuses = {kLoanReceiptStatus, kLoanStatus,  "Billing",
                                       "Journal",          "IntPosting", "DLCollection"};

// The loan's lines that may carry its paid-up-to date (Date, PaidUpto), newest first; of one
// date the later line first, so both engines agree.
std::vector<SqlRow> LoanLinesNewestFirst(const QSqlDatabase& db, int code)
{
    SqlParams params{code};
    const QString statuses = BindList(params, kPaidUptoStatuses);
    params << kOpeningBalanceType;
    return RowsSql(db,
                   "SELECT m.Date, m.PaidUpto FROM Acc a INNER JOIN Master m ON a.Accode = "
                   "m.Code WHERE a.Accode = ? AND (m.Status IN (" +
                       statuses +
                       ") OR m.Vtype = ?) ORDER BY m.Date DESC NULLS LAST, m.Index_Rec DESC",
                   params);
}

// The line with the greatest PaidUpto (Nulls last) among the loan's lines and the interest
// account's lines of vouchers that also have a line on the loan, with an amount.
std::vector<SqlRow> GreatestPaidUptoWithInterest(const QSqlDatabase& db, int code, int interestCode)
{
    return RowsSql(db,
                   "SELECT m.Date, m.PaidUpto FROM Master m WHERE (m.Code = ? OR (m.Code = ? "
                   "AND EXISTS (SELECT 1 FROM Master l WHERE l.Code = ? AND l.Voucher_No = "
                   "m.Voucher_No AND l.Fyear = m.Fyear))) AND (m.Debit + m.Credit) > 0 "
                   "ORDER BY m.PaidUpto DESC NULLS LAST, m.Index_Rec DESC LIMIT 1",
                   {code, interestCode, code});
}

} // namespace

QString FindLastPaidUpto(const QSqlDatabase& db, int code, LoanState& state)
{
    const int interestCode = GetCodeByNameOrAlias(db, kLoanInterestAccountName, "Acc", "Accode");
    QString date;
    QString paidUpto;
    const std::vector<SqlRow> lines = LoanLinesNewestFirst(db, code);
    if (!lines.empty()) {
        date = lines.front().at(0).toString();
        paidUpto = PaidUptoOf(lines.front().at(1));
        const QString greatest = GetMaxPaidUpto(db, code);
        if (greatest > paidUpto)
            paidUpto = greatest;
        if (paidUpto == NoDate) {
            for (const SqlRow& line : lines) {
                paidUpto = PaidUptoOf(line.at(1));
                date = line.at(0).toString();
                if (paidUpto != NoDate)
                    break;
            }
        }
    }
    if (IsNoDate(paidUpto)) {
        const std::vector<SqlRow> found = GreatestPaidUptoWithInterest(db, code, interestCode);
        if (found.empty()) {
            date = NoDate;
            paidUpto = NoDate;
        } else if (!found.front().at(1).isNull()) {
            const QString foundPaidUpto = found.front().at(1).toString();
            date = date.isEmpty() ? found.front().at(0).toString() : foundPaidUpto;
            paidUpto = foundPaidUpto;
        }
    }
    state.LoanPaidUpto = paidUpto.isEmpty() ? NoDate : paidUpto;
    return date.isEmpty() ? NoDate : date;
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
