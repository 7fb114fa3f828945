// The program's entry point: the application, the export's spreadsheet files, the fonts of the
// Nepali texts, the desktop's key store, then the start-up with the server setting, the login, the
// frame and the main panel.
#include "app/KeyStore.h"
#include "core/AppFolder.h"
#include "core/Prompt.h"
#include "db/ProcessMemory.h"
#include "db/Session.h"
#include "shell/AppWindows.h"
#include "text/LegacyFonts.h"
#include "text/LegacyText.h"
#include "widgets/MessageBoxPrompt.h"
#include "widgets/SpreadsheetFiles.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[])
{
    KeepFreedMemoryInProcess();
    QApplication app(argc, argv);
    QApplication::setApplicationName("vessajux");
    QApplication::setOrganizationName("vessajux");
    QApplication::setApplicationDisplayName("Vessa Jux");
    UseMessageBoxPrompts();
    // The export's spreadsheet files of ended runs go now, this run's at its end.
    const SpreadsheetFilesScope spreadsheetFiles;
    const LegacyFontSetup fonts = LoadLegacyFonts();
    if (!fonts.LegacyInstalled) {
        if (!InstallLegacyFontAlias())
            qWarning("The font alias for other programs could not be written.");
        if (!fonts.Substituted)
            ShowMessage(QStringLiteral("The font %1 is not installed, so Nepali texts cannot be "
                                       "shown. Put its font file in %2 and start the program "
                                       "again.")
                            .arg(LegacyFontName,
                                 QDir::toNativeSeparators(QDir(AppFolder()).filePath("fonts"))),
                        PromptIcon::Warning);
    }
    DesktopKeyStore keys(kProgramTitle);
    SetKeyStore(&keys);
    StartProgram(AppSession());
    const int code = QApplication::exec();
    SetKeyStore(nullptr);
    return code;
}
