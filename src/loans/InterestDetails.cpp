// The interest details of a loan.
#include "loans/InterestDetails.h"

#include "db/Session.h"
#include "layout/FormatMask.h"
#include "layout/ReportTexts.h"
#include "loans/InterestDue.h"
#include "loans/LoanLookups.h"
#include "loans/LoanState.h"

#include <cmath>

std::optional<InterestDetailsLine> DispInt(const Session& session, int code, const QString& date)
{
    LoanState state;
    const double rate = GetLoanRate(session.MainConnection(), code);
    const std::vector<InterestDueRow> rows = GetInterestDueRows(session, code, date, rate, state);
    if (rows.empty())
        return std::nullopt;
    const InterestDueRow& r = rows.back();
    const QString interest = FormatNumber(r.Interest, "0.00");
    return InterestDetailsLine{{PrintedDate(r.Date), r.CurrentBalance.Abs().ToText("0.00"),
                                FormatNumber(r.Days, "0.00"), interest},
                               "Total Interest : " + interest};
}
