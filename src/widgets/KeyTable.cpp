// A window's keys as a table, and the filter that reads it.
#include "widgets/KeyTable.h"

#include "core/Prompt.h"
#include "widgets/EnterAsTab.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>

KeyTable::KeyTable(QWidget* window) : QObject(window), window_(window) {}

KeyTable::~KeyTable()
{
    qApp->removeEventFilter(this);
}

void KeyTable::OnWindow(Key key, std::function<void()> action)
{
    entries_.push_back({nullptr, {key}, [action = std::move(action)](QKeyEvent*) {
                            action();
                            return true;
                        }});
}

void KeyTable::On(QWidget* control, std::vector<Key> keys, std::function<void()> action)
{
    entries_.push_back({control, std::move(keys), [action = std::move(action)](QKeyEvent*) {
                            action();
                            return true;
                        }});
}

void KeyTable::OnEnterMovingOn(QWidget* control, std::function<void()> step)
{
    On(control, Enter(), [control, step = std::move(step)] {
        if (step)
            step();
        EnterAsTab::FocusNextField(control);
    });
}

void KeyTable::OnKeys(QWidget* control, std::vector<Key> keys, Decision action)
{
    entries_.push_back({control, std::move(keys), std::move(action)});
}

void KeyTable::OnAnyKey(QWidget* control, Decision action)
{
    entries_.push_back({control, {}, std::move(action)});
}

void KeyTable::OnCharacter(QWidget* control, std::function<bool(QChar typed)> action)
{
    OnAnyKey(control, [action = std::move(action)](QKeyEvent* key) {
        const QString typed = key->text();
        return typed.size() == 1 && typed.at(0).isPrint() && action(typed.at(0));
    });
}

void KeyTable::Install()
{
    qApp->removeEventFilter(this);
    qApp->installEventFilter(this);
}

bool KeyTable::Matches(const std::vector<Key>& keys, const QKeyEvent* key)
{
    if (keys.empty())
        return true;
    for (const Key& k : keys)
        if (key->key() == k.Code && (k.AnyModifiers || key->modifiers() == k.Modifiers))
            return true;
    return false;
}

bool KeyTable::IsWindowKey(const QKeyEvent* key) const
{
    for (const Entry& e : entries_)
        if (!e.Control && Matches(e.Keys, key))
            return true;
    return false;
}

bool KeyTable::Press(QWidget* control, QKeyEvent* key) const
{
    // The window's keys first, then the control's, each in the order entered; the first entry
    // that takes the key ends the search.
    for (const bool windowKeys : {true, false}) {
        for (const Entry& e : entries_) {
            if ((e.Control == nullptr) != windowKeys || !Matches(e.Keys, key))
                continue;
            if (e.Control && e.Control != control && !e.Control->isAncestorOf(control))
                continue;
            bool taken = true;
            Trap([&] { taken = e.Action(key); });
            if (taken)
                return true;
        }
    }
    return false;
}

bool KeyTable::eventFilter(QObject* watched, QEvent* event)
{
    auto* control = qobject_cast<QWidget*>(watched);
    if (!control || !window_ || (control != window_ && !window_->isAncestorOf(control)))
        return false;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        if (control == QApplication::focusWidget() && IsWindowKey(static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        return false;
    case QEvent::KeyPress:
        return control == QApplication::focusWidget() &&
               Press(control, static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
        if (control == current_)
            return false; // back from another window or a pop-up
        if (control == leaving_) {
            current_ = control; // put back by its own leaving (a refusal): it was never left
            return false;
        }
        if (QWidget* left = current_; left && Left)
            Trap([&] { Left(left); });
        current_ = control;
        if (Entered)
            Trap([&] { Entered(control); });
        return false;
    case QEvent::FocusOut:
        // While a control's leaving runs, the control the focus was going to loses it without
        // having had it when the leaving puts the focus back (a refusal): it is not left.
        if (leaving_)
            return false;
        // The focus has moved already: left for another control of the window, or kept.
        if (QWidget* next = QApplication::focusWidget(); (control == current_ || !current_) &&
                                                         next && next != control &&
                                                         window_->isAncestorOf(next)) {
            current_ = nullptr;
            leaving_ = control;
            if (Left)
                Trap([&] { Left(control); });
            leaving_ = nullptr;
        }
        return false;
    default:
        return Other && Other(control, event);
    }
}
