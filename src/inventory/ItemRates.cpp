// The rates an entry line offers for a stock item.
#include "inventory/ItemRates.h"

#include "db/Sql.h"
#include "money/Decimal.h"
#include "money/DecimalRounding.h"
#include "money/NumberMask.h"

namespace {

bool IsDebitSide(const QString& side)
{
    return side.toUpper() == "D";
}

bool IsBigUnit(const ItemRateColumns& item, const QString& unit)
{
    return !item.BigUnit.isNull() && item.BigUnit.toString().toUpper() == unit.toUpper();
}

} // namespace

std::optional<ItemRateColumns> ReadItemRateColumns(const QSqlDatabase& db, int code)
{
    const auto rows = RowsSql(db,
                              "SELECT BigUnit, SmallUnit, Prate, Srate, BigUnitNo, SmallUnitNo "
                              "FROM Acc WHERE Accode = ?",
                              {code});
    if (rows.empty())
        return std::nullopt;
    const SqlRow& r = rows.front();
    return ItemRateColumns{r[0], r[1], r[2], r[3], r[4], r[5]};
}

double DefaultUnitRate(const ItemRateColumns& item, const QString& side, const QString& unit)
{
    const double rate = (IsDebitSide(side) ? item.Prate : item.Srate).toDouble();
    if (IsBigUnit(item, unit))
        return rate;
    const double smallNo = item.SmallUnitNo.toDouble();
    if (smallNo > 0)
        return RoundHalfAway(rate * item.BigUnitNo.toDouble() / smallNo, 3);
    return RoundHalfAway(rate, 3);
}

double BigUnitRate(const ItemRateColumns& item, const QString& unit, double rate)
{
    const double bigNo = item.BigUnitNo.toDouble();
    const double smallNo = item.SmallUnitNo.toDouble();
    if (IsBigUnit(item, unit) || !(bigNo > 0 && smallNo > 0))
        return rate;
    return RoundHalfAway(rate * smallNo / bigNo, 2);
}

QString RateHint(const ItemRateColumns& item, const QString& side)
{
    if (item.BigUnit.isNull())
        return {};
    // An issuing line shows what the item was bought at, a receiving line what it sells at.
    const double rate = (side.toUpper() == "C" ? item.Prate : item.Srate).toDouble();
    return "< " + FormatDecimal(Decimal::FromDouble(rate), "0.00") + " >";
}

double GetDefaultUnitRate(const QSqlDatabase& db, int code, const QString& side,
                          const QString& unit)
{
    if (code == 0)
        return 0;
    const auto item = ReadItemRateColumns(db, code);
    return item ? DefaultUnitRate(*item, side, unit) : 0;
}

QString GetRateHint(const QSqlDatabase& db, int code, const QString& side)
{
    if (code == 0)
        return {};
    const auto item = ReadItemRateColumns(db, code);
    return item ? RateHint(*item, side) : QString();
}
