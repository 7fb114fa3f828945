// The ageing of a member loan.
#include "loans/LoanAgeing.h"

#include "db/Session.h"
#include "db/Sql.h"
#include "loans/InterestDays.h"
#include "loans/InterestDue.h"
#include "loans/LoanLookups.h"
#include "loans/LoanState.h"
#include "loans/RepaymentSchedule.h"
#include "money/DecimalRounding.h"
#include "text/BsDate.h"

Money GetAgeingLoan(const Session& session, int code, const QString& asOf, double rate,
                    LoanState& state)
{
    const QSqlDatabase db = session.MainConnection();
    const auto rows = RowsSql(db,
                              "SELECT Loan, Interest, NOP, tDate, Payment, LoanType, FixedBy "
                              "FROM Amortization WHERE Accode = ?",
                              {code});
    if (rows.empty())
        return Money();
    const SqlRow& setUp = rows.front();
    LoadLoanTotals(db, code, state);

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
    for (const ScheduleRow& row : schedule)
        if (row.tDate <= asOf)
            due += row.Principal;
    const Money overdue = due > state.LoanRepaid ? due - state.LoanRepaid : Money();

    // The paid-up-to date (the loan's start when none), and the days of interest owed up to
    // asOf; interest paid up to asOf or beyond leaves none, and the date becomes asOf.
    FindLastPaidUpto(db, code, state);
    const InterestDays counted =
        CountInterestDays(state.LoanPaidUpto, GetLoanStartDate(session, code), asOf);
    state.LoanPaidUpto = counted.PaidUpTo > asOf ? asOf : counted.PaidUpTo;
    if (counted.PaidUpTo != NoDate)
        state.LoanInterestDays = counted.Days;
    return overdue;
}
