// The rates an entry line offers for a stock item: the default rate for the unit typed on the
// line and the rate hint beside the unit box (the default rate a posted line leaves is
// BigUnitRate of accounts/ItemUnits.h). They read Acc and write nothing.
#pragma once

#include "accounts/ItemUnits.h" // ItemRateColumns, BigUnitRate

#include <QSqlDatabase>
#include <QString>

// The side is "D" for a receiving (debit) line and "C" for an issuing one, in either case.
// The purchase rate on a debit line, the sales rate otherwise: as it stands for the big unit
// (the unit equals BigUnit, case aside), else per small unit (rate x BigUnitNo / SmallUnitNo,
// or the rate itself when SmallUnitNo is not above 0) rounded to three decimals half away from
// zero. Null counts 0.
double DefaultUnitRate(const ItemRateColumns& item, const QString& side, const QString& unit);

// "< 12.50 >": the purchase rate on an issuing ("C") line, the sales rate otherwise, with two
// decimals; "" when the item has no big unit.
QString RateHint(const ItemRateColumns& item, const QString& side);

// DefaultUnitRate of the item's row; 0 for code 0 or no row.
double GetDefaultUnitRate(const QSqlDatabase& db, int code, const QString& side,
                          const QString& unit);

// RateHint of the item's row; "" for code 0 or no row.
QString GetRateHint(const QSqlDatabase& db, int code, const QString& side);
