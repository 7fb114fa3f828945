// What the main panel loads into the session after the fiscal-year test.
#include "app/PanelLoaders.h"

#include "db/Session.h"
#include "db/Sql.h"

// Only the first Branch row counts. With no rows the function returns nullopt and CurrentBranchId
// keeps its value. A Null name sets the id to 0 and returns kNoBranchText.
std::optional<QString> LoadBranch(Session& session)
{
    const auto rows = RowsSql(session.MainConnection(), "SELECT SN, Name FROM Branch");
    if (rows.empty())
        return std::nullopt;
    const SqlRow& row = rows.front();
    if (row.at(1).isNull()) {
        session.CurrentBranchId = 0;
        return kNoBranchText;
    }
    session.CurrentBranchId = row.at(0).toInt();
    return row.at(1).toString();
}

void LoadPenaltyRates(Session& session)
{
    // The rates are zeroed first, so no row, or a Null P1, leaves all four at 0. Only P1 is tested
    // for Null; a Null in the others converts to 0.
    session.PenaltyRate1 = session.PenaltyRate2 = session.PenaltyRate3 = session.PenaltyRate4 = 0;
    const auto rows = RowsSql(session.MainConnection(), "SELECT P1, p2, p3, p4 FROM OtherSetting");
    if (rows.empty() || rows.front().at(0).isNull())
        return;
    const SqlRow& r = rows.front();
    session.PenaltyRate1 = r.at(0).toDouble();
    session.PenaltyRate2 = r.at(1).toDouble();
    session.PenaltyRate3 = r.at(2).toDouble();
    session.PenaltyRate4 = r.at(3).toDouble();
}

void LoadValuationMethod(Session& session)
{
    const auto rows = RowsSql(session.MainConnection(), "SELECT Method FROM Valuation");
    if (rows.empty()) {
        session.ValuationMethod = "CV";
        return;
    }
    session.ValuationMethod =
        rows.front().at(0).toString().replace("Current Value", "CMV").replace("Cost Value", "CV");
}
