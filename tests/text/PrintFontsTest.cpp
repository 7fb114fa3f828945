// The faces of printed pages are the same files on every machine: every family a layout names
// resolves to the bundled legacy font or to DejaVu Sans, whatever fontconfig would offer for it,
// its texts take the widths the file gives them, whatever hinting the machine asks for, and a
// character a face lacks is never drawn from another font. These tests also run under a font
// set-up that puts another face first for every family and hints fully (tests/fixtures/fonts).
#include "text/PrintFonts.h"

#include "support/TestPaths.h"
#include "text/LegacyFonts.h"
#include "text/LegacyText.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QRawFont>

#include <gtest/gtest.h>

namespace {

constexpr int kPixels = 200;

QFont Sized(const QString& family, bool bold)
{
    QFont font = PrintFont(family);
    font.setPixelSize(kPixels);
    font.setBold(bold);
    return font;
}

// The glyphs and advances that a font gives a text: equal for two fonts of the same file.
struct Glyphs {
    QList<quint32> Indexes;
    QList<QPointF> Advances;
    friend bool operator==(const Glyphs&, const Glyphs&) = default;
};

Glyphs GlyphsOf(const QRawFont& font, const QString& text)
{
    const QList<quint32> indexes = font.glyphIndexesForString(text);
    return {indexes, font.advancesForGlyphIndexes(indexes)};
}

const QString kLegacySample = QStringLiteral("sd{rf/L ;+rosf]if sf]if s6f}tL lbg' kg]{ 2081÷04÷12");
const QString kLatinSample = QStringLiteral("Grand Total 98,765,432.10 A00123 Page 12");

} // namespace

TEST(PrintFonts, EveryFamilyResolvesToTheFileOfItsFace)
{
    const QString legacyRegular = QStringLiteral(":/fonts/VessaLegacyDevanagari-Regular.ttf");
    const QString legacyBold = QStringLiteral(":/fonts/VessaLegacyDevanagari-Bold.ttf");
    const QString latinRegular = FixturesFolder() + "/DejaVuSans.ttf";
    const struct {
        QString Family;
        bool Bold;
        QString Face;
        QString File; // empty: the face and weight are checked, not the file
        QString Sample;
    } cases[] = {
        {LegacyFontName, false, BundledLegacyFamily, legacyRegular, kLegacySample},
        {LegacyFontName, true, BundledLegacyFamily, legacyBold, kLegacySample},
        {BundledLegacyFamily, false, BundledLegacyFamily, legacyRegular, kLegacySample},
        {"Arial", false, PrintLatinFace, latinRegular, kLatinSample},
        {"Arial", true, PrintLatinFace, {}, kLatinSample},
        {"Arial Narrow", false, PrintLatinFace, latinRegular, kLatinSample},
        {"Times New Roman", false, PrintLatinFace, latinRegular, kLatinSample},
        {PrintLatinFace, true, PrintLatinFace, {}, kLatinSample},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.Family + (c.Bold ? " bold" : "")).toStdString());
        const QFont font = Sized(c.Family, c.Bold);
        const QFontInfo info(font);
        EXPECT_EQ(info.family().toStdString(), c.Face.toStdString());
        EXPECT_EQ(info.bold(), c.Bold);
        if (c.File.isEmpty())
            continue;
        // The file's own widths, unrounded.
        const QRawFont file(c.File, kPixels, QFont::PreferNoHinting);
        ASSERT_TRUE(file.isValid());
        EXPECT_TRUE(GlyphsOf(QRawFont::fromFont(font), c.Sample) == GlyphsOf(file, c.Sample));
    }
}

TEST(PrintFonts, ACharacterTheFaceLacksIsNotTakenFromAnotherFont)
{
    // "©" is no key of the legacy layout, and DejaVu Sans draws no Devanagari: each measures
    // as its face's own empty box, which no other installed font changes.
    const struct {
        QString Family;
        QString Text;
    } cases[] = {{LegacyFontName, QStringLiteral("\u00A9")},
                 {QStringLiteral("Arial"), QStringLiteral("\u0915")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Family.toStdString());
        const QFont font = Sized(c.Family, false);
        const QRawFont raw = QRawFont::fromFont(font);
        ASSERT_FALSE(raw.supportsCharacter(c.Text[0]));
        const qreal box = raw.advancesForGlyphIndexes(QList<quint32>{0}).first().x();
        EXPECT_DOUBLE_EQ(QFontMetricsF(font).horizontalAdvance(c.Text), box);
    }
}
