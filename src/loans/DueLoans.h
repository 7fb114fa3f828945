// The loan dues ("PaymentSchedule"): as of a date, the member loans with a balance whose
// scheduled principal exceeds what was paid (or only those with an instalment due that day),
// and for one of them its overdue instalments with the interest and penalty due and the
// reminder text for the member.
#pragma once

#include "layout/ReportPrint.h"
#include "layout/ReportTable.h"
#include "money/Money.h"

#include <QSqlDatabase>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// One loan of the list, as its columns show it.
struct DueLoan {
    int Code = 0;
    QString Name;
    QString LoanDate;         // the current loan's start up to the date (LoanFigures::Start):
                              // interest owed with none paid runs from the day after it
    Money Taken;              // its debits up to the date
    Money Paid;               // its credits up to the date, a credit carried into it included
    QString PaidUpto;         // its paid-up-to date up to the date, or the loan date when none (or
                              // NoDate)
    QString LastPayment;      // its latest line up to the date that repays; the loan date when none
    Money Balance;            // Taken - Paid
    Money OnSchedule;         // what its schedule counts as repaid: Paid, or of a loan
                              // rescheduled its credits from the set-up's start
    Money Payable;            // its scheduled principal up to the date - OnSchedule
    double OwedRupeeDays = 0; // the principal owed on the days of interest up to the date
                              // (LoanFigures::OwedRupeeDays)
    QString Expiry;           // the last instalment's date, NoDate when none
    QString Mobile;           // "0" when none
};

// What the list is asked for: the date, whether only the loans with an instalment dated on it,
// and the working date (a loan's start when it has no disbursement or opening debit).
struct DueLoansRequest {
    QString Date = {};
    bool SelectedDateOnly = false;
    QString WorkingDate = {};
};

// The loans due on the date, in member-number order (Nulls first), then by code: their member
// data in one query, their figures from the lines up to the date (ReadLoanFigures).
std::vector<DueLoan> ReadDueLoans(const QSqlDatabase& db, const DueLoansRequest& request);
// One loan as the list of that date shows it (whatever its instalments' dates); none when it
// owes nothing due then.
std::optional<DueLoan> ReadDueLoan(const QSqlDatabase& db, int code,
                                   const DueLoansRequest& request);

// The fourteen columns of the list (five hidden, filled and exported all the same) and the
// rows of the loans, numbered from 1, each naming its loan account.
std::vector<ReportColumn> DueLoanColumns();
void BuildDueLoans(const QSqlDatabase& db, const DueLoansRequest& request, Report& report,
                   const ReportProgress& progress = {});

// An overdue instalment: its due date and what is unpaid of it (the first one reduced by what
// was paid beyond the instalments before it).
struct OverdueInstalment {
    QString Date;
    Money Amount;
};
// The instalments of the loan due from its start (the current loan's) up to the date whose
// running sum exceeds what was paid.
std::vector<OverdueInstalment> ReadOverdueInstalments(const QSqlDatabase& db, int code, Money paid,
                                                      const QString& start, const QString& date);

// The interest due: the principal owed on the days of interest up to the list's date at the rate
// over the days of the year (InterestOn), rounded to whole rupees (halves to even); 0 at a rate
// of 0 or less.
Money DueInterest(const DueLoan& loan, double rate, int daysInYear);

// The penalty due, unrounded: for each overdue instalment, oldest first with k from their
// number down to 1, amount x rate(k) / 100 x days / days of the year, where rate(k) is the
// fourth rate for k of 4 or more, else the k-th, and days run from the due date (or the loan's
// last payment, when that is on or after it) up to the date; a start on or after the date counts
// no day.
double DuePenalty(const std::vector<OverdueInstalment>& instalments, const QString& lastPayment,
                  const QString& date, const std::array<double, 4>& rates, int daysInYear);

// What the dues of one loan are asked for: the loan as the list read it, the date, the four
// penalty rates and the days of the year.
struct LoanDuesRequest {
    DueLoan Loan = {};
    QString Date = {};
    std::array<double, 4> PenaltyRates = {};
    int DaysInYear = 365;
};

// After the loan's last instalment (its Expiry, on or after its loan date) all it still owes is
// overdue: the overdue instalments are made to sum to its balance, what the instalments leave
// unpaid standing as due on the last instalment's date.
void OweAllAfterLastInstalment(std::vector<OverdueInstalment>& overdue, const DueLoan& loan,
                               const QString& date);

// The dues of one loan as figures: its overdue instalments, the loan's rate, and what is due.
struct LoanDueFigures {
    std::vector<OverdueInstalment> Instalments;
    double Rate = 0;
    Money Overdue;
    Money Interest;
    Money Penalty;
};
LoanDueFigures ReadLoanDues(const QSqlDatabase& db, const LoanDuesRequest& request);

// The dues as rows: the overdue instalments, the totals and the loan's dates; the reminder for
// the member is the report's Note.
std::vector<ReportColumn> DuesColumns();
void BuildLoanDues(const QSqlDatabase& db, const LoanDuesRequest& request, Report& report,
                   const ReportProgress& progress = {});

// The one record of "Print Details": the labels of the loan, their values, and the texts and
// amounts of the dues rows above the other details.
ReportRow LoanDueDetails(const DueLoan& loan, const ReportRows& dues);
ReportPrintRecipe LoanDuePrintRecipe(const QString& date);

inline const QString kLoanNotSelected = QStringLiteral("Loan Record not selected.");
inline const QString kNothingDueMessage = QStringLiteral("%1 has nothing due on %2.");
