// The caption and number form that the inventory voucher window's source files share.
#pragma once

#include <QString>

namespace inventory_window {

inline const QString kCloseCaption = QStringLiteral("&Close");

inline QString Digits(int n, int width)
{
    return QString("%1").arg(n, width, 10, QChar('0'));
}

} // namespace inventory_window
