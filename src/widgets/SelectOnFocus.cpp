// Selecting the whole text on entry. A box entered by the keyboard or by the program selects
// once the focus event is over, so that the line edit's own mask handling does not undo it. The
// first click after the box was entered selects on its release, whether the click gave the box
// the focus or found it there (entered by Enter, or in a window that the window manager
// activates before the press arrives): a selection made on the press would be undone by the
// press placing the cursor, or by the least move of the mouse. A drag that selects part of the
// text keeps that part; once the box was typed into or clicked, clicks place the cursor. A box
// whose window another window (or a pop-up) covered for a while is not entered again when the
// focus comes back to it: it keeps its cursor or its selection, and typing goes on where it
// stopped.
#include "widgets/SelectOnFocus.h"

#include "widgets/EnterAsTab.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

SelectOnFocus::SelectOnFocus(QWidget* box) : QObject(box), box_(box)
{
    // Left for another window, the box is left for good once another control of its window
    // takes the focus.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (away_ && now && now != box_) {
            const QWidget* form = EnterAsTab::FormOf(box_);
            if (form && form->isAncestorOf(now))
                away_ = false;
        }
    });
}

void SelectOnFocus::Install(QWidget* box)
{
    auto* filter = new SelectOnFocus(box);
    box->installEventFilter(filter);
    // An editable combo box or a spin box takes the focus, its line edit the clicks.
    if (!qobject_cast<QLineEdit*>(box)) {
        if (auto* edit = box->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly))
            edit->installEventFilter(filter);
    }
}

bool SelectOnFocus::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        if (away_) {
            away_ = false; // back as it was left
            break;
        }
        entered_ = true;
        // A click's own press follows its focus and selects on its release.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason)
            SelectSoon();
        break;
    case QEvent::FocusOut: {
        // The focus has moved already: to another control of the box's window, or away.
        QWidget* next = QApplication::focusWidget();
        const QWidget* form = EnterAsTab::FormOf(box_);
        away_ = !next || !form || !form->isAncestorOf(next);
        if (!away_)
            entered_ = false;
        selectOnRelease_ = false;
        break;
    }
    case QEvent::KeyPress:
        entered_ = false;
        break;
    case QEvent::MouseButtonPress:
        selectOnRelease_ = entered_;
        entered_ = false;
        pressedAt_ = static_cast<QMouseEvent*>(event)->position().toPoint();
        break;
    case QEvent::MouseButtonRelease:
        if (selectOnRelease_) {
            selectOnRelease_ = false;
            const QPoint moved =
                static_cast<QMouseEvent*>(event)->position().toPoint() - pressedAt_;
            if (moved.manhattanLength() < QApplication::startDragDistance())
                SelectSoon();
        }
        break;
    default:
        break;
    }
    return false;
}

void SelectOnFocus::SelectSoon()
{
    QTimer::singleShot(0, this, [this] {
        if (box_->hasFocus())
            SelectControlText(box_);
    });
}

void SelectControlText(QWidget* box)
{
    if (auto* edit = qobject_cast<QLineEdit*>(box))
        edit->selectAll();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(box))
        spin->selectAll();
    else if (auto* combo = qobject_cast<QComboBox*>(box); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
}
