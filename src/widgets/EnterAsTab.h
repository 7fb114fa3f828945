// Enter moves to the next field as Tab does and Escape closes the window: one filter that a
// window installs in one line, EnterAsTab::Install(this). It sees the keys of every control
// of the window before the control does.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class EnterAsTab : public QObject {
    Q_OBJECT
public:
    enum Key { EnterKey = 0x1, EscapeKey = 0x2 };
    Q_DECLARE_FLAGS(Keys, Key)

    // Installs the filter for the window (owned by the window). Shift+Enter moves back; Enter
    // on a focused button presses the button.
    static EnterAsTab* Install(QWidget* window, Keys keys = Keys(EnterKey | EscapeKey));

    // The control and everything inside it handle Enter themselves (pop-up lists, grids, the
    // calculator's paper).
    static void KeepEnter(QWidget* control);
    static bool KeepsEnter(const QWidget* control);

    // Replaces what Escape does (by default the window closes), e.g. the window's Close command.
    void SetEscapeAction(std::function<void()> action);

    // Moves the focus from a control to the next (or previous) control in tab order of its
    // window; false when there is none.
    static bool FocusNextField(QWidget* from, bool forward = true);
    // The window a control belongs to: its top-level window, or the form inside an MDI
    // sub-window.
    static QWidget* FormOf(QWidget* control);
    // Closes a window, with its MDI sub-window when it has one.
    static void CloseWindow(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    EnterAsTab(QWidget* window, Keys keys);

    QPointer<QWidget> window_;
    Keys keys_;
    std::function<void()> escapeAction_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(EnterAsTab::Keys)
