// Which font draws a text. Nepali texts are kept in the legacy encoding (LegacyText.h) and only
// the legacy font draws them; English words and figures need the program's ordinary font, since
// the legacy font draws them as Devanagari letters ("-" as "(", "." as a danda). A text cannot
// tell its own script (legacy text is plain Latin-1 letters), so each caption, column, box and
// printed field declares its script where it is defined.
#pragma once

#include "text/LegacyText.h"

#include <QFont>
#include <QString>

enum class TextScript { Latin, Legacy };

// The font of a window's text in the script, at points (0 keeps the program's ordinary size).
// Latin is the program's ordinary font.
QFont FontFor(TextScript script, double points = 0);

// The family a layout names for a printed text in the script, as its form does; the face it
// prints in is text/PrintFonts.h's.
QString PrintFamilyFor(TextScript script);

// The script that a font or family draws: Legacy for the legacy font, Latin for any other.
TextScript ScriptOfFamily(const QString& family);
inline TextScript ScriptOf(const QFont& font)
{
    return ScriptOfFamily(font.family());
}
