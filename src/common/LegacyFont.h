// The font family in which Nepali texts (stored in the legacy font encoding) are shown.
#pragma once

#include <QString>

inline const QString LegacyFontName = "FONTASY_HIMALI_TT";
