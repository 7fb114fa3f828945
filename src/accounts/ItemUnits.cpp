// A stock item's two units.
#include "accounts/ItemUnits.h"

#include "db/Sql.h"
#include "layout/FormatMask.h"
#include "money/Decimal.h"
#include "money/DecimalRounding.h"

double GetSmallUnitNo(const QSqlDatabase& db, int accode)
{
    const QVariant v = ScalarSql(db, "SELECT SmallUnitNo FROM Acc WHERE Accode = ?", {accode});
    if (!v.isValid() || v.isNull())
        return 1;
    const double n = v.toDouble();
    return n == 0 ? 1 : n;
}

QString FormatUnitQty(const QSqlDatabase& db, int accode, const QString& quantity)
{
    // Both steps round a half to the even neighbour on the decimal value: "1.015" is 1.02 and
    // 45 x .70 is 31.5 small units, 32, though the doubles lie below the halves.
    const double rounded = RoundHalfEven(ReadNumber(quantity).value_or(0), 2);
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
    if (part == 0)
        return whole + " " + big;
    QString smallCount;
    if (!row[3].isNull()) {
        smallCount =
            QString::number(static_cast<long long>(RoundHalfEven(row[3].toDouble() * part, 0)));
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
    return ItemRateColumns{r[0], r[1], r[2], r[3], r[4], r[5]};
}

bool IsBigUnit(const ItemRateColumns& item, const QString& unit)
{
    return !item.BigUnit.isNull() && item.BigUnit.toString().toUpper() == unit.toUpper();
}

double BigUnitRate(const ItemRateColumns& item, const QString& unit, double rate)
{
    const double bigNo = item.BigUnitNo.toDouble();
    const double smallNo = item.SmallUnitNo.toDouble();
    if (IsBigUnit(item, unit) || !(bigNo > 0 && smallNo > 0))
        return rate;
    return RoundHalfAway(rate * smallNo / bigNo, 2);
}
