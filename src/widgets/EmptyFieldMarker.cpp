// The mark of optional fields left blank.
#include "widgets/EmptyFieldMarker.h"

#include <QEvent>
#include <QLineEdit>

// The filter object is parented to the box, so it is deleted with the box.
void EmptyFieldMarker::Install(QLineEdit* box)
{
    box->installEventFilter(new EmptyFieldMarker(box));
}

bool EmptyFieldMarker::eventFilter(QObject* watched, QEvent* event)
{
    // Only the loss of focus is watched, and a box holding nothing but spaces also takes the mark.
    if (event->type() == QEvent::FocusOut) {
        auto* box = static_cast<QLineEdit*>(watched);
        if (box->text().trimmed().isEmpty())
            box->setText(EmptyFieldMark);
    }
    // Returning false passes every event on, so the box still handles its own focus-out.
    return false;
}
