// Working windows disable six items of the main menu while they are open.
#include "widgets/MainMenuLock.h"

MainMenuLock& MainMenuLock::Instance()
{
    // The function-local static is built on first use and shared by every caller.
    static MainMenuLock lock;
    return lock;
}

void MainMenuLock::Hold()
{
    // Only the first Hold disables the items; later ones only count.
    if (++holders_ == 1)
        emit MainMenuEnabledChanged(false);
}

void MainMenuLock::Release()
{
    // A Release without a Hold is ignored, so the count never drops below zero.
    if (holders_ == 0)
        return;
    if (--holders_ == 0)
        emit MainMenuEnabledChanged(true);
}

void MainMenuGuard::Hold()
{
    if (holding_)
        return;
    holding_ = true;
    MainMenuLock::Instance().Hold();
}

void MainMenuGuard::Release()
{
    if (!holding_)
        return;
    holding_ = false;
    MainMenuLock::Instance().Release();
}

void SetMainMenuEnabled(bool enabled)
{
    // Emits directly and leaves holders_ as it is, so the next first Hold or last Release
    // overrides it.
    emit MainMenuLock::Instance().MainMenuEnabledChanged(enabled);
}
