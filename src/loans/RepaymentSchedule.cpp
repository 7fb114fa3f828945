// Repayment schedules.
#include "loans/RepaymentSchedule.h"

#include "loans/LoanRefused.h"
#include "money/DecimalRounding.h"
#include "text/BsCalendar.h"

namespace {

// How the due dates step and what share of the annual rate each period bears.
struct Cadence {
    // The months between two due dates.
    int StepMonths = 1;
    // The annual rate as a fraction per period.
    double PeriodicRate = 0;
};

Cadence CadenceOf(const LoanTerms& terms)
{
    if (terms.Type != kMonthlySchedule && terms.Type != kYearlySchedule)
        throw LoanRefused(kLoanTypeMessage);
    if (terms.Nop < 1)
        throw LoanRefused(kInstalmentsPerYearMessage);
    // A monthly loan counts Nop × 12 periods a year, and a yearly one counts Nop. For example, a
    // monthly loan at 12% with Nop 1 bears 12 / 100 / 12 = 0.01 per period.
    const int periods = terms.Type == kMonthlySchedule ? terms.Nop * 12 : terms.Nop;
    // For a yearly loan the step is 12 / periods rounded half-even: Nop 4 gives 3 months, Nop 5
    // gives 2.4, which rounds to 2, and Nop 8 gives 1.5, which rounds to 2.
    const int step = terms.Type == kMonthlySchedule ? 1 : int(RoundHalfEven(12.0 / periods, 0));
    // The annual percent to a share per period, in this order: rate / 100 / periods.
    return {step, terms.Rate / 100 / periods};
}

double Whole(double rupees)
{
    return RoundHalfEven(rupees, 0);
}

Money WholeRupees(double rupees)
{
    return Money::FromRupeesChecked(Whole(rupees));
}

void AddRow(std::vector<ScheduleRow>& rows, const QString& date, double begBalance,
            double instalment, double principal, double interest, double endingBalance)
{
    // The limit is checked before the push, so a runaway schedule stops at kMaxScheduleRows rows.
    if (rows.size() >= std::size_t(kMaxScheduleRows))
        throw LoanRefused(kTooManyInstalmentsMessage.arg(kMaxScheduleRows));
    // SN runs from 1 because it is the count of rows before this one plus one.
    rows.push_back({static_cast<long long>(rows.size()) + 1, date, WholeRupees(begBalance),
                    WholeRupees(instalment), WholeRupees(principal), WholeRupees(interest),
                    WholeRupees(endingBalance)});
}

} // namespace

int ScheduleTypeOf(const QString& loanType)
{
    if (loanType == kMonthlyLoanType)
        return kMonthlySchedule;
    if (loanType == kYearlyLoanType)
        return kYearlySchedule;
    return 0;
}

std::vector<ScheduleRow> BuildPrincipalSchedule(const LoanTerms& terms)
{
    const Cadence cadence = CadenceOf(terms);
    if (!(terms.Fixed > 0))
        throw LoanRefused(kFixedPrincipalMessage);
    std::vector<ScheduleRow> rows;
    QString date = terms.Start;
    double balance = terms.Loan;
    double principal = terms.Fixed;
    // Example: lending 10000 with Fixed 3000 at 0.01 a period gives instalments of 3100, 3070 and
    // 3040, with balances of 7000, 4000 and 1000. The fourth row finds a balance of 1000 below
    // 3000, pays 1010, and ends at 0.
    for (;;) {
        date = AddBsMonths(date, cadence.StepMonths);
        const double interest = Whole(balance * cadence.PeriodicRate);
        double instalment = Whole(principal) + interest;
        // The principal is reassigned only on the last row; its ending balance then rounds to 0
        // and the loop returns.
        if (balance < principal) { // the last instalment repays the rest
            principal = Whole(balance);
            instalment = RoundHalfEven(principal + interest, 2);
        }
        const double ending = RoundHalfEven(balance - principal, 2);
        AddRow(rows, date, balance, instalment, principal, interest, ending);
        // The stop test uses the whole-rupee ending, so a remainder under half a rupee also ends
        // the schedule.
        if (Whole(ending) == 0)
            return rows;
        balance = ending;
    }
}

std::vector<ScheduleRow> BuildInstalmentSchedule(const LoanTerms& terms)
{
    const Cadence cadence = CadenceOf(terms);
    std::vector<ScheduleRow> rows;
    QString date = terms.Start;
    double balance = terms.Loan;
    double instalment = terms.Fixed;
    do {
        date = AddBsMonths(date, cadence.StepMonths);
        const double interest = Whole(balance * cadence.PeriodicRate);
        // Example: lending 10000 with a Fixed instalment of 3000 at 0.01 gives principals of 2900,
        // 2929 and 2958, with balances of 7100, 4171 and 1213. The fourth row takes 1213 + 12 =
        // 1225 and ends at 0.
        double principal = instalment - interest;
        // The test comes before AddRow, so an instalment that does not exceed the interest adds no
        // row for that period.
        if (principal <= 0) // the instalment no longer covers the interest
            break;
        if (balance < instalment) { // the last instalment: the rest with its interest
            instalment = RoundHalfEven(balance, 2) + RoundHalfEven(interest, 2);
            principal = Whole(balance);
        }
        // On the last row, principal equals Whole(balance), so the ending is 0 and the loop stops.
        const double ending = Whole(balance) - principal;
        AddRow(rows, date, balance, instalment, principal, interest, ending);
        balance = Whole(ending);
    } while (balance > 0);
    return rows;
}
