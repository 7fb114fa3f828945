// The caption that the journal window's source files share.
#pragma once

#include <QString>

namespace journal_window {

inline const QString kCloseCaption = QStringLiteral("Cl&ose");

} // namespace journal_window
