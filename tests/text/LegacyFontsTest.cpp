// The bundled legacy-layout fonts: the program's own legacy texts draw without a missing glyph
// and with the glyph runs of their Unicode form in the base font; the legacy family resolves to
// the bundled one on a machine without the legacy font; the folder's fonts and the alias files.
#include "text/LegacyFonts.h"
#include "core/AppFolder.h"
#include "db/Session.h"
#include "shell/MainFrame.h"
#include "support/TestPaths.h"
#include "text/AmountInWords.h"
#include "text/BsCalendar.h"
#include "text/LegacyText.h"
#include "widgets/DateBox.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QGlyphRun>
#include <QLabel>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The glyph indexes that a font gives a text, and the families (in lower case: a substituted
// family is reported so) of the fonts that drew it.
struct Shaped {
    QList<quint32> Glyphs;
    std::vector<std::string> Families;
};

const std::vector<std::string> kBundledOnly{BundledLegacyFamily.toLower().toStdString()};

Shaped Shape(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    Shaped shaped;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        shaped.Glyphs += run.glyphIndexes();
        const std::string family = run.rawFont().familyName().toLower().toStdString();
        if (std::find(shaped.Families.begin(), shaped.Families.end(), family) ==
            shaped.Families.end())
            shaped.Families.push_back(family);
    }
    return shaped;
}

// Legacy texts of the program: month names, number words, the amount words' parts.
QStringList ProgramTexts()
{
    QStringList texts;
    for (int month = 1; month <= 12; ++month)
        texts << GetMonthName(QString::number(month));
    for (int n = 1; n <= 99; ++n)
        texts << GetAmountInWords(n, 0);
    texts << GetAmountInWords(987654321, 55) << GetAmountInWords(100100, 1)
          << GetAmountInWords(0, 75) << AmountTooLargeWords;
    // The bullet before the office in the status bar and before names in reports.
    texts << QStringLiteral(u"\u20AC gub vftf") << QStringLiteral(u"\u20AC\u20AC\u20AC");
    return texts;
}

class LegacyFontsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        SetAppFolder(folder_.path());
    }
    void TearDown() override { SetAppFolder({}); }

    QTemporaryDir folder_;
};

TEST_F(LegacyFontsTest, ProgramTextsHaveNoMissingGlyph)
{
    LoadLegacyFonts();
    const QFont regular(BundledLegacyFamily, 12);
    QFont bold = regular;
    bold.setBold(true);
    for (const QString& text : ProgramTexts()) {
        ASSERT_FALSE(text.isEmpty());
        for (const QFont& font : {regular, bold}) {
            const Shaped shaped = Shape(text, font);
            EXPECT_EQ(shaped.Families, kBundledOnly) << text.toStdString();
            EXPECT_FALSE(shaped.Glyphs.contains(0u)) << text.toStdString();
        }
    }
}

TEST_F(LegacyFontsTest, EveryLayoutCharacterHasAGlyph)
{
    for (const QString& file : BundledLegacyFontFiles()) {
        QFile in(file);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << file.toStdString();
        const QRawFont raw(in.readAll(), 12);
        ASSERT_TRUE(raw.isValid());
        for (int code = 0x20; code <= 0x7E; ++code)
            EXPECT_TRUE(raw.supportsCharacter(LegacyChar(code))) << code;
        for (int code : {0x80, 0xA1, 0xA7, 0xB0, 0xB6, 0xD4, 0xDA, 0xE5, 0xE9, 0xF7, 0xFA})
            EXPECT_TRUE(raw.supportsCharacter(LegacyChar(code))) << code;
    }
}

// Each row of the fixture: a legacy text of the program, its Unicode form, and the glyph ids
// that the base font gives the Unicode form (written when the fonts are generated).
TEST_F(LegacyFontsTest, GlyphRunsEqualThoseOfTheUnicodeForm)
{
    LoadLegacyFonts();
    QFile fixture(FixturesFolder() + "/legacy_font_runs.tsv");
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList texts = ProgramTexts();
    int rows = 0;
    while (!fixture.atEnd()) {
        const QString line = QString::fromUtf8(fixture.readLine()).chopped(1);
        if (line.startsWith('#') || line.isEmpty())
            continue;
        const QStringList fields = line.split('\t');
        ASSERT_EQ(fields.size(), 3) << line.toStdString();
        QList<quint32> expected;
        for (const QString& id : fields[2].split(' '))
            expected.append(id.toUInt());
        EXPECT_EQ(Shape(fields[0], QFont(BundledLegacyFamily, 12)).Glyphs, expected)
            << fields[0].toStdString() << " " << fields[1].toStdString();
        ++rows;
    }
    EXPECT_GE(rows, 100);
    // The fixture's texts are the program's own.
    EXPECT_TRUE(texts.contains(QStringLiteral(u"kmfNu\u00DA)F")));
}

