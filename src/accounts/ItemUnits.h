// A stock item's two units: the conversion pair by which a line in the small unit counts in
// big units, a quantity written in both units ("12 Box / 6 Pcs") and a rate in a line's unit
// made a rate per big unit. They read Acc and write nothing; a missing row gives the fixed
// empty result.
#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <optional>

// An item's units as its lines are counted: BigNo big units hold SmallNo small units. Every
// count of an item's stock goes through it (the stock views, the valuation walks, the issue
// price, the final reports' closing stock and the opening balances), so that a line typed in
// the small unit counts in big units everywhere alike.
struct UnitPair {
    QVariant BigUnit; // Null: the item has no big unit
    double BigNo = 0;
    double SmallNo = 0;

    // Both numbers above 0: without a whole pair a small unit counts one to one.
    bool Converts() const { return BigNo > 0 && SmallNo > 0; }
    // Whether a line in the unit counts in the small unit: the pair converts and the unit is a
    // unit (neither empty nor "===") other than the big unit (case aside).
    bool InSmallUnit(const QString& unit) const;
    // A quantity of small units in big units: qty x BigNo / SmallNo (as it is without a whole
    // pair); and back.
    double SmallToBig(double smallQty) const;
    double BigToSmall(double bigQty) const;
    // A line's quantity in big units.
    double BigQty(double qty, const QString& unit) const;
    // A line's rate per big unit: in the small unit, its amount over its quantity in big units
    // (0 when that is 0); in any other unit its rate as stored.
    double BigRate(double qty, const QString& unit, double rate, double amount) const;
};

// The items whose pair converts (UnitPair::Converts), as a statement of their codes.
inline const QString kItemsWithUnitPairs =
    QStringLiteral("SELECT Accode FROM Acc WHERE BigUnitNo > 0 AND SmallUnitNo > 0");

// The item's pair; one that converts nothing when the item has no row.
UnitPair ReadUnitPair(const QSqlDatabase& db, int accode);
// The pairs of every item whose pair converts, by code (value() of another item converts
// nothing): one small read that a report folds its lines with.
using UnitPairs = QHash<int, UnitPair>;
UnitPairs ReadUnitPairs(const QSqlDatabase& db);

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
// The item's pair as its columns hold it.
UnitPair PairOf(const ItemRateColumns& item);

// What a line's rate in that unit makes of the item's default rate, which stands for the big
// unit: the rate itself on a line that is not in the small unit (UnitPair::InSmallUnit), rate
// x SmallUnitNo / BigUnitNo on one that is, rounded to two decimals half away from zero, so
// that the default rate of the line's unit (inventory/ItemRates.h, DefaultUnitRate) is the
// line's rate again. Without a whole pair the rate stands as it is (DefaultUnitRate then counts
// the small unit one to one, or proposes 0).
double BigUnitRate(const ItemRateColumns& item, const QString& unit, double rate);
