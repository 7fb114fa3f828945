// The ageing details of a loan's schedule.
#include "loans/ScheduleAgeing.h"

#include "db/Session.h"
#include "loans/InterestDue.h"
#include "loans/LoanAgeing.h"
#include "loans/LoanFigures.h"
#include "loans/LoanRefused.h"

// Ranks each schedule row by how far the loan's repayments reach on the as-of date. The loan's
// figures are read from every line up to that date. Its interest owed and overdue principal are
// filled first, independently of the rows. Each row then compares the outstanding amount
// (disbursed less repaid) with the row's opening and closing balances. A due row that is cleared,
// partly covered or left uncovered rewrites Overdue, so the last such row in order decides it.
ScheduleAgeing AgeSchedule(const Session& session, int code, const std::vector<ScheduleRow>& rows,
                           const QString& asOf)
{
    const QSqlDatabase& db = session.MainConnection();
    ScheduleAgeing a;
    const LoanFigures loan = ReadLoanFigure(db, {.Lines = LoanLines::Every,
                                                 .Date = asOf,
                                                 .Code = code,
                                                 .WorkingDate = session.WorkingDate});
    // A stored set-up of an earlier loan of the account is not this loan's schedule.
    if (loan.SetUp && !loan.SetUpStart)
        throw LoanRefused(kEarlierLoansTermsMessage.arg(loan.Start));
    const double rate = loan.AnnualRate();
    a.InterestDue = Money::FromRupeesChecked(loan.InterestOwed(asOf, rate, session.DaysInYear));
    a.OverduePrincipal = OverduePrincipal(db, loan, asOf, rate);
    Money disbursed = loan.LentOnSchedule();
    a.Repaid = loan.RepaidOnSchedule();
    for (const ScheduleRow& row : rows) {
        if (disbursed.IsZero() && a.States.empty())
            disbursed = row.BegBalance;
        const Money outstanding = disbursed - a.Repaid;
        const Money opening = row.BegBalance;
        const Money closing = row.EndingBalance;
        const bool due = row.tDate <= asOf;
        // Covering means the outstanding has fallen below the row's opening balance while the row
        // still lowers the balance.
        const bool covering = outstanding < opening && opening > closing;
        const Money overdue = disbursed - closing - a.Repaid;
        // Example: with 10000 disbursed and 3500 repaid, a due row running from 7000 to 4000 has
        // an outstanding of 6500, above its closing and below its opening. It is therefore partly
        // covered, stamps Discontinued, and sets Overdue to 10000 − 4000 − 3500 = 2500.
        if (outstanding <= closing && due) {
            a.States.push_back(InstalmentAgeing::Cleared);
            a.Overdue = overdue;
        } else if (covering && due) {
            a.States.push_back(InstalmentAgeing::PartlyCovered);
            a.Discontinued = row.tDate;
            a.Overdue = overdue;
        } else if (covering) {
            a.States.push_back(InstalmentAgeing::PartlyCovered);
        } else if (!due) {
            a.States.push_back(InstalmentAgeing::Future);
        } else {
            a.States.push_back(InstalmentAgeing::AgeingDue);
            // An uncovered due row sets the stop date only when its opening is zero or nothing has
            // been repaid. Otherwise the stop date stays as an earlier row set it.
            if (opening.IsZero() || a.Repaid.IsZero())
                a.Discontinued = row.tDate;
            a.Overdue = overdue;
        }
    }
    return a;
}
