// Legacy Nepali texts are Unicode strings of Windows-1252 characters: each character stands
// for one byte of the legacy font. Character codes given as numbers map through this table.
#pragma once

#include <QChar>
#include <QString>

// The display font of legacy-encoded texts.
inline const QString LegacyFontName = QStringLiteral("FONTASY_HIMALI_TT");

// "Rs." in the legacy encoding, before an amount shown in Latin figures.
inline const QString LegacyRupeeMark = QStringLiteral("?= ");

// The character of a Windows-1252 code (0 to 255); 131 is U+0192, 128 is U+20AC.
// The five codes that Windows-1252 leaves undefined map to the same code point.
QChar LegacyChar(int code);

// The Windows-1252 code of a character, or -1 when the code page has none.
int LegacyCode(QChar c);
