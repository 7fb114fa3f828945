// A stock item's two units.
#include "accounts/ItemUnits.h"

#include "db/Sql.h"
#include "layout/FormatMask.h"
#include "money/Decimal.h"
#include "money/DecimalRounding.h"
#include "text/EmptyFieldMark.h"

namespace {

// A null unit never matches, so an item without a big unit has no line unit counted as its big
// unit; both sides are upper-cased, so "box" matches "BOX".
bool SameUnit(const QVariant& unit, const QString& other)
{
    return !unit.isNull() && unit.toString().toUpper() == other.toUpper();
}

// Null numbers read as 0, which leaves a pair that does not convert. The big unit stays a QVariant
// so that its nullness still reaches SameUnit.
UnitPair PairFrom(const QVariant& bigUnit, const QVariant& bigNo, const QVariant& smallNo)
{
    return {bigUnit, bigNo.toDouble(), smallNo.toDouble()};
}

} // namespace

// With 1 Box holding 12 Pcs: "Pcs" is true; "box", "" and the empty-field mark are false; any unit
// at all is false when either number is 0.
bool UnitPair::InSmallUnit(const QString& unit) const
{
    return Converts() && !unit.isEmpty() && unit != EmptyFieldMark && !SameUnit(BigUnit, unit);
}

// With BigNo 1 and SmallNo 12, 6 Pcs gives 6 x 1 / 12 = 0.5 Box.
double UnitPair::SmallToBig(double smallQty) const
{
    return Converts() ? smallQty * BigNo / SmallNo : smallQty;
}

// With the same pair, 0.5 Box gives 0.5 x 12 / 1 = 6 Pcs.
double UnitPair::BigToSmall(double bigQty) const
{
    return Converts() ? bigQty * SmallNo / BigNo : bigQty;
}

double UnitPair::BigQty(double qty, const QString& unit) const
{
    return InSmallUnit(unit) ? SmallToBig(qty) : qty;
}

// A small-unit rate is worked out from the amount and not scaled: 6 Pcs for 300 is 0.5 Box, so 600
// a Box. A zero quantity gives 0 rather than dividing by 0.
double UnitPair::BigRate(double qty, const QString& unit, double rate, double amount) const
{
    if (!InSmallUnit(unit))
        return rate;
    const double big = SmallToBig(qty);
    return big == 0 ? 0.0 : amount / big;
}

UnitPair ReadUnitPair(const QSqlDatabase& db, int accode)
{
    const auto rows =
        RowsSql(db, "SELECT BigUnit, BigUnitNo, SmallUnitNo FROM Acc WHERE Accode = ?", {accode});
    // The default pair has a null big unit and both numbers 0, so it converts nothing.
    if (rows.empty())
        return {};
    return PairFrom(rows.front()[0], rows.front()[1], rows.front()[2]);
}

UnitPairs ReadUnitPairs(const QSqlDatabase& db)
{
    UnitPairs pairs;
    // Only items whose pair converts are read, so any other code is missing from the hash.
    for (const SqlRow& r : RowsSql(db, "SELECT Accode, BigUnit, BigUnitNo, SmallUnitNo FROM Acc "
                                       "WHERE Accode IN (" +
                                           kItemsWithUnitPairs + ")"))
        pairs.insert(r[0].toInt(), PairFrom(r[1], r[2], r[3]));
    return pairs;
}

QString FormatUnitQty(const QSqlDatabase& db, int accode, const QString& quantity)
{
    // Both steps round a half to the even neighbour on the decimal value: "1.015" is 1.02 and
    // 45 x .70 is 31.5 small units, 32, though the doubles lie below the halves.
    const double rounded = RoundHalfEven(ReadNumber(quantity).value_or(0), 2);
    // ToFixed(2) always ends in a point and two digits, so the left part drops the last three
    // characters and the right part keeps them with the point. For example, "12.50" splits into
    // "12" and ".50", which reads as 0.5.
    const QString q = Decimal::FromDouble(rounded).ToFixed(2);
    const QString whole = q.left(q.size() - 3);
    const QString fraction = q.right(3);
    const auto rows =
        RowsSql(db, "SELECT BigUnit, SmallUnit, BigUnitNo, SmallUnitNo FROM Acc WHERE Accode = ?",
                {accode});
    if (rows.empty())
        return {};
    const SqlRow& row = rows.front();
    const QString big = row[0].toString();
    const double part = fraction.toDouble();
    // A whole number of big units is written without a small-unit part, e.g. "12 Box".
    if (part == 0)
        return whole + " " + big;
    // The remainder in small units by the item's pair; without a whole pair by SmallUnitNo
    // alone.
    const UnitPair pair = PairFrom(row[0], row[2], row[3]);
    QString smallCount;
    if (!row[3].isNull()) {
        // With 1 Box holding 12 Pcs, a remainder of 0.5 gives 6, so the result is "12 Box / 6
        // Pcs". With only SmallUnitNo, say 10, and no BigUnitNo, 0.5 gives 5.
        const double small = pair.Converts() ? pair.BigToSmall(part) : row[3].toDouble() * part;
        smallCount = QString::number(static_cast<long long>(RoundHalfEven(small, 0)));
    }
    return whole + " " + big + " / " + smallCount + " " + row[1].toString();
}

std::optional<ItemRateColumns> ReadItemRateColumns(const QSqlDatabase& db, int code)
{
    const auto rows = RowsSql(db,
                              "SELECT BigUnit, SmallUnit, Prate, Srate, BigUnitNo, SmallUnitNo "
                              "FROM Acc WHERE Accode = ?",
                              {code});
    if (rows.empty())
        return std::nullopt;
    const SqlRow& r = rows.front();
    // The columns come in the order of the struct, kept as QVariants so that their nulls survive.
    return ItemRateColumns{r[0], r[1], r[2], r[3], r[4], r[5]};
}

bool IsBigUnit(const ItemRateColumns& item, const QString& unit)
{
    return SameUnit(item.BigUnit, unit);
}

UnitPair PairOf(const ItemRateColumns& item)
{
    return PairFrom(item.BigUnit, item.BigUnitNo, item.SmallUnitNo);
}

double BigUnitRate(const ItemRateColumns& item, const QString& unit, double rate)
{
    const UnitPair pair = PairOf(item);
    if (!pair.InSmallUnit(unit))
        return rate;
    // Per-small-unit rates are scaled up to per-big-unit rates. A rate of 50 a Pcs, with 1 Box
    // holding 12 Pcs, gives 50 x 12 / 1 = 600 a Box.
    return RoundHalfAway(pair.BigToSmall(rate), 2);
}
