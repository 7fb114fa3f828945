// The terms of a member loan as its set-up window keeps them: loading them (or, for a loan not
// yet set up, its opening debit), the proposal of the scheduled payment, the schedule listed
// with its totals, and saving the terms with their schedule and expiry in one transaction; and
// the rebuild of every stored schedule, loan by loan.
#pragma once

#include "core/InputCheck.h"
#include "loans/RepaymentSchedule.h"
#include "money/Money.h"
#include "money/TypedFigure.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct Session;

// What the set-up window's boxes hold, as values.
struct LoanSetupTerms {
    int Code = 0;        // LblCode: the loan account
    QString Name;        // TxtName
    QString LoanType;    // cmbLT: "Monthly", "Yearly", or "" when none is chosen
    QString FixedBy;     // cmbFixed: "Kista", "Principal", or ""
    Money Loan;          // txtLoan
    double Rate = 0;     // txtRate: percent a year
    double Period = 0;   // txtYear: months of a monthly loan, years of a yearly one
    double Nop = 0;      // txtNOPPY: payments a year
    QString Start;       // txtDate
    Money Payment;       // txtKista: the instalment, or its principal part
    int Count = 0;       // txtNKista: the number of payments
    Money TotalInterest; // txtTotalInterest
};

// The terms that LoadLData shows for an account: the stored ones (Stored), or else the terms
// reset (a monthly loan, one payment a year in the box as leaving the type box sets it), with
// the amount and date of the account's opening-balance line with a debit above 0 (a line
// without a date: 0.00 and the working date); without such a line (or with one of no amount)
// the amount and date shown stay.
struct LoadedLoanSetup {
    LoanSetupTerms Terms;
    bool Stored = false;
};
LoadedLoanSetup LoadLData(const Session& session, int code, const LoanSetupTerms& shown);

// The boxes of typed figures, none of which takes a sign: the loan amount and the instalment to
// the paisa, the rate any number, the period and the payments a year any number up to their int
// columns (Period, NOP), which keep them rounded to whole numbers. A text that is no figure, or
// a figure past its column, is refused on leaving its box, and by every button that reads the
// terms.
inline const FigureBox kLoanAmountBox{"loan amount", "txtLoan", FigureKind::Amount};
inline const FigureBox kLoanRateBox{"interest rate", "txtRate"};
inline const FigureBox kLoanPeriodBox{"loan period", "txtYear", FigureKind::Number, false,
                                      kIntColumnMost};
inline const FigureBox kPaymentsPerYearBox{"number of payments a year", "txtNOPPY",
                                           FigureKind::Number, false, kIntColumnMost};
inline const FigureBox kInstalmentBox{"Kista amount", "txtKista", FigureKind::Amount};

// The field rules of the boxes as the user leaves them, on the figure the box holds.
inline constexpr double kHighestLoanRate = 36;
inline const QString kInvalidRateMessage = QStringLiteral("Oh ! Invalid interest rate.");
// The rate as its box keeps it: a rate typed to two decimals, as leaving the box shows it and as
// Process, Show and Save read it whether the box was left or not; the stored rate the box holds
// as it was loaded as it is stored; none for a text the box refuses.
std::optional<double> RateIn(const HeldFigure& held);
// The rate box left with a rate (RateIn): the rate with two decimals; a rate below 0 or above
// kHighestLoanRate is refused (kInvalidRateMessage), and the box keeps none of it ("0.00",
// which Process and Save refuse in turn).
struct LeftRateBox {
    QString Text;
    bool Refused = false;
};
LeftRateBox LeftRate(double rate);
// What leaving the type box on "Monthly" puts in the payments-a-year box, which it disables.
inline constexpr double kMonthlyPaymentsPerYear = 1;
// The payments a year that the list offers; any other number becomes 12.
inline const QStringList kPaymentsPerYear = {"1", "2", "3", "4", "6", "12"};
QString LeftPaymentsPerYear(double perYear);
// The period written as its value (2 for a typed "02", 0 for an empty box).
QString LeftPeriod(double period);
// "Loan Period in " and "NOP Per " followed by the type without its last two letters.
QString PeriodCaption(const QString& loanType);
QString PaymentsCaption(const QString& loanType);

