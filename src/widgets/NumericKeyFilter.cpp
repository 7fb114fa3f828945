// The numeric key filter.
#include "widgets/NumericKeyFilter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

NumericKey FilterNumericKey(int code, const QString& text, bool dotAllowed)
{
    if (code == 8 || (code >= '0' && code <= '9'))
        return NumericKey::Keep;
    if (!dotAllowed)
        return NumericKey::Drop;
    if (code == '.' && !text.contains('.'))
        return NumericKey::Keep;
    return NumericKey::DropWithBeep;
}

QString TextBesideTyping(const QLineEdit* box)
{
    QString text = box->text();
    if (box->hasSelectedText())
        text.remove(box->selectionStart(), box->selectionLength());
    return text;
}

NumericKeyFilter::NumericKeyFilter(QLineEdit* box, bool dotAllowed)
    : QObject(box), box_(box), dotAllowed_(dotAllowed)
{
}

void NumericKeyFilter::Install(QLineEdit* box, bool dotAllowed)
{
    box->installEventFilter(new NumericKeyFilter(box, dotAllowed));
}

void NumericKeyFilter::InstallWholeNumber(QLineEdit* box)
{
    Install(box, true);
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
    switch (FilterNumericKey(typed[0].unicode(), TextBesideTyping(box_), dotAllowed_)) {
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
