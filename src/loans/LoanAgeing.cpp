// The ageing of a member loan.
#include "loans/LoanAgeing.h"

#include "db/Session.h"
#include "db/Sql.h"
#include "loans/LoanFigures.h"
#include "loans/LoanLookups.h"
#include "loans/LoanState.h"
#include "loans/RepaymentSchedule.h"
#include "money/DecimalRounding.h"
#include "text/BsDate.h"

#include <algorithm>

Money OverduePrincipal(const QSqlDatabase& db, const LoanFigures& loan, const QString& asOf,
                       double rate)
{
    const auto rows = RowsSql(db,
                              "SELECT Loan, Interest, NOP, tDate, Payment, LoanType, FixedBy "
                              "FROM Amortization WHERE Accode = ?",
                              {loan.Code});
    // A loan with no set-up of its own (only an earlier loan's) has no instalment due.
    if (rows.empty() || !loan.SetUpStart)
        return Money();
    const SqlRow& setUp = rows.front();
    LoanTerms terms;
    terms.Loan = StoredLoanNumber(setUp.at(0));
    terms.Rate = rate != 0 ? StoredLoanNumber(setUp.at(1)) : 0.0;
    terms.Nop = int(RoundHalfEven(StoredLoanNumber(setUp.at(2)), 0));
    terms.Start = setUp.at(3).toString();
    terms.Fixed = StoredLoanNumber(setUp.at(4));
    terms.Type = ScheduleTypeOf(setUp.at(5).toString());
    const std::vector<ScheduleRow> schedule = setUp.at(6).toString() == kFixedByInstalment
                                                  ? BuildInstalmentSchedule(terms)
                                                  : BuildPrincipalSchedule(terms);
    Money due;
    QString last;
    for (const ScheduleRow& row : schedule) {
        if (row.tDate <= asOf && row.tDate >= loan.Start)
            due += row.Principal;
        last = std::max(last, row.tDate);
    }
    due = loan.PrincipalDue(due, last, asOf);
    const Money repaid = loan.RepaidOnSchedule();
    return due > repaid ? due - repaid : Money();
}

Money GetAgeingLoan(const Session& session, int code, const QString& asOf, double rate,
                    LoanState& state)
{
    const QSqlDatabase db = session.MainConnection();
    const LoanFigures loan = ReadLoanFigure(db, {.Lines = LoanLines::Every,
                                                 .Date = asOf,
                                                 .Code = code,
                                                 .WorkingDate = session.WorkingDate});
    if (!loan.SetUp)
        return Money();
    const Money overdue = OverduePrincipal(db, loan, asOf, rate);

    // The paid-up-to date (the loan's start when none), and the days of interest owed up to
    // asOf; interest paid up to asOf or beyond leaves none, and the date becomes asOf.
    const InterestDays counted = loan.DaysOwed(asOf);
    state.LoanPaidUpto = counted.PaidUpTo > asOf ? asOf : counted.PaidUpTo;
    if (counted.PaidUpTo != NoDate)
        state.LoanInterestDays = counted.Days;
    return overdue;
}
