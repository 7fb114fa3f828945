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
    Money Repaid;         // every credit on the loan
    Money InterestDue;    // on the as-of date, at the loan's rate
    Money OverduePrincipal;
};

// The interest due and the overdue principal are computed whatever the rows; the rows are then
// walked in order. A loan with nothing disbursed takes the first row's opening balance as its
// amount disbursed. A row due on the as-of date counts as due.
ScheduleAgeing AgeSchedule(const Session& session, int code, const std::vector<ScheduleRow>& rows,
                           const QString& asOf);
