// The inventory voucher types and their class letters: the four trade types share class "C",
// the stock journal has class "S", each numbered apart from the journal's classes.
#pragma once

#include "vouchers/VoucherKinds.h" // the five types' names

#include <QChar>
#include <QString>

inline constexpr QChar kTradeClass = u'C';
inline constexpr QChar kStockJournalClass = u'S';

// Whether the type is one of the five inventory types (vouchers/VoucherKinds.h lists them).
bool IsInventoryType(const QString& vtype);

// "S" for a stock journal, "C" for the other inventory types.
QChar InventoryClassLetter(const QString& vtype);
