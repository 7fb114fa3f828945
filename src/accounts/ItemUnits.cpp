// A stock item's two units.
#include "accounts/ItemUnits.h"

#include "db/Sql.h"
#include "layout/FormatMask.h"

#include <cmath>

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
    const QString q = QString::number(ReadNumber(quantity).value_or(0), 'f', 2);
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
        // The default rounding mode rounds a half to the even neighbour.
        smallCount =
            QString::number(static_cast<long long>(std::nearbyint(row[3].toDouble() * part)));
    }
    return whole + " " + big + " / " + smallCount + " " + row[1].toString();
}
