// The numeric key filter.
#include "widgets/NumericKeyFilter.h"

#include "money/TypedFigure.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

NumericKey FilterNumericKey(int code, NumericBox box)
{
    // Backspace and the digits pass in every kind of box.
    if (code == 8 || (code >= '0' && code <= '9'))
        return NumericKey::Keep;
    // In a digits box every other code is dropped silently.
    if (box == NumericBox::Digits)
        return NumericKey::Drop;
    // In a figure box, MayStandInFigure decides between keeping the key and dropping it with a
    // beep.
    return MayStandInFigure(QChar(code)) ? NumericKey::Keep : NumericKey::DropWithBeep;
}

namespace {

// Whether the key is dropped from a box of the kind, with the beep of a key dropped so.
bool KeyDropped(QChar typed, NumericBox box)
{
    const NumericKey key = FilterNumericKey(typed.unicode(), box);
    // Only DropWithBeep beeps, but both kinds of drop return true.
    if (key == NumericKey::DropWithBeep)
        QApplication::beep();
    return key != NumericKey::Keep;
}

} // namespace

bool FigureKeyDropped(QChar typed)
{
    return KeyDropped(typed, NumericBox::Figure);
}

NumericKeyFilter::NumericKeyFilter(QLineEdit* box, NumericBox kind) : QObject(box), kind_(kind) {}

void NumericKeyFilter::Install(QLineEdit* box, NumericBox kind)
{
    // The filter is parented to the box, so it is deleted with it.
    box->installEventFilter(new NumericKeyFilter(box, kind));
}

bool NumericKeyFilter::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString typed = key->text();
    // Keys without exactly one character, control characters other than backspace, and DEL (127)
    // pass unfiltered; Ctrl shortcuts, whose text is a control character, reach the box this way.
    if (typed.size() != 1 || (typed[0].unicode() < 32 && typed[0] != '\b') ||
        typed[0].unicode() == 127)
        return false;
    // Returning true swallows the key press, so the box never sees a dropped key.
    return KeyDropped(typed[0], kind_);
}
