// A window whose width its contents set (a fixed size, a sub-window fitted to its window) may be
// narrower than its title, which the title bar then cuts short. These measure the width that
// shows the whole title beside the title bar's icon and buttons, and widen a window to it.
#pragma once

class QWidget;

// The outer width that shows the window's whole title: for a sub-window of the frame as its
// style lays out the title bar, for a top-level window with room for the icon and the buttons
// that the desktop draws. 0 for a window without a title.
int TitleWidth(const QWidget* window);

// Widens a narrower window to TitleWidth; a fixed width (of the window, or of a sub-window's
// window) grows with it.
void FitWidthToTitle(QWidget* window);
