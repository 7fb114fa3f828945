// The overdue loan list ("Aloan"): as of a date, the member loans whose scheduled principal is
// overdue and whose last activity lies at least a number of days back, with the balance, the
// overdue principal, the interest due and the total due, by member group; in the periodic mode
// the overdue principal also goes into five age columns. The interest is that of the days owed
// (LoanFigures::InterestOwed) in both modes; a loan's age counts the days since its last
// payment (a top-up is none).
#pragma once

#include "layout/ReportTable.h"
#include "money/TypedFigure.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <vector>

inline const QString kAllLoansType = QStringLiteral("<All>");
inline const QString kPeriodicType = QStringLiteral("Periodic");
inline const QString kLoanProblemMessage = QStringLiteral("Problem found in Loan A/C=");
// The ageing limit's box: a whole number of days (an empty box lists every loan with overdue
// principal); a text that is no whole number is refused on leaving and by Show.
inline const FigureBox kAgeingDaysBox{"number of ageing days", "TxtDays", FigureKind::WholeNumber};

std::vector<ReportColumn> OverdueLoanColumns(bool periodic);

// The age column (9 to 13, counted from 0) of an age in days: up to 92, 183, 274, 365, above.
int OverdueAgeColumn(int days);

struct OverdueLoansRequest {
    QString Date;
    bool Periodic = false;
    int AgeingDays = 0;    // the least number of inclusion days: unpaid days, or the days since
                           // the last payment when periodic
    bool ByMember = false; // by member number (Nulls first), then code; else by code
    int DaysInYear = 365;
    QString WorkingDate = {}; // a loan's start when it has no disbursement or opening line
};

// Builds the list from the loan accounts' member data and groups (one query) and their figures
// from the lines up to the date (ReadLoanFigures, its last payment included): the loans
// with a balance on the date, overdue principal and enough inclusion days, a separator row
// where the member group changes, the rule, total and rule rows. LineCount is the number of loans
// listed. A failure on an account throws LoanRefused with "Problem found in Loan A/C=" and its
// name; the rows added before stay.
void BuildOverdueLoans(const QSqlDatabase& db, const OverdueLoansRequest& request, Report& report,
                       const ReportProgress& progress = {});

// The mobile numbers of the chosen rows' contact cells: those of exactly ten characters that
// begin with "98", joined by ",", and their count.
struct MobileNumbers {
    QString Text;
    int Count = 0;
};
MobileNumbers CollectMobileNumbers(const ReportRows& rows, int contactColumn,
                                   const std::function<bool(int row)>& chosen);
// "<n> Mobile Number(s) copied."
QString MobileNumbersCopiedText(int count);
