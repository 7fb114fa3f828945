// Interest due on a member loan: simple interest on the loan's present balance at the annual
// rate over the session's DaysInYear, for the days after the interest paid-up-to date up to
// and including a chosen date. Loan receipts record that date on their lines (Master.PaidUpto);
// a Null there is no date at all, unlike NoDate, and the rules below tell them apart.
#pragma once

#include "money/Money.h"

#include <QSqlDatabase>
#include <QString>

#include <vector>

struct LoanState;
struct Session;

// The account whose receipt lines may carry the paid-up-to date of a loan's interest.
inline const QString kLoanInterestAccountName = QStringLiteral("Interest from Loan A/C");

// Finds the loan's interest paid-up-to date into state.LoanPaidUpto: its figures' over every
// line (ReadLoanFigure), NoDate when none. Gives the date of the loan line the search settles on
// (NoDate when none; never ""): of the current loan's disbursement, receipt and opening debits
// that date it, the newest when its own lines date its interest, the oldest when no line does;
// the paid-up-to date itself when it stands on an interest line only or is NoDate; for a loan
// without such lines, its latest line's date when a paid-up-to date was found. Changes no other
// value of the state.
QString FindLastPaidUpto(const QSqlDatabase& db, int code, LoanState& state);

// A row of the interest due up to the date T at the annual rate (callers pass GetLoanRate): a
// stretch of days on which the principal owed stays the same (LoanFigures::InterestSpans).
struct InterestDueRow {
    QString Date;          // the first day of interest
    Money CurrentBalance;  // credit minus debit on those days (negative while the loan is owed);
                           // on the one row of no days, over all the loan's lines
    double AgeingDays = 0; // the same balance again, in rupees; nobody reads it
    int Days = 0;          // the interest days
    double Interest = 0;   // the balance owed x rate / 100 x days / DaysInYear, not rounded; 0
                           // on days owing 0 or less
};

// The rows, or none when the loan has no start at all. Reads the loan's figures over every line
// (ReadLoanFigure) and sets state.LoanPaidUpto to their paid-up-to date (NoDate when none), the
// date FindLastPaidUpto finds; the days are those the figures owe (CountInterestDays) from that
// date, or from the loan's start when none is stored: its first row's first day is the day
// after it (a pay-out the interest paid ahead did not cover comes first, from the day after its
// own date). A T not later than it gives one row of 0 days and 0 interest (besides those
// pay-outs) and leaves state.LoanInterestDays as it was; otherwise state.LoanInterestDays takes
// the days. Refused (LoanRefused) when the session's DaysInYear is not above 0, before anything
// is read or changed.
std::vector<InterestDueRow> GetInterestDueRows(const Session& session, int code,
                                               const QString& upTo, double rate, LoanState& state);

// rupeeDays x rate / 100 / daysInYear, in double in that order, not rounded: the interest of
// the principal owed summed over the days (in rupee-days). Refused (LoanRefused) when daysInYear
// is not above 0.
double InterestOn(double rupeeDays, double rate, int daysInYear);

// The interest of GetInterestDueRows (0 without a row), not rounded: computed once over their
// days, as every loan view computes it (LoanFigures::InterestOwed).
double GetInterestDue(const Session& session, int code, const QString& upTo, double rate,
                      LoanState& state);

// The rows of GetInterestDueRows and the interest of GetInterestDue, from one reading of the
// loan, so that a view showing both shows the rows of the total it shows.
struct InterestDueFigures {
    std::vector<InterestDueRow> Rows;
    double Total = 0;
};
InterestDueFigures GetInterestDueFigures(const Session& session, int code, const QString& upTo,
                                         double rate, LoanState& state);

inline const QString kNoDayBasisMessage =
    QStringLiteral("Loan interest cannot be computed: the number of days in a year is not set.");
