// The rates an entry line offers for a stock item.
#include "inventory/ItemRates.h"

#include "db/Sql.h"
#include "money/Decimal.h"
#include "money/DecimalRounding.h"
#include "money/NumberMask.h"

namespace {

// The comparison ignores case, and any value other than "D" counts as the issuing side.
bool IsDebitSide(const QString& side)
{
    return side.toUpper() == "D";
}

} // namespace

double DefaultUnitRate(const ItemRateColumns& item, const QString& side, const QString& unit)
{
    const double rate = (IsDebitSide(side) ? item.Prate : item.Srate).toDouble();
    // For the big unit the rate is returned exactly as stored, with no rounding.
    if (IsBigUnit(item, unit))
        return rate;
    const double smallNo = item.SmallUnitNo.toDouble();
    // For example, rate 10, BigUnitNo 1 and SmallUnitNo 12 give 10 × 1 / 12 = 0.8333…, which
    // rounds to 0.833.
    if (smallNo > 0)
        return RoundHalfAway(rate * item.BigUnitNo.toDouble() / smallNo, 3);
    return RoundHalfAway(rate, 3);
}

QString RateHint(const ItemRateColumns& item, const QString& side)
{
    // An item with a null big unit gets no hint, whatever its rates.
    if (item.BigUnit.isNull())
        return {};
    // An issuing line shows what the item was bought at, a receiving line what it sells at.
    const double rate = (side.toUpper() == "C" ? item.Prate : item.Srate).toDouble();
    return "< " + FormatDecimal(Decimal::FromDouble(rate), "0.00") + " >";
}

double GetDefaultUnitRate(const QSqlDatabase& db, int code, const QString& side,
                          const QString& unit)
{
    // Code 0 returns before any read of Acc. The hint below does the same.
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
