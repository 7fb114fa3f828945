// Showing a failed input check.
#include "widgets/ShowInputCheck.h"

#include <QWidget>

bool ShowFailedCheck(QWidget* window, const InputCheck& check)
{
    if (check.Passed())
        return false;
    ShowMessage(check.Message, check.Icon);
    // Without a window or a box name only the message shows; a name no descendant of window
    // carries leaves the focus where it was.
    if (window && !check.Box.isEmpty()) {
        if (auto* box = window->findChild<QWidget*>(check.Box))
            box->setFocus();
    }
    return true;
}
