// The penalty settings.
#include "loans/PenaltySettings.h"

#include "app/PanelLoaders.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/Transaction.h"
#include "layout/FormatMask.h"

PenaltyBoxTexts LoadPenaltyBoxes(const QSqlDatabase& db)
{
    const auto rows = RowsSql(db, "SELECT P1, p2, p3, p4 FROM OtherSetting");
    PenaltyBoxTexts boxes;
    for (int i = 0; i < 4; ++i)
        boxes[i] = TwoDecimals(rows.empty() ? 0.0 : rows.front().at(i).toDouble());
    return boxes;
}

QString LeftPenaltyBox(int box, const QString& text)
{
    return box < 3 ? ApplyFormatMask(text, "0.00") : TwoDecimals(NumberOrZero(text));
}

void SavePenaltySettings(Session& session, const PenaltyBoxTexts& boxes)
{
    const QSqlDatabase db = session.MainConnection();
    {
        Transaction transaction(db);
        RunSql(db, "DELETE FROM OtherSetting");
        RunSql(db, "INSERT INTO OtherSetting (Monthly, P1, p2, p3, p4) VALUES (1, ?, ?, ?, ?)",
               {NumberOrZero(boxes[0]), NumberOrZero(boxes[1]), NumberOrZero(boxes[2]),
                NumberOrZero(boxes[3])});
        transaction.Commit();
    }
    LoadPenaltyRates(session);
}
