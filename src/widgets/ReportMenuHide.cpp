// The main menus hide while a layout's preview is open.
#include "widgets/ReportMenuHide.h"

ReportMenuHide& ReportMenuHide::Instance()
{
    static ReportMenuHide instance;
    return instance;
}

void ReportMenuHide::PreviewOpened()
{
    if (open_++ == 0)
        emit SetMainMenuVisible(false);
}

void ReportMenuHide::PreviewClosed()
{
    if (open_ == 0)
        return;
    if (--open_ == 0)
        emit SetMainMenuVisible(true);
}
