// A whole number shown at a fixed width with leading zeros ("007"), as serials and codes show.
#pragma once

#include <QString>

inline QString ZeroPadded(int n, int width)
{
    return QString("%1").arg(n, width, 10, QChar('0'));
}
