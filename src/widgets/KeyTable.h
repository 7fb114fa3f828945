// A window's keys as a table: (control, key) -> action, and the one filter that reads it. The
// window's own keys (Ctrl+A, F2, ...) act in every control of the window and come before the
// frame's menu shortcuts; a control's keys act while it has the focus. The filter also tells the
// window which control got or lost the focus. It is installed on the application after the
// window's Enter and Escape keys (WorkingWindow::InstallKeys), so that it sees a key first, as
// the old windows' key preview did.
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <initializer_list>
#include <vector>

class QEvent;
class QKeyEvent;
class QWidget;

class KeyTable : public QObject {
public:
    // A key and its modifiers; Any: whatever the modifiers (Enter on the keypad comes with the
    // keypad's).
    struct Key {
        int Code = 0;
        Qt::KeyboardModifiers Modifiers = Qt::NoModifier;
        bool AnyModifiers = false;
    };
    static Key Ctrl(int code) { return {code, Qt::ControlModifier, false}; }
    static Key Plain(int code) { return {code, Qt::NoModifier, false}; }
    static Key Any(int code) { return {code, {}, true}; }
    // Return and the keypad's Enter, with any modifiers.
    static std::vector<Key> Enter() { return {Any(Qt::Key_Return), Any(Qt::Key_Enter)}; }
    static std::vector<Key> UpDown() { return {Any(Qt::Key_Up), Any(Qt::Key_Down)}; }

    // An action that decides whether it takes the key (false: the control gets it).
    using Decision = std::function<bool(QKeyEvent*)>;

    explicit KeyTable(QWidget* window);
    ~KeyTable() override;

    // A key of the whole window: it acts in every control and the frame's menu shortcuts of the
    // same keys wait for it.
    void OnWindow(Key key, std::function<void()> action);
    // Keys of a control (or of a control inside it, such as a combo box's line edit). The
    // entries are tried in the order entered, and the first that takes the key ends the
    // search: On's actions take it, a Decision says.
    void On(QWidget* control, std::vector<Key> keys, std::function<void()> action);
    void On(QWidget* control, Key key, std::function<void()> action)
    {
        On(control, std::vector<Key>{key}, std::move(action));
    }
    // Enter in the control: the step, if any, then the focus on to the next field.
    void OnEnterMovingOn(QWidget* control, std::function<void()> step = {});
    // The same, the action deciding whether it takes the key.
    void OnKeys(QWidget* control, std::vector<Key> keys, Decision action);
    // Every key of the control that no entry before took.
    void OnAnyKey(QWidget* control, Decision action);
    // The same for a key that types one printable character, the action deciding on it.
    void OnCharacter(QWidget* control, std::function<bool(QChar typed)> action);

    // The user entered a control of the window, or left it for another control of the window.
    // A control that the focus leaves for another window (a message, the calculator, a window
    // working for this one, or none while the window is hidden) or a pop-up is not left: the
    // focus coming back to it enters nothing, so nothing typed there is proposed or checked
    // anew; the focus coming back to another control leaves the first, then enters the other.
    // Any other event of a control inside the window, true when taken.
    std::function<void(QWidget*)> Entered;
    std::function<void(QWidget*)> Left;
    std::function<bool(QWidget*, QEvent*)> Other;

    // Starts reading the window's events.
    void Install();

    // The key's action, run as a step of an event handler (a failure is shown and the key
    // counts as taken); false when no entry takes it.
    bool Press(QWidget* control, QKeyEvent* key) const;
    // One of the window's own keys.
    bool IsWindowKey(const QKeyEvent* key) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        QWidget* Control = nullptr; // none: a key of the window
        std::vector<Key> Keys;      // none: every key
        Decision Action;
    };
    static bool Matches(const std::vector<Key>& keys, const QKeyEvent* key);

    QPointer<QWidget> window_;
    std::vector<Entry> entries_;
    QPointer<QWidget> current_; // the control the user is in
    QPointer<QWidget> leaving_; // the control whose leaving runs
};
