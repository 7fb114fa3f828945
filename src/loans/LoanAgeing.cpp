// The ageing of a member loan.
#include "loans/LoanAgeing.h"

#include "db/Session.h"
#include "db/Sql.h"
#include "loans/InterestDue.h"
#include "loans/LoanLookups.h"
#include "loans/LoanState.h"
#include "loans/RepaymentSchedule.h"
#include "money/DecimalRounding.h"
#include "text/BsCalendar.h"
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

    // The paid-up-to date, and the days from it to asOf.
    QString date = FindLastPaidUpto(db, code, state);
    if (date == NoDate)
        date = GetLoanStartDate(session, code);
    if (state.LoanPaidUpto == NoDate || state.LoanPaidUpto.isEmpty())
        state.LoanPaidUpto = date;
    if (state.LoanPaidUpto != NoDate) {
        if (state.LoanPaidUpto >= asOf) {
            // Interest paid up to asOf or beyond leaves no unpaid day; the date becomes asOf.
            state.LoanPaidUpto = asOf;
            state.LoanInterestDays = 0;
        } else {
            QString until = asOf;
            state.LoanInterestDays = CountBsDays(state.LoanPaidUpto, until);
        }
    }
    return overdue;
}
