// What the loan receipt window shows of a loan.
#include "loans/LoanDues.h"

#include "db/Session.h"
#include "db/Sql.h"
#include "layout/FormatMask.h"
#include "layout/ReportTexts.h"
#include "loans/InterestDue.h"
#include "loans/LoanAgeing.h"
#include "loans/LoanFigures.h"
#include "loans/LoanLookups.h"
#include "money/DecimalRounding.h"
#include "text/BsDate.h"

namespace {

// Rounds half to even before converting back: 12.5 gives 12 and 13.5 gives 14.
Money WholeRupees(double rupees)
{
    return Money::FromRupeesChecked(RoundHalfEven(rupees, 0));
}

// The one line of a loan without a schedule.
std::vector<ScheduleLine> NoScheduleLines()
{
    // A single Payable line whose last three cells are empty.
    return {{{"XX", "Daily Loan", "", "", ""}, InstalmentState::Payable}};
}

} // namespace

LoanDues ComputeDues(const Session& session, int code, const QString& receiptDate,
                     const QString& interestUpTo, VoucherMode mode)
{
    const QSqlDatabase db = session.MainConnection();
    // Every line of the account is read whatever its date; the receipt date still caps the last
    // payment and the scheduled principal due.
    const LoanFigures loan = ReadLoanFigure(db, {.Lines = LoanLines::Every,
                                                 .Date = receiptDate,
                                                 .Code = code,
                                                 .WorkingDate = session.WorkingDate});
    LoanDues dues;
    dues.LastPaidDate = loan.PaidUpto.isEmpty() ? NoDate : loan.PaidUpto;
    const double rate = loan.AnnualRate();
    dues.Ageing = OverduePrincipal(db, loan, receiptDate, rate);
    const InterestDays owed = loan.DaysOwed(interestUpTo);
    dues.InterestDays = owed.Days;
    // A new receipt of a loan that owes no interest proposes none, whatever the day basis.
    if (const double rupeeDays = loan.OwedRupeeDays(interestUpTo);
        mode == VoucherMode::Edit || rupeeDays > 0) {
        const double interest = InterestOn(rupeeDays, rate, session.DaysInYear);
        dues.InterestDue =
            mode == VoucherMode::Edit ? Money::FromRupeesChecked(interest) : WholeRupees(interest);
    }
    dues.TotalLoan = loan.Debits;
    dues.LoanDate = loan.Start;
    dues.Paid = loan.Repaid;
    // Paid includes a carried overpayment. With 10,000 debited, 500 carried overpaid and 2,000
    // credited, Paid is 2,500 and Due is 7,500.
    dues.Due = dues.TotalLoan - dues.Paid;
    if (!loan.SetUpStart)
        return dues; // no set-up of its own: no instalment
    dues.OnSchedule = loan.RepaidOnSchedule();
    if (const std::optional<Money> instalment = ScheduledPayment(db, code))
        dues.Instalment = WholeRupees(instalment->ToRupees()).ToText("0.00");
    return dues;
}

QString InterestDaysText(int days)
{
    // A count of 12 gets two spaces before it; a negative count such as -3 gets only the one
    // space.
    return QStringLiteral("Aofh nfu]sf] lbg ") + (days < 0 ? "" : " ") + QString::number(days) +
           QStringLiteral(" lbg");
}

std::vector<ScheduleLine> LoadSchedule(const QSqlDatabase& db, int code, const QString& receiptDate,
                                       Money repaid)
{
    // The join leaves out loans whose set-up is "Daily", and instalments come in SN order.
    const auto rows = RowsSql(db,
                              "SELECT d.tDate, d.LoanAmt, d.Principal, d.Balance FROM AmDetails d "
                              "INNER JOIN Amortization a ON a.Accode = d.Accode WHERE d.Accode = "
                              "? AND a.LoanType <> 'Daily' ORDER BY d.SN",
                              {code});
    if (rows.empty())
        return NoScheduleLines();
    std::vector<ScheduleLine> lines;
    // Outstanding is the first instalment's loan amount less what the schedule counts as repaid.
    // With 12,000 and 5,000 repaid, it is 7,000. An earlier instalment closing at 8,000 is then
    // Paid (7,000 ≤ 8,000), and one closing at 6,000 is Overdue.
    const Money outstanding = AmountOf(rows.front().at(1)) - repaid;
    for (const SqlRow& r : rows) {
        const QString date = r.at(0).toString();
        const Money balance = AmountOf(r.at(3));
        ScheduleLine line;
        // Lines are numbered from 01 by position, not by the stored SN.
        line.Cells = {FormatNumber(double(lines.size() + 1), "00"), PrintedDate(date),
                      AmountOf(r.at(1)).ToText("0.00"), r.at(3).toString(),
                      AmountOf(r.at(2)).ToText("0.00")};
        // Instalments dated on or after the receipt date stay Payable.
        if (date < receiptDate)
            line.State = outstanding <= balance ? InstalmentState::Paid : InstalmentState::Overdue;
        lines.push_back(line);
    }
    return lines;
}

std::vector<ScheduleLine> LoadSchedule(const QSqlDatabase& db, int code, const QString& receiptDate,
                                       const LoanDues& dues)
{
    // OnSchedule holds a value only for a loan with a set-up of its own, so any other loan shows
    // the no-schedule line.
    return dues.OnSchedule ? LoadSchedule(db, code, receiptDate, *dues.OnSchedule)
                           : NoScheduleLines();
}
