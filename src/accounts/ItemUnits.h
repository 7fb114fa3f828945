// A stock item's two units: the small-unit conversion number and a quantity written in both
// units ("12 Box / 6 Pcs"). They read Acc and write nothing; a missing row gives the fixed
// empty result.
#pragma once

#include <QSqlDatabase>
#include <QString>

// The item's SmallUnitNo; 1 when the item has no row or the value is Null or 0, so that a
// division by it never fails.
double GetSmallUnitNo(const QSqlDatabase& db, int accode);

// The quantity (a number as text, in big units) written as its whole part in big units and
// its remainder in small units: "12 Box", "12 Box / 6 Pcs"; "" when the item has no row. The
// small units are SmallUnitNo x the last two decimals, a half rounded to the even neighbour.
QString FormatUnitQty(const QSqlDatabase& db, int accode, const QString& quantity);
