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

// The method that values stock at the latest purchase rate ("Current Value"); the valuations
// value it at cost, first in, first out, under every other method ("Cost Value").
inline const QString kCurrentValueMethod = QStringLiteral("CMV");

// The caption of a stored method ("CMV" -> "Current Value", then "CV" -> "Cost Value").
QString ValuationCaption(const QString& method);
// The caption of the way the valuations value stock under a method: "Current Value" for "CMV",
// "Cost Value" for any other (an empty one too).
QString ValuedAtCaption(const QString& method);

// The method of a caption ("Current Value" -> "CMV", then "Cost Value" -> "CV").
QString ValuationMethodOf(const QString& caption);

// The caption of the stored method; with no row, that of the session's method, which the
// reports use ("Cost Value" when the table was empty at start).
QString LoadValuationCaption(const QSqlDatabase& db, const QString& sessionMethod);

// A method must be chosen (the box "TxtMethod").
InputCheck CheckValuationSave(const QString& caption);

// Stores the chosen method as the table's one row (the old row deleted and the new one written
// in one transaction, so the table is never left empty) and makes it the session's method,
// which every later valuation reads. Throws DbError, changing nothing.
void SaveValuationMethod(Session& session, const QString& caption);
