// The captions and number forms that the journal window's source files share.
#pragma once

#include <QString>

namespace journal_window {

inline const QString kCloseCaption = QStringLiteral("Cl&ose");

inline QString ThreeDigits(int n)
{
    return QString("%1").arg(n, 3, 10, QChar('0'));
}

} // namespace journal_window
