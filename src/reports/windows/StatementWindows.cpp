// What the statement windows share on the screen.
#include "reports/windows/StatementWindows.h"

#include "db/Session.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

// Sees the keys of the whole program and takes Ctrl+C in one window.
class CopyKey : public QObject {
public:
    // The filter is installed on the application, so it sees a key before the focused text box
    // does. Its parent is the window, so it is deleted with that window.
    CopyKey(QWidget* window, std::function<void()> action)
        : QObject(window), window_(window), action_(std::move(action))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        auto* control = qobject_cast<QWidget*>(watched);
        // Only plain Ctrl+C counts, so Ctrl+Shift+C passes through. Only the focus widget counts,
        // so a key seen again on its way up to the parents is not taken twice. Only a widget of
        // this window counts, so other windows keep their own copy.
        if (key->key() != Qt::Key_C || key->modifiers() != Qt::ControlModifier || !control ||
            control != QApplication::focusWidget() ||
            (control != window_ && !window_->isAncestorOf(control)))
            return false;
        // Accepting ShortcutOverride keeps Qt from treating Ctrl+C as a shortcut and delivers it
        // as a key press, where the action runs. Returning true on that press stops the text box's
        // own copy.
        if (event->type() == QEvent::ShortcutOverride)
            event->accept(); // comes back as the key press
        else
            action_();
        return true;
    }

private:
    QWidget* window_;
    std::function<void()> action_;
};

void SetOpenerEnabled(WindowHost* frame, const QString& opener, bool enabled)
{
    // With no frame or no caller name, nothing changes.
    if (!frame || opener.isEmpty())
        return;
    if (QWidget* window = frame->FindChildWindow(opener))
        window->setEnabled(enabled);
}

} // namespace

void ApplyOpenerOnLoad(const Session& session, WindowHost* frame, OpenerRule rule)
{
    SetOpenerEnabled(frame, OpenerToDisable(rule, session.StatementCaller), false);
}

void ApplyOpenerOnClose(Session& session, WindowHost* frame, OpenerRule rule)
{
    SetOpenerEnabled(frame, OpenerToEnable(rule, session.StatementCaller), true);
    // ClearsCallerOnClose decides whether the caller's name is dropped.
    if (ClearsCallerOnClose(rule))
        session.StatementCaller.clear();
}

void InstallCopyKey(QWidget* window, std::function<void()> action)
{
    // No pointer is kept, because the window owns the filter through its parent.
    new CopyKey(window, std::move(action));
}

std::optional<bool> EnterPress(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return std::nullopt;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return std::nullopt;
    // Shift+Enter gives false, meaning backward. Any other modifier, or none, gives true.
    return !(key->modifiers() & Qt::ShiftModifier);
}
