// Enter as Tab and Escape-closes, through one application-wide filter per window that looks
// only at keys for the focused control of that window.
#include "widgets/EnterAsTab.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>

namespace {

// KeepEnter sets this property on a control; KeepsEnter reads it on the control and its parents.
const char* const kKeepEnter = "vjKeepEnter";

} // namespace

EnterAsTab::EnterAsTab(QWidget* window, Keys keys) : QObject(window), window_(window), keys_(keys)
{
}

EnterAsTab* EnterAsTab::Install(QWidget* window, Keys keys)
{
    auto* filter = new EnterAsTab(window, keys);
    // The filter is installed on the application rather than the window, so it sees a key press
    // before the focused control does.
    qApp->installEventFilter(filter);
    return filter;
}

void EnterAsTab::KeepEnter(QWidget* control)
{
    control->setProperty(kKeepEnter, true);
}

bool EnterAsTab::KeepsEnter(const QWidget* control)
{
    for (const QWidget* w = control; w; w = w->parentWidget()) {
        if (w->property(kKeepEnter).toBool())
            return true;
        // The climb stops at the first window, so a mark on a window's owner does not reach a
        // dialog opened from it.
        if (w->isWindow())
            break;
    }
    return false;
}

void EnterAsTab::SetEscapeAction(std::function<void()> action)
{
    escapeAction_ = std::move(action);
}

QWidget* EnterAsTab::FormOf(QWidget* control)
{
    QWidget* w = control;
    // The climb stops at a top-level window or at the widget placed directly inside an MDI
    // sub-window.
    while (w && !w->isWindow() && !qobject_cast<QMdiSubWindow*>(w->parentWidget()))
        w = w->parentWidget();
    return w;
}

bool EnterAsTab::FocusNextField(QWidget* from, bool forward)
{
    QWidget* form = FormOf(from);
    if (!form)
        return false;
    for (QWidget* w = forward ? from->nextInFocusChain() : from->previousInFocusChain();
         w && w != from; w = forward ? w->nextInFocusChain() : w->previousInFocusChain()) {
        // Only controls Tab itself would stop at are taken. The loop ends when it comes back round
        // to `from`, so a form with no other such control gives false.
        if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy() &&
            w->isEnabled() && w->isVisibleTo(form) && form->isAncestorOf(w)) {
            w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

void EnterAsTab::CloseWindow(QWidget* window)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        sub->close();
    else
        window->close();
}

bool EnterAsTab::eventFilter(QObject* watched, QEvent* event)
{
    // window_ is a QPointer, so once the window is destroyed the filter passes every key on.
    if (event->type() != QEvent::KeyPress || !window_)
        return false;
    auto* control = qobject_cast<QWidget*>(watched);
    // Every window's filter sees every key press in the application, so each one acts only on the
    // focused control inside its own window.
    if (!control || control != QApplication::focusWidget() ||
        (control != window_ && !window_->isAncestorOf(control)))
        return false;

    const auto* key = static_cast<QKeyEvent*>(event);
    // Enter on the keypad carries KeypadModifier; with it removed, that key counts as plain Enter.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && (keys_ & EnterKey) &&
        (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier)) {
        if (KeepsEnter(control))
            return false;
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            button->click();
            return true;
        }
        // Shift+Enter moves backward. The key is consumed even when there is no field to move to.
        FocusNextField(control, modifiers == Qt::NoModifier);
        return true;
    }
    if (key->key() == Qt::Key_Escape && (keys_ & EscapeKey) && modifiers == Qt::NoModifier) {
        if (escapeAction_)
            escapeAction_();
        else
            CloseWindow(window_);
        return true;
    }
    return false;
}
