// The mark of optional fields left blank.
#include "EmptyFieldMarker.h"

#include <QEvent>
#include <QLineEdit>

QString FieldTextOrMark(const QString& text)
{
    // Text made only of spaces counts as blank, so "  " is saved as the mark.
    return text.trimmed().isEmpty() ? EmptyFieldMark : text;
}

bool HasFieldValue(const QString& text)
{
    return text != EmptyFieldMark;
}

void EmptyFieldMarker::Install(QLineEdit* box)
{
    // The filter is parented to the box, so it is deleted along with it.
    box->installEventFilter(new EmptyFieldMarker(box));
}

bool EmptyFieldMarker::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        auto* box = static_cast<QLineEdit*>(watched);
        if (box->text().trimmed().isEmpty())
            box->setText(EmptyFieldMark);
    }
    // Returning false lets the box still handle the focus-out itself.
    return false;
}
