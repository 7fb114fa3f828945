// The fonts that draw legacy Nepali texts. The program bundles a free font with the legacy
// layout; an office that owns the legacy font puts its file in the data folder's "fonts" folder
// (or installs it) and keeps its own look.
#pragma once

#include <QString>
#include <QStringList>

// The family of the bundled fonts (Regular and Bold) that stand in for LegacyFontName.
inline const QString BundledLegacyFamily = QStringLiteral("Vessa Legacy Devanagari");

// The bundled font files, as Qt resources.
QStringList BundledLegacyFontFiles();

struct LegacyFontSetup {
    QStringList LoadedFamilies;   // families of the fonts loaded from the resources and the folder
    QStringList FailedFiles;      // font files of the data folder that could not be loaded
    bool LegacyInstalled = false; // LegacyFontName resolves to itself
    bool Substituted = false;     // LegacyFontName is drawn by BundledLegacyFamily
};

// Loads every font file of <AppFolder()>/fonts, then the bundled fonts unless a file of the
// folder already has their family (the folder wins), and makes BundledLegacyFamily draw
// LegacyFontName when that family is not installed. Called once at start, after the
// QApplication exists; calling it again loads nothing twice.
LegacyFontSetup LoadLegacyFonts();

// Loads the bundled fonts unless a font of their family is loaded already (the folder's copy
// wins), for what draws in the bundled family itself: printed pages, also before the start's
// LoadLegacyFonts or without it.
void LoadBundledLegacyFonts();

// True when a font of the legacy family itself is available. Qt substitutes a missing family
// silently and QFontInfo::exactMatch() stays false under a substitution, so this compares the
// family that a font with LegacyFontName resolves to.
bool IsLegacyFontInstalled();

// Gives other programs (the spreadsheet program that receives an export) the same
// substitution: copies the bundled font files and their licence into <dataHome>/fonts (when
// missing or different) and writes a fontconfig alias into <configHome>/fontconfig/conf.d (only
// when missing). Fixed file names; nothing is run. Returns false when a file could not be written.
bool InstallLegacyFontAlias(const QString& dataHome, const QString& configHome);

// The same, into the user's standard folders (~/.local/share and ~/.config).
bool InstallLegacyFontAlias();

// The alias file's name and text.
inline const QString LegacyFontAliasFileName = QStringLiteral("60-vessajux-legacy-font.conf");
QByteArray LegacyFontAliasText();
