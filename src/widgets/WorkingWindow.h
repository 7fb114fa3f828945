// The base of the program's working windows: the session and the frame they live in, the main
// menu's lock, one trap for event handlers, Escape and closing. A window holds its controls and
// handlers; its SQL and calculations live in the logic beside it.
#pragma once

#include "core/InputCheck.h"
#include "core/Prompt.h"
#include "widgets/Commands.h"
#include "widgets/EnterAsTab.h"
#include "widgets/MainMenuLock.h"
#include "widgets/WaitCursor.h"

#include <QPointer>
#include <QWidget>

#include <type_traits>

class CalculatorWindow;
class WindowHost;
struct Session;

class WorkingWindow : public QWidget {
    Q_OBJECT
public:
    // frame may be null: the window then runs without a frame (tests of a window alone).
    WorkingWindow(Session& session, WindowHost* frame, QWidget* parent = nullptr);
    ~WorkingWindow() override;

    // What the command that opened the window carried (set before LoadWindow).
    const CommandArgs& Args() const { return args_; }
    void SetArgs(const CommandArgs& args) { args_ = args; }
    // The registry hands the window, while it is open, the arguments of its command run again
    // (after bringing it to the front); by default they are kept as Args.
    virtual void Reopen(const CommandArgs& args) { SetArgs(args); }

    // Fills the window once it is placed; the registry calls it after showing the window.
    virtual void LoadWindow() {}

    // Closes the window, with its sub-window of the frame when it has one.
    void CloseWindow();

    // Hides the window, with its sub-window of the frame, while another window works for it,
    // and shows it again with the focus in the control that had it (when it still can take it).
    void HideInFrame();
    void ShowInFrame();

protected:
    // Enter moves to the next field and Escape runs EscapePressed, as keys says.
    EnterAsTab* InstallKeys(EnterAsTab::Keys keys = EnterAsTab::Keys(EnterAsTab::EnterKey |
                                                                     EnterAsTab::EscapeKey));
    // What Escape does: by default the window closes.
    virtual void EscapePressed() { CloseWindow(); }

    // Disables the six main-menu items until the window closes; other working windows that
    // hold them keep them disabled after this one closes.
    void HoldMainMenu() { menu_.Hold(); }
    void ReleaseMainMenu() { menu_.Release(); }

    // Runs one step of an event handler; a failure is shown as "number: description" and the
    // window stays as it was. False when the step failed, or when a step that answers (returns
    // bool) answered false: the handler then stops as the step did.
    template <typename Step> bool Run(Step&& step)
    {
        if constexpr (std::is_same_v<std::invoke_result_t<Step&>, bool>) {
            bool answer = false;
            return Trap([&] { answer = step(); }) && answer;
        } else {
            return Trap(std::forward<Step>(step));
        }
    }

    // Shows a failed check's message and puts the focus in its box; true when the check
    // failed.
    bool Refused(const InputCheck& check);

    // Ctrl+E: the calculator, one for the window, placed in the frame and brought forward; it
    // closes with the window.
    CalculatorWindow* ShowCalculator();

    // Closing: MayClose false keeps the window open; Closing runs once when it does close,
    // before the main menu's lock is given back.
    virtual bool MayClose() { return true; }
    virtual void Closing() {}

    void closeEvent(QCloseEvent* event) final;

    Session& session_;
    WindowHost* frame_;

private:
    MainMenuGuard menu_;
    QPointer<CalculatorWindow> calculator_;
    QPointer<QWidget> focusWhenHidden_;
    CommandArgs args_;
    bool closed_ = false;
};
