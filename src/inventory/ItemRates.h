// The rates an entry line offers for a stock item: the default rate for the unit typed on the
// line and the rate hint beside the unit box; and the default rate a posted line leaves. They
// read Acc and write nothing.
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <optional>

// The item columns the rates read (Null as an invalid or null QVariant).
struct ItemRateColumns {
    QVariant BigUnit;
    QVariant SmallUnit;
    QVariant Prate;
    QVariant Srate;
    QVariant BigUnitNo;
    QVariant SmallUnitNo;
};

// The item's columns; none when the item has no Acc row.
std::optional<ItemRateColumns> ReadItemRateColumns(const QSqlDatabase& db, int code);

// The side is "D" for a receiving (debit) line and "C" for an issuing one, in either case.
// The purchase rate on a debit line, the sales rate otherwise: as it stands for the big unit
// (the unit equals BigUnit, case aside), else per small unit (rate x BigUnitNo / SmallUnitNo,
// or the rate itself when SmallUnitNo is not above 0) rounded to three decimals half away from
// zero. Null counts 0.
double DefaultUnitRate(const ItemRateColumns& item, const QString& side, const QString& unit);

// What a line's rate in that unit makes of the item's default rate, which stands for the big
// unit: the rate itself on a line in the big unit (case aside, as DefaultUnitRate compares
// it); on any other line, when the item has a conversion pair (BigUnitNo and SmallUnitNo above
// 0), rate x SmallUnitNo / BigUnitNo rounded to two decimals half away from zero, so that
// DefaultUnitRate proposes the line's rate again for its unit. Without a whole pair the rate
// stands as it is (DefaultUnitRate then counts the small unit one to one, or proposes 0).
double BigUnitRate(const ItemRateColumns& item, const QString& unit, double rate);

// "< 12.50 >": the purchase rate on an issuing ("C") line, the sales rate otherwise, with two
// decimals; "" when the item has no big unit.
QString RateHint(const ItemRateColumns& item, const QString& side);

// DefaultUnitRate of the item's row; 0 for code 0 or no row.
double GetDefaultUnitRate(const QSqlDatabase& db, int code, const QString& side,
                          const QString& unit);

// RateHint of the item's row; "" for code 0 or no row.
QString GetRateHint(const QSqlDatabase& db, int code, const QString& side);
