// The caption that the inventory voucher window's source files share.
#pragma once

#include <QString>

namespace inventory_window {

inline const QString kCloseCaption = QStringLiteral("&Close");

} // namespace inventory_window