TEST_F(LegacyFontsTest, LegacyFamilyResolvesToTheBundledFamily)
{
    // A widget font resolved before the fonts are loaded must not stick.
    QFontInfo(QFont(LegacyFontName, 12)).family();
    const LegacyFontSetup setup = LoadLegacyFonts();
    if (setup.LegacyInstalled)
        GTEST_SKIP() << "the legacy font is installed on this machine";
    EXPECT_TRUE(setup.Substituted);
    EXPECT_TRUE(setup.LoadedFamilies.contains(BundledLegacyFamily));
    EXPECT_FALSE(IsLegacyFontInstalled());

    QLabel label(GetMonthName(QStringLiteral("11")));
    label.setFont(QFont(LegacyFontName, 12));
    label.show();
    const QFontInfo info(label.font());
    EXPECT_EQ(info.family(), BundledLegacyFamily);
    EXPECT_FALSE(info.exactMatch());
    EXPECT_EQ(Shape(label.text(), label.font()).Families, kBundledOnly);

    QFont bold(LegacyFontName, 14);
    bold.setBold(true);
    QTextLayout layout(label.text(), bold);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    ASSERT_FALSE(layout.glyphRuns().isEmpty());
    EXPECT_EQ(layout.glyphRuns().first().rawFont().styleName(), QStringLiteral("Bold"));

    // A date box draws in the legacy family too; a second load changes nothing.
    DateBox box;
    EXPECT_EQ(QFontInfo(box.font()).family(), BundledLegacyFamily);
    const LegacyFontSetup again = LoadLegacyFonts();
    EXPECT_TRUE(again.Substituted);
    ASSERT_EQ(QFont::substitutes(LegacyFontName).size(), 1);
    EXPECT_EQ(QFont::substitutes(LegacyFontName)
                  .first()
                  .compare(BundledLegacyFamily, Qt::CaseInsensitive),
              0);
}

TEST_F(LegacyFontsTest, FrameStatusPanelsDrawInTheLegacyFamily)
{
    if (LoadLegacyFonts().LegacyInstalled)
        GTEST_SKIP() << "the legacy font is installed on this machine";
    Session session;
    MainFrame frame(session);
    frame.SetStatusTexts(QStringLiteral(u"\u20AC gub vftf"), QStringLiteral(u"cf=j=M 2081\u00F782"),
                         QStringLiteral(u"ldltM 2081\u00F701\u00F715"));
    for (const char* name : {"StatusPanel1", "StatusPanel2", "StatusPanel3"}) {
        auto* panel = frame.findChild<QLabel*>(name);
        ASSERT_NE(panel, nullptr) << name;
        EXPECT_EQ(QFontInfo(panel->font()).family(), BundledLegacyFamily) << name;
        EXPECT_TRUE(panel->font().bold()) << name;
    }
}

TEST_F(LegacyFontsTest, FolderFontsLoadFirstAndBrokenFilesAreReported)
{
    const QDir fonts(QDir(AppFolder()).filePath("fonts"));
    ASSERT_TRUE(QDir().mkpath(fonts.path()));
    ASSERT_TRUE(QFile::copy(BundledLegacyFontFiles().first(), fonts.filePath("Office.TTF")));
    QFile broken(fonts.filePath("broken.ttf"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a font");
    broken.close();
    QFile note(fonts.filePath("readme.txt"));
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    note.close();

    const LegacyFontSetup setup = LoadLegacyFonts();
    EXPECT_EQ(setup.FailedFiles, QStringList{fonts.filePath("broken.ttf")});
    EXPECT_EQ(setup.LoadedFamilies, QStringList{BundledLegacyFamily});
    if (!setup.LegacyInstalled) {
        EXPECT_TRUE(setup.Substituted);
    }
}

TEST_F(LegacyFontsTest, AliasAndFontFilesForOtherPrograms)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString data = home.filePath("share"), config = home.filePath("config");
    ASSERT_TRUE(InstallLegacyFontAlias(data, config));

    const QString alias = config + "/fontconfig/conf.d/" + LegacyFontAliasFileName;
    QFile file(alias);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    file.close();
    QXmlStreamReader xml(text);
    QStringList families;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"family")
            families << xml.readElementText();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(families, (QStringList{LegacyFontName, BundledLegacyFamily}));
    for (const QString& resource : BundledLegacyFontFiles()) {
        QFile bundled(resource), copy(data + "/fonts/" + QFileInfo(resource).fileName());
        ASSERT_TRUE(bundled.open(QIODevice::ReadOnly));
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly)) << copy.fileName().toStdString();
        EXPECT_EQ(copy.readAll(), bundled.readAll());
    }

    EXPECT_TRUE(QFileInfo(data + "/fonts/VessaLegacyDevanagari-OFL.txt").size() > 1000);

    // A user's edit of the alias stays; a damaged font copy is written again.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<fontconfig/>\n");
    file.close();
    const QString copy = data + "/fonts/VessaLegacyDevanagari-Bold.ttf";
    QFile damaged(copy);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("x");
    damaged.close();
    ASSERT_TRUE(InstallLegacyFontAlias(data, config));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("<fontconfig/>\n"));
    EXPECT_GT(QFileInfo(copy).size(), 100000);

    EXPECT_FALSE(InstallLegacyFontAlias(QString(), config));
}

} // namespace
