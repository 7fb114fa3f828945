// The faces of printed pages.
#include "text/PrintFonts.h"

#include "text/LegacyFonts.h"
#include "text/LegacyText.h"

QString PrintFaceOf(const QString& family)
{
    if (family.compare(LegacyFontName, Qt::CaseInsensitive) != 0 &&
        family.compare(BundledLegacyFamily, Qt::CaseInsensitive) != 0)
        return PrintLatinFace;
    // Once: the font database keeps them.
    [[maybe_unused]] static const bool loaded = [] {
        LoadBundledLegacyFonts();
        return true;
    }();
    return BundledLegacyFamily;
}

QFont PrintFont(const QString& family)
{
    QFont font(PrintFaceOf(family));
    font.setStyleStrategy(QFont::NoFontMerging);
    // Hinting, which a machine's font settings choose, rounds each width to whole pixels.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}
