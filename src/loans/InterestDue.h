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
// (NoDate when none; never ""): of the loan's disbursement, receipt and opening debits, the
// newest when its own lines date its interest, the oldest when no line does; the paid-up-to
// date itself when it stands on an interest line only or is NoDate; for a loan without such
// lines, its latest line's date when a paid-up-to date was found. Changes no other value of
// the state.
QString FindLastPaidUpto(const QSqlDatabase& db, int code, LoanState& state);

// The interest-due row up to the date T at the annual rate (callers pass GetLoanRate).
struct InterestDueRow {
    QString Date;          // the first day of interest
    Money CurrentBalance;  // credit minus debit over all the loan's lines, whatever their dates
    double AgeingDays = 0; // the same balance again, in rupees; nobody reads it
    int Days = 0;          // the interest days
    double Interest = 0;   // |balance x rate / 100 x days / DaysInYear|, not rounded
};

// One row, or none when the loan has no start at all. Reads the loan's figures over every line
// (ReadLoanFigure) and sets state.LoanPaidUpto to their paid-up-to date (NoDate when none), the
// date FindLastPaidUpto finds; the days are those the figures owe (CountInterestDays) from that
// date, or from the loan's start when none is stored: the row's first day is the day after it. A T
// not later than it gives 0 days and 0 interest and leaves state.LoanInterestDays as it was;
// otherwise state.LoanInterestDays takes the days. Refused (LoanRefused) when the session's
// DaysInYear is not above 0, before anything is read or changed.
std::vector<InterestDueRow> GetInterestDueRows(const Session& session, int code,
                                               const QString& upTo, double rate, LoanState& state);

// |balance x rate / 100 x days / daysInYear|, in double in that order, not rounded: the interest
// of the days owed on a loan's balance. Refused (LoanRefused) when daysInYear is not above 0.
double InterestOn(Money balance, double rate, int days, int daysInYear);

// The interest of GetInterestDueRows (0 without a row), not rounded.
double GetInterestDue(const Session& session, int code, const QString& upTo, double rate,
                      LoanState& state);

inline const QString kNoDayBasisMessage =
    QStringLiteral("Loan interest cannot be computed: the number of days in a year is not set.");
