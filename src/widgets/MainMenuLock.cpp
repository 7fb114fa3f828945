// Working windows disable six items of the main menu while they are open.
#include "widgets/MainMenuLock.h"

MainMenuLock& MainMenuLock::Instance()
{
    static MainMenuLock lock;
    return lock;
}

void SetMainMenuEnabled(bool enabled)
{
    emit MainMenuLock::Instance().MainMenuEnabledChanged(enabled);
}
