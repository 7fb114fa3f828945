// A stock item's two units: the small-unit conversion number, a quantity written in both
// units ("12 Box / 6 Pcs") and a rate in a line's unit made a rate per big unit. They read Acc
// and write nothing; a missing row gives the fixed empty result.
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <optional>

// The item's SmallUnitNo; 1 when the item has no row or the value is Null or 0, so that a
// division by it never fails.
double GetSmallUnitNo(const QSqlDatabase& db, int accode);

// The quantity (a number as text, in big units) written as its whole part in big units and
// its remainder in small units: "12 Box", "12 Box / 6 Pcs"; "" when the item has no row. The
// small units are SmallUnitNo x the last two decimals, a half rounded to the even neighbour.
QString FormatUnitQty(const QSqlDatabase& db, int accode, const QString& quantity);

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

// Whether the unit is the item's big unit (case aside).
bool IsBigUnit(const ItemRateColumns& item, const QString& unit);

// What a line's rate in that unit makes of the item's default rate, which stands for the big
// unit: the rate itself on a line in the big unit (IsBigUnit); on any other line, when the item
// has a conversion pair (BigUnitNo and SmallUnitNo above 0), rate x SmallUnitNo / BigUnitNo
// rounded to two decimals half away from zero, so that the default rate of the line's unit
// (inventory/ItemRates.h, DefaultUnitRate) is the line's rate again. Without a whole pair the
// rate stands as it is (DefaultUnitRate then counts the small unit one to one, or proposes 0).
double BigUnitRate(const ItemRateColumns& item, const QString& unit, double rate);
