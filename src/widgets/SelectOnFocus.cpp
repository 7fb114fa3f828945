// Selecting the whole text on entry. The selection is made once the focus event is over, so
// that neither the line edit's own mask handling nor a mouse click undoes it.
#include "widgets/SelectOnFocus.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

void SelectOnFocus::Install(QWidget* box)
{
    box->installEventFilter(new SelectOnFocus(box));
}

bool SelectOnFocus::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        QPointer<QWidget> box = qobject_cast<QWidget*>(watched);
        QTimer::singleShot(0, this, [box] {
            if (box && box->hasFocus())
                SelectControlText(box);
        });
    }
    return false;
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
