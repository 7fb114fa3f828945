// The care-of pick list of the voucher windows: "===" (none) first, then the care-of accounts
// whose names begin with the typed text.
#pragma once

#include <QSqlDatabase>
#include <QString>

class PopupLookupList;

// Fills the list and shows it with the first entry the typed text begins selected.
void ShowCareOfList(PopupLookupList& list, const QSqlDatabase& db, const QString& typed);
