// The index of the program's working windows: each library registers its windows in one line
// each (command, object name, place and size rule, who may open it) in its registration
// function, which the shell calls at start and the window tests call for the library under
// test. Running the command opens the window, or brings it to the front when it is open.
#pragma once

#include "core/Prompt.h"

#include <QPoint>
#include <QString>

#include <functional>
#include <vector>

class QWidget;
class WindowHost;
struct Session;

// Where a window opens. Inside the frame, every window lies whole in the frame's free area, beside
// the main panel's column: a position that would put it under the panel or out of the frame is
// moved just enough (a maximised window fills the whole frame).
struct WindowPlace {
    enum class Kind {
        InFrame,        // inside the frame at a position in twips
        CentredInFrame, // inside the frame, centred in its working area
        ModalOverFrame, // a modal dialog at a position in twips from the frame's corner
        Maximised,      // inside the frame, filling its working area
    };
    Kind Where = Kind::InFrame;
    QPoint Twips;
    bool FixedBorder = false; // no minimise or maximise button
    bool CloseBox = true;     // a fixed window without one closes by its own buttons and Escape
};

namespace Place {
inline WindowPlace At(int x, int y)
{
    return {WindowPlace::Kind::InFrame, {x, y}, false};
}
inline WindowPlace FixedAt(int x, int y)
{
    return {WindowPlace::Kind::InFrame, {x, y}, true};
}
inline WindowPlace FixedWithoutCloseBoxAt(int x, int y)
{
    return {WindowPlace::Kind::InFrame, {x, y}, true, false};
}
inline WindowPlace Centred()
{
    return {WindowPlace::Kind::CentredInFrame, {}, false};
}
inline WindowPlace FixedCentred()
{
    return {WindowPlace::Kind::CentredInFrame, {}, true};
}
inline WindowPlace ModalAt(int x, int y)
{
    return {WindowPlace::Kind::ModalOverFrame, {x, y}, false};
}
inline WindowPlace Maximised()
{
    return {WindowPlace::Kind::Maximised, {}, false};
}
} // namespace Place

// Who may open a window; the others see the refusal.
struct WindowAccess {
    bool SuperUsersOnly = false;
    QString Refusal;
    PromptIcon RefusalIcon = PromptIcon::Information;
};

namespace Access {
inline const WindowAccess Anyone{};
inline WindowAccess SuperUsers(const QString& refusal, PromptIcon icon = PromptIcon::Information)
{
    return {true, refusal, icon};
}
} // namespace Access

using WindowFactory = std::function<QWidget*(Session&, WindowHost*)>;

struct WindowEntry {
    QString Command;
    QString ObjectName;
    WindowPlace Place;
    WindowAccess Access;
    WindowFactory Make;
};

// Registers the window and the command that opens it. Running the command creates, places and
// loads the window with the command's arguments (WorkingWindow::Args), or brings the open window
// to the front and hands it the arguments (WorkingWindow::Reopen).
void RegisterWindowEntry(WindowEntry entry);

template <typename W>
void RegisterWindow(const QString& command, const QString& objectName, WindowPlace place,
                    WindowAccess access = Access::Anyone)
{
    RegisterWindowEntry(
        {command, objectName, place, access,
         [](Session& s, WindowHost* frame) -> QWidget* { return new W(s, frame); }});
}

// Every registered window, in the order of registration.
const std::vector<WindowEntry>& RegisteredWindows();