// Process: its checks in order, then the payment proposed (whole rupees, halves to even) and
// the number of payments; a loan with no type chosen is taken as "Monthly". Process and Save
// both refuse terms that give no schedule: a rate of 0 or less or above kHighestLoanRate, a
// period or a number of payments a year of 0 or less; and a period whose number of payments
// (kept in the int column TNOP) is past kIntColumnMost (kTooManyPaymentsMessage).
inline const QString kTooManyPaymentsMessage =
    QStringLiteral("The loan period and the number of payments a year give more than %1 "
                   "payments.")
        .arg(kIntColumnMost);
InputCheck CheckProcess(const LoanSetupTerms& terms);
struct PaymentProposal {
    QString LoanType;
    Money Payment;
    int Count = 0;
};
PaymentProposal ProposePayment(const LoanSetupTerms& terms);

// The schedule type passed by Show and the print (the type's place in the list plus one: 0
// when none is chosen, which the generators refuse).
int ListedScheduleType(const QString& loanType);
// Show's checks: the start date, the payment, and what the payment fixes.
InputCheck CheckShow(const LoanSetupTerms& terms);
// The schedule of the terms: "Kista" the equal-instalment generator, anything else the
// equal-principal one. Throws LoanRefused as the generators do.
std::vector<ScheduleRow> SetupSchedule(const LoanSetupTerms& terms, int scheduleType);

// The listing's columns (heading, width in twips; all but the first two right-aligned) and
// its rows: one per instalment, then a rule, the totals of instalment, principal and interest
// in whole rupees, and the rule again.
struct ListingColumn {
    QString Heading;
    int Twips = 0;
};
extern const std::vector<ListingColumn> kScheduleListingColumns;
std::vector<QStringList> ScheduleListingRows(const std::vector<ScheduleRow>& rows);
// The rows of the listing that are instalments (the rule and total rows follow them).
inline bool IsInstalmentRow(const QStringList& row)
{
    return !row.isEmpty() && row.front().toLongLong() != 0;
}
Money TotalInterest(const std::vector<ScheduleRow>& rows);

// Save's checks in order (the date is checked by the date box after them): its own messages
// for a value of 0, Process's for the other terms that give no schedule.
InputCheck CheckSetupSave(const LoanSetupTerms& terms);
// The start of a running loan's terms is on or after the last day of the account's earlier
// loan (a set-up dated before it would be that loan's, and would give the running loan no
// schedule). A start after the running loan's own start reschedules it.
InputCheck CheckSetupStart(const QSqlDatabase& db, const LoanSetupTerms& terms);
inline const QString kStartBeforeEarlierLoanMessage =
    QStringLiteral("The loan's start %1 is before %2, the last day of the account's earlier "
                   "loan: the terms of the loan lent on %3 start on or after it.");
// Writes the terms (updating the account's row, or adding one), its schedule in place of the
// stored one and the due date of its last instalment as LDate, in one transaction: a failure
// leaves the old terms and schedule. Terms that Save's checks refuse, terms whose schedule
// has no instalment, and terms that CheckSetupStart refuses are refused (LoanRefused) before
// anything is written. Throws LoanRefused or DbError.
void SaveLoanSetup(const QSqlDatabase& db, const LoanSetupTerms& terms);
inline const QString kNoInstalmentMessage =
    QStringLiteral("These terms give no instalment: the Kista amount must be more than the "
                   "interest of one period.");
// The schedule that saving the terms stores, refused as SaveLoanSetup refuses terms by
// themselves (LoanRefused); and the terms and that schedule written inside the caller's
// transaction (a disbursement saves the terms it lends by with its voucher).
std::vector<ScheduleRow> ScheduleToSave(const LoanSetupTerms& terms);
void WriteLoanSetup(const QSqlDatabase& db, const LoanSetupTerms& terms,
                    const std::vector<ScheduleRow>& rows);
// The terms are stored alike: the values a save writes of them (not the count and total the
// listing works out).
bool SameStoredTerms(const LoanSetupTerms& a, const LoanSetupTerms& b);

// Rebuilds the stored schedule of every set-up row, by account, each loan in a transaction of
// its own. The first loan that fails stops the rebuild and is given with the failure's
// description; the loans before it keep their new schedules.
struct RebuildFailure {
    int Code = 0;
    QString Description;
};
std::optional<RebuildFailure> RebuildAllSchedules(const QSqlDatabase& db);
inline const QString kRebuildFailedMessage =
    QStringLiteral("The schedule of loan account %1 could not be rebuilt: %2");
