// The interest details of a loan.
#include "loans/InterestDetails.h"

#include "db/Session.h"
#include "layout/FormatMask.h"
#include "layout/ReportTexts.h"
#include "loans/InterestDue.h"
#include "loans/LoanLookups.h"
#include "loans/LoanState.h"

#include <cmath>

// Gives none when the interest-due computation yields no rows; the state is local, so whatever
// GetInterestDueFigures leaves in it is discarded.
std::optional<InterestDetailsLines> DispInt(const Session& session, int code, const QString& date)
{
    LoanState state;
    const double rate = GetLoanRate(session.MainConnection(), code);
    const InterestDueFigures due = GetInterestDueFigures(session, code, date, rate, state);
    if (due.Rows.empty())
        return std::nullopt;
    InterestDetailsLines details;
    // CurrentBalance is stored as the negated owed amount, so Abs shows the owed principal as a
    // positive figure.
    for (const InterestDueRow& r : due.Rows)
        details.Lines.push_back({PrintedDate(r.Date), r.CurrentBalance.Abs().ToText("0.00"),
                                 FormatNumber(r.Days, "0.00"), FormatNumber(r.Interest, "0.00")});
    // The total comes from the computed figures, not from adding up the rounded texts of the
    // lines.
    details.Total = "Total Interest : " + FormatNumber(due.Total, "0.00");
    return details;
}
