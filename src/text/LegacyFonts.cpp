// Loading the legacy-layout fonts and standing the bundled family in for the legacy one.
#include "text/LegacyFonts.h"

#include "core/AppFolder.h"
#include "text/LegacyText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>

namespace {

// Font files already given to the font database, so that a second call loads nothing twice.
QSet<QString>& LoadedFiles()
{
    static QSet<QString> files;
    return files;
}

QStringList& LoadedFamilies()
{
    static QStringList families;
    return families;
}

// Adds one font file; false when Qt cannot read it.
bool AddFontFile(const QString& path)
{
    if (LoadedFiles().contains(path))
        return true;
    const int id = QFontDatabase::addApplicationFont(path);
    if (id < 0)
        return false;
    LoadedFiles().insert(path);
    for (const QString& family : QFontDatabase::applicationFontFamilies(id))
        if (!LoadedFamilies().contains(family, Qt::CaseInsensitive))
            LoadedFamilies().append(family);
    return true;
}

QStringList FolderFontFiles()
{
    QDir dir(QDir(AppFolder()).filePath(QStringLiteral("fonts")));
    if (!dir.exists())
        return {};
    QStringList files;
    const auto entries = dir.entryInfoList(
        {QStringLiteral("*.ttf"), QStringLiteral("*.otf"), QStringLiteral("*.ttc")},
        QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo& entry : entries)
        files.append(entry.absoluteFilePath());
    return files;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Writes a file when it is missing or holds other bytes.
bool WriteIfDifferent(const QString& path, const QByteArray& bytes)
{
    if (QFileInfo::exists(path) && ReadAll(path) == bytes)
        return true;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes);
    return file.commit();
}

} // namespace

QStringList BundledLegacyFontFiles()
{
    return {QStringLiteral(":/fonts/VessaLegacyDevanagari-Regular.ttf"),
            QStringLiteral(":/fonts/VessaLegacyDevanagari-Bold.ttf")};
}

bool IsLegacyFontInstalled()
{
    // A request of its own (no font merging), so that the answer cached for it is never the
    // engine that later legacy-font widgets receive.
    QFont font(LegacyFontName);
    font.setStyleStrategy(QFont::NoFontMerging);
    return QFontInfo(font).family().compare(LegacyFontName, Qt::CaseInsensitive) == 0;
}

void LoadBundledLegacyFonts()
{
    // The folder wins: its own copy of the bundled family replaces the bundled files.
    if (!LoadedFamilies().contains(BundledLegacyFamily, Qt::CaseInsensitive))
        for (const QString& path : BundledLegacyFontFiles())
            AddFontFile(path);
}

LegacyFontSetup LoadLegacyFonts()
{
    LegacyFontSetup setup;
    for (const QString& path : FolderFontFiles())
        if (!AddFontFile(path))
            setup.FailedFiles.append(path);
    LoadBundledLegacyFonts();
    setup.LoadedFamilies = LoadedFamilies();

    const bool substituted =
        QFont::substitutes(LegacyFontName).contains(BundledLegacyFamily, Qt::CaseInsensitive);
    setup.LegacyInstalled = !substituted && IsLegacyFontInstalled();
    if (!setup.LegacyInstalled &&
        QFontDatabase::families().contains(BundledLegacyFamily, Qt::CaseInsensitive)) {
        if (!substituted)
            QFont::insertSubstitution(LegacyFontName, BundledLegacyFamily);
        setup.Substituted = true;
    }
    return setup;
}

QByteArray LegacyFontAliasText()
{
    return QStringLiteral(
               "<?xml version=\"1.0\"?>\n"
               "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
               "<!-- Written by Vessa Jux: texts in the legacy Nepali font %1 are drawn with\n"
               "     the bundled font %2 where %1 itself is not installed. -->\n"
               "<fontconfig>\n"
               "  <alias binding=\"same\">\n"
               "    <family>%1</family>\n"
               "    <accept><family>%2</family></accept>\n"
               "  </alias>\n"
               "</fontconfig>\n")
        .arg(LegacyFontName, BundledLegacyFamily)
        .toUtf8();
}

bool InstallLegacyFontAlias(const QString& dataHome, const QString& configHome)
{
    if (dataHome.isEmpty() || configHome.isEmpty())
        return false;
    bool ok = true;
    const QDir fonts(QDir(dataHome).filePath(QStringLiteral("fonts")));
    for (const QString& resource : BundledLegacyFontFiles()) {
        const QByteArray bytes = ReadAll(resource);
        ok = !bytes.isEmpty() &&
             WriteIfDifferent(fonts.filePath(QFileInfo(resource).fileName()), bytes) && ok;
    }
    // The font licence goes with the copies.
    const QByteArray licence = ReadAll(QStringLiteral(":/fonts/OFL.txt"));
    ok = !licence.isEmpty() &&
         WriteIfDifferent(fonts.filePath(QStringLiteral("VessaLegacyDevanagari-OFL.txt")),
                          licence) &&
         ok;
    // The alias is written only when missing: a user's own edit of it stays.
    const QDir confD(QDir(configHome).filePath(QStringLiteral("fontconfig/conf.d")));
    const QString alias = confD.filePath(LegacyFontAliasFileName);
    if (!QFileInfo::exists(alias))
        ok = WriteIfDifferent(alias, LegacyFontAliasText()) && ok;
    return ok;
}

bool InstallLegacyFontAlias()
{
    return InstallLegacyFontAlias(
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}
