// The office's stock valuation method (table Valuation, one row) as its setting window shows
// and saves it: "Current Value" is stored as "CMV", "Cost Value" as "CV".
#pragma once

#include "core/InputCheck.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

struct Session;

inline const QString kCurrentValueCaption = QStringLiteral("Current Value");
inline const QString kCostValueCaption = QStringLiteral("Cost Value");
inline const QStringList kValuationCaptions = {kCurrentValueCaption, kCostValueCaption};
inline const QString kSelectValuationMessage =
    QStringLiteral("Select Valuation Method from the list.");

// The caption of a stored method ("CMV" -> "Current Value", then "CV" -> "Cost Value").
QString ValuationCaption(const QString& method);

// The method of a caption ("Current Value" -> "CMV", then "Cost Value" -> "CV").
QString ValuationMethodOf(const QString& caption);

// The caption of the stored method; "Current Value" when the table has no row.
QString LoadValuationCaption(const QSqlDatabase& db);

// A method must be chosen (the box "TxtMethod").
InputCheck CheckValuationSave(const QString& caption);

// Stores the chosen method as the table's one row (the old row deleted and the new one written
// in one transaction, so the table is never left empty) and makes it the session's method,
// which every later valuation reads. Throws DbError, changing nothing.
void SaveValuationMethod(Session& session, const QString& caption);
