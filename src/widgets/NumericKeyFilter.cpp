// The numeric key filter.
#include "widgets/NumericKeyFilter.h"

#include "money/TypedFigure.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

NumericKey FilterNumericKey(int code, NumericBox box)
{
    if (code == 8 || (code >= '0' && code <= '9'))
        return NumericKey::Keep;
    if (box == NumericBox::Digits)
        return NumericKey::Drop;
    return MayStandInFigure(QChar(code)) ? NumericKey::Keep : NumericKey::DropWithBeep;
}

bool FigureKeyDropped(QChar typed)
{
    const NumericKey key = FilterNumericKey(typed.unicode(), NumericBox::Figure);
    if (key == NumericKey::DropWithBeep)
        QApplication::beep();
    return key != NumericKey::Keep;
}

NumericKeyFilter::NumericKeyFilter(QLineEdit* box, NumericBox kind) : QObject(box), kind_(kind) {}

void NumericKeyFilter::Install(QLineEdit* box, NumericBox kind)
{
    box->installEventFilter(new NumericKeyFilter(box, kind));
}

bool NumericKeyFilter::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString typed = key->text();
    if (typed.size() != 1 || (typed[0].unicode() < 32 && typed[0] != '\b') ||
        typed[0].unicode() == 127)
        return false;
    switch (FilterNumericKey(typed[0].unicode(), kind_)) {
    case NumericKey::Keep:
        return false;
    case NumericKey::DropWithBeep:
        QApplication::beep();
        return true;
    case NumericKey::Drop:
        return true;
    }
    return false;
}
