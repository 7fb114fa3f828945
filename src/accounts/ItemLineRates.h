// The default rates of the stock items and fixed assets (Acc.Prate, Acc.Srate) as their lines
// leave them, so that the books read as the same books entered in their final form whatever
// moved the lines: an edit or a cancel of a purchase or a sale (vouchers/ItemDefaultRates.h), a
// merge, an Update of an opening and Apply. A new voucher's save sets them from its own lines
// (inventory/InventoryPosting.h). Database errors throw DbError.
#pragma once

#include <QSqlDatabase>

#include <vector>

enum class ItemRateKind { Purchase, Sale };

// Each of the accounts `codes` that is a stock item or a fixed asset takes, for a purchase rate,
// the rate of its latest "Purchase" line whose rate is above 0, else that of its opening, counted
// as the earliest line at its own rate (OpeningOwnRate) when above 0; for a sale rate, that of its
// latest "Sales" line whose rate is above 0. A line's rate counts per big unit (BigUnitRate of its
// unit). Latest by date (a line without one the earliest), then fiscal year, voucher number and
// line (Index_Rec). An account without such a line keeps its rate.
void FollowLineRates(const QSqlDatabase& db, ItemRateKind kind, const std::vector<int>& codes);
// Both rates.
void FollowLineRates(const QSqlDatabase& db, const std::vector<int>& codes);

// The rate an item's opening stands at: its stored opening debit over its stored quantity while
// both are above 0 (the opening as the opening balances window holds it and Apply writes it);
// else, for books whose opening lines were written otherwise, the rate of its latest opening
// line whose rate is above 0, per big unit; 0 when it has neither.
double OpeningOwnRate(const QSqlDatabase& db, int code);
