// The ageing details of a loan's schedule (the set-up window's "Ageing Details"): each
// instalment cleared, partly covered, due and not covered, or still to be paid, by how far the
// loan's repayments reach on an as-of date; the overdue figure and the date payments stopped;
// and the interest due and overdue principal on that date.
#pragma once

#include "loans/RepaymentSchedule.h"
#include "money/Money.h"

#include <QString>

#include <optional>
#include <vector>

struct Session;

enum class InstalmentAgeing { Cleared, PartlyCovered, AgeingDue, Future };

struct ScheduleAgeing {
    std::vector<InstalmentAgeing> States; // one per schedule row
    // The overdue box: the outstanding less the closing balance of the last due row that set
    // it (0 or negative when the loan is paid ahead); none when no due row set it.
    std::optional<Money> Overdue;
    QString Discontinued; // the date of the latest due instalment not covered; "" when none
    Money Repaid;      // every credit on the loan (of a loan rescheduled, from its set-up's start)
    Money InterestDue; // on the as-of date, at the loan's rate
    Money OverduePrincipal;
};

// The interest due and the overdue principal are computed whatever the rows; the rows are then
// walked in order, against what the loan's own schedule lends and counts as repaid (of a loan
// rescheduled while it runs, the balance owed at the set-up's start and what was paid from it).
// A loan with nothing disbursed takes the first row's opening balance as its amount disbursed. A
// row due on the as-of date counts as due. A loan whose stored set-up is an earlier loan's of the
// account is refused (LoanRefused, kEarlierLoansTermsMessage).
inline const QString kEarlierLoansTermsMessage =
    QStringLiteral("The terms stored for this account are those of its earlier loan: the loan "
                   "lent on %1 has none of its own. Save its terms first.");
ScheduleAgeing AgeSchedule(const Session& session, int code, const std::vector<ScheduleRow>& rows,
                           const QString& asOf);
