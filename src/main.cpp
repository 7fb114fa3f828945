// The program's entry point: the application, the fonts of the Nepali texts, then the start-up
// with the server setting, the login, the frame and the main panel.
#include "AccountsWindows.h"
#include "AdminWindows.h"
#include "AppFolder.h"
#include "AppWindows.h"
#include "LegacyFonts.h"
#include "LegacyText.h"
#include "Prompt.h"
#include "Session.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("vessajux");
    QApplication::setOrganizationName("vessajux");
    QApplication::setApplicationDisplayName("Vessa Jux");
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
    RegisterAccountsCommands();
    RegisterAdminCommands();
    StartProgram(AppSession());
    return QApplication::exec();
}
