// The program's entry point: the application, then the start-up with the server setting,
// the login, the frame and the main panel.
#include "AccountsWindows.h"
#include "AppWindows.h"
#include "Session.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("vessajux");
    QApplication::setOrganizationName("vessajux");
    QApplication::setApplicationDisplayName("Vessa Jux");
    RegisterAccountsCommands();
    StartProgram(AppSession());
    return QApplication::exec();
}
