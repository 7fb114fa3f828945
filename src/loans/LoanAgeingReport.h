// The loan ageing report ("LoanAgeingForm"): the member loans as on a date, in one of three
// modes (running loans, loans past their expiry, all loans), with what was paid out, the
// balance, the principal the schedule has made due and is still unpaid (the receivable), the
// interest run up since the last interest payment, and overdue amounts in ageing columns of
// three months each up to a year and one above.
#pragma once

#include "layout/ReportTable.h"
#include "money/Money.h"

#include <QSqlDatabase>
#include <QString>

#include <vector>

enum class AgeingMode { Running, Expired, All };

// The fifteen columns; the running captions or those of the two other modes.
std::vector<ReportColumn> LoanAgeingColumns(AgeingMode mode);

// The bucket column (9 to 13, counted from 0) of a number of days: up to 90, 180, 270, 360,
// and above.
int AgeingBucket(int days);

// The name a loan account is shown by: when its name begins with a number above 0, without as
// many leading characters as the member number's text has (a Null member number counts as 0,
// one character), then without leading blanks; otherwise the name as stored.
QString ShownLoanName(const QString& name, const QVariant& memberId);

// The working values of an account the report read: its debits, credits and interest start.
struct AgeingWorkingValues {
    Money Disbursed;
    Money Repaid;
    QString PaidUpto;
};

struct LoanAgeingRequest {
    QString AsOf;
    AgeingMode Mode = AgeingMode::Running;
    int Code = 0;        // one account, or 0 for every loan account
    QString WorkingDate; // stands for a missing pay-out date
    int DaysInYear = 365;
    // Where the builder leaves the loan working values of the last account read, when the
    // caller keeps them.
    AgeingWorkingValues* Working = nullptr;
};

// Builds the report: one query reads every loan account with a set-up row (its member data and
// expiry), its figures come from every line (ReadLoanFigures: rate, the current loan's sums,
// last line, last payment up to the date, scheduled principal up to the date, interest owed
// and start); the accounts with a balance over all their lines give the lines of the mode,
// then come the rule, total and rule rows; a loan whose set-up is an earlier loan's of the
// account is left out, as one without a set-up row. Every amount is rounded to whole rupees (halves
// to even) and the totals add what the lines show. LineCount is the number of accounts listed.
void BuildLoanAgeingReport(const QSqlDatabase& db, const LoanAgeingRequest& request, Report& report,
                           const ReportProgress& progress = {});

// "<n> Record(s)."
QString RecordsText(int count);
