// The office's stock valuation method.
#include "inventory/ValuationSetting.h"

#include "db/Session.h"
#include "db/Sql.h"
#include "db/Transaction.h"

// The two replacements run in order and change every occurrence: "CMV" becomes "Current Value"
// first, then "CV" becomes "Cost Value"; any other stored text comes back as it stands.
QString ValuationCaption(const QString& method)
{
    return QString(method).replace("CMV", kCurrentValueCaption).replace("CV", kCostValueCaption);
}

QString ValuedAtCaption(const QString& method)
{
    return method == kCurrentValueMethod ? kCurrentValueCaption : kCostValueCaption;
}

QString ValuationMethodOf(const QString& caption)
{
    return QString(caption).replace(kCurrentValueCaption, "CMV").replace(kCostValueCaption, "CV");
}

QString LoadValuationCaption(const QSqlDatabase& db, const QString& sessionMethod)
{
    // Only the first row read is used; with no row the caption follows the session's method, so an
    // empty table shows "Cost Value" unless the session holds "CMV".
    const auto rows = RowsSql(db, "SELECT Method FROM Valuation");
    return rows.empty() ? ValuedAtCaption(sessionMethod)
                        : ValuationCaption(rows.front().at(0).toString());
}

InputCheck CheckValuationSave(const QString& caption)
{
    if (caption.isEmpty())
        return InputCheck::Fail(kSelectValuationMessage, "TxtMethod", PromptIcon::Critical);
    return InputCheck::Pass();
}

void SaveValuationMethod(Session& session, const QString& caption)
{
    const QString method = ValuationMethodOf(caption);
    const QSqlDatabase db = session.MainConnection();
    Transaction transaction(db);
    // Every old row is deleted before row SN 1 is written, so the table keeps a single row.
    RunSql(db, "DELETE FROM Valuation");
    RunSql(db, "INSERT INTO Valuation (SN, Method) VALUES (1, ?)", {method});
    transaction.Commit();
    // The session takes the new method only once Commit has returned, so a DbError leaves the
    // session's method unchanged.
    session.ValuationMethod = method;
}
