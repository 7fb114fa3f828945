// The penalty settings.
#include "loans/PenaltySettings.h"

#include "app/PanelLoaders.h"
#include "core/InputCheck.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/Transaction.h"
#include "loans/LoanRefused.h"

// Reads, tidies, checks and saves the four penalty rates held in the one row of OtherSetting.
// StoredPenaltyRates reads P1 to p4 from that row. LeftPenaltyBox rewrites a box's text to two
// decimals when the user leaves it. CheckPenaltyBoxes guards the save. SavePenaltySettings runs
// the check before opening the transaction, replaces the row inside it, and reloads the session's
// rates only after the commit, so a refused or failed save changes neither the row nor the
// session.
std::array<double, 4> StoredPenaltyRates(const QSqlDatabase& db)
{
    const auto rows = RowsSql(db, "SELECT P1, p2, p3, p4 FROM OtherSetting");
    std::array<double, 4> rates{};
    for (int i = 0; i < 4; ++i)
        rates[size_t(i)] = rows.empty() ? 0.0 : rows.front().at(i).toDouble();
    return rates;
}

QString LeftPenaltyBox(int box, const QString& text)
{
    // To two decimals, as the save writes it whether the box was left or not.
    const std::optional<Decimal> rate = FigureIn(text, kPenaltyRateBoxes[size_t(box)], 2);
    // Box indexes 0 to 2 keep an empty text empty; index 3 turns an empty text into 0.00 like any
    // other rate.
    if (!rate || (box < 3 && text.trimmed().isEmpty()))
        return text;
    return rate->ToFixed(2);
}

InputCheck CheckPenaltyBoxes(const PenaltyBoxTexts& boxes)
{
    const auto check = [&](size_t box) { return CheckFigure(boxes[box], kPenaltyRateBoxes[box]); };
    return FirstFailed({check(0), check(1), check(2), check(3)});
}

void SavePenaltySettings(Session& session, const PenaltyBoxTexts& boxes)
{
    if (const InputCheck check = CheckPenaltyBoxes(boxes); !check.Passed())
        throw LoanRefused(check.Message);
    // Dereferencing the optional is sound only because the check above passed for every box.
    const auto rate = [&](size_t box) { return *NumberIn(boxes[box], kPenaltyRateBoxes[box], 2); };
    const QSqlDatabase db = session.MainConnection();
    {
        Transaction transaction(db);
        // Deleting before inserting leaves exactly one row, however many rows the table held.
        RunSql(db, "DELETE FROM OtherSetting");
        RunSql(db, "INSERT INTO OtherSetting (Monthly, P1, p2, p3, p4) VALUES (1, ?, ?, ?, ?)",
               {rate(0), rate(1), rate(2), rate(3)});
        transaction.Commit();
    }
    LoadPenaltyRates(session);
}
