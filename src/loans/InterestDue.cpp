// Interest due on a member loan.
#include "loans/InterestDue.h"

#include "db/Session.h"
#include "loans/InterestDays.h"
#include "loans/LoanFigures.h"
#include "loans/LoanRefused.h"
#include "loans/LoanState.h"
#include "text/BsCalendar.h"
#include "text/BsDate.h"

namespace {

// The rows of the loan's interest up to the date, its days left in the state.
std::vector<InterestDueRow> RowsOf(const LoanFigures& loan, const QString& upTo, double rate,
                                   int daysInYear, LoanState& state)
{
    const InterestDays counted = loan.DaysOwed(upTo);
    if (counted.PaidUpTo == NoDate)
        return {};
    if (counted.Days > 0)
        state.LoanInterestDays = counted.Days;
    std::vector<InterestDueRow> rows;
    for (const InterestSpan& span : loan.InterestSpans(upTo)) {
        InterestDueRow row;
        row.Date = AddBsDays(span.After, 1);
        row.CurrentBalance = -span.Owed;
        row.AgeingDays = row.CurrentBalance.ToRupees();
        row.Days = span.Days;
        if (span.Owed > Money())
            row.Interest =
                InterestOn(double(span.Owed.Paisa() * span.Days) / 100, rate, daysInYear);
        rows.push_back(row);
    }
    if (counted.Days == 0) {
        // Paid up to the date already: no days, no interest.
        InterestDueRow row;
        row.Date = AddBsDays(counted.PaidUpTo, 1);
        row.CurrentBalance = loan.Repaid - loan.Debits;
        row.AgeingDays = row.CurrentBalance.ToRupees();
        rows.push_back(row);
    }
    return rows;
}

// The loan's figures over every line for the interest up to the date, with the paid-up-to date
// they give left in the state.
LoanFigures ReadForInterest(const Session& session, int code, const QString& upTo, LoanState& state)
{
    if (session.DaysInYear <= 0)
        throw LoanRefused(kNoDayBasisMessage);
    LoanFigures loan =
        ReadLoanFigure(session.MainConnection(), {.Lines = LoanLines::Every,
                                                  .Date = upTo,
                                                  .Code = code,
                                                  .WorkingDate = session.WorkingDate});
    state.LoanPaidUpto = loan.PaidUpto.isEmpty() ? NoDate : loan.PaidUpto;
    return loan;
}

} // namespace

QString FindLastPaidUpto(const QSqlDatabase& db, int code, LoanState& state)
{
    const LoanFigures loan = ReadLoanFigure(db, {.Lines = LoanLines::Every, .Code = code});
    state.LoanPaidUpto = loan.PaidUpto.isEmpty() ? NoDate : loan.PaidUpto;
    // The newest and the oldest of the lines the search walks.
    QString newest, oldest;
    for (const LoanLine& line : loan.Run)
        if (line.MayDate && line.Dates) {
            newest = line.Date;
            if (oldest.isEmpty())
                oldest = line.Date;
        }
    if (newest.isEmpty())
        return loan.PaidUpto.isEmpty() ? NoDate : loan.LastLine;
    if (IsLoanDate(loan.OwnPaidUpto))
        return newest;
    // None of the loan's own lines dates its interest: the date an interest line gives, or the
    // NoDate stored; else the oldest line, walked back to.
    return loan.PaidUpto.isEmpty() ? oldest : loan.PaidUpto;
}

double InterestOn(double rupeeDays, double rate, int daysInYear)
{
    if (daysInYear <= 0)
        throw LoanRefused(kNoDayBasisMessage);
    return rupeeDays * rate / 100 / daysInYear;
}

InterestDueFigures GetInterestDueFigures(const Session& session, int code, const QString& upTo,
                                         double rate, LoanState& state)
{
    const LoanFigures loan = ReadForInterest(session, code, upTo, state);
    InterestDueFigures figures;
    figures.Rows = RowsOf(loan, upTo, rate, session.DaysInYear, state);
    if (!figures.Rows.empty())
        figures.Total = loan.InterestOwed(upTo, rate, session.DaysInYear);
    return figures;
}

std::vector<InterestDueRow> GetInterestDueRows(const Session& session, int code,
                                               const QString& upTo, double rate, LoanState& state)
{
    return GetInterestDueFigures(session, code, upTo, rate, state).Rows;
}

double GetInterestDue(const Session& session, int code, const QString& upTo, double rate,
                      LoanState& state)
{
    return GetInterestDueFigures(session, code, upTo, rate, state).Total;
}
