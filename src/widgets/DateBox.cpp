// The date box, its check with messages and its silent repair.
#include "widgets/DateBox.h"

#include "text/DateText.h"

#include "core/Prompt.h"
#include "text/BsCalendar.h"
#include "text/TextScript.h"
#include "widgets/EnterAsTab.h"
#include "widgets/SelectOnFocus.h"

#include <QKeyEvent>

#include <algorithm>

namespace {

bool IsDigits(const QString& part)
{
    // Empty is not digits; only ASCII 0 to 9 count.
    if (part.isEmpty())
        return false;
    for (const QChar c : part) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

QString TwoDigits(int value)
{
    // Zero-padded to at least two: 5 gives "05".
    return QStringLiteral("%1").arg(value, 2, 10, QChar('0'));
}

} // namespace

DateBox::DateBox(QWidget* parent) : QLineEdit(parent)
{
    setInputMask(DateBoxMask);
    setFont(FontFor(TextScript::Legacy));
    SelectOnFocus::Install(this);
}

void DateBox::keyPressEvent(QKeyEvent* event)
{
    // The keypad flag is masked so keypad Enter acts as Return: plain Enter moves forward,
    // Shift+Enter back; other modifier combinations are passed to QLineEdit.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier)) {
        EnterAsTab::FocusNextField(this, modifiers == Qt::NoModifier);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

bool CheckDateBox(QLineEdit& box)
{
    const QString text = box.displayText();
    const DateTextCode code = ValidateDateText(text);
    // The untouched mask becomes NoDate silently; neither it nor NoDate shows a message, yet both
    // fail.
    if (text == BlankDateMask) {
        box.setText(NoDate);
        return false;
    }
    if (text == NoDate)
        return false;
    if (code == DateValid)
        return true;
    ShowMessage(DateTextMessage(code));
    // The selection marks the bad part in the yyyy?mm?dd layout: year at 0 to 4, month at 5 to 7,
    // day at 8 to 10.
    switch (code) {
    case DateBadYear:
        box.setSelection(0, 4);
        break;
    case DateBadMonth:
        box.setSelection(5, 2);
        break;
    case DateBadDay:
        box.setSelection(8, 2);
        break;
    default:
        box.selectAll();
        break;
    }
    return false;
}

bool CheckStoredDateBox(QLineEdit& box, const QString& what)
{
    if (!CheckDateBox(box))
        return false;
    const QString refusal = CalendarDayRefusal(box.displayText(), what);
    if (refusal.isEmpty())
        return true;
    ShowMessage(refusal);
    const int year = LeadingDateNumber(box.displayText().left(4));
    // An out-of-range year marks the year; otherwise the refusal is taken to be the day.
    if (year < FirstBsYear || year > LastBsYear)
        box.setSelection(0, 4);
    else
        box.setSelection(8, 2);
    return false;
}

bool RepairStoredDateBox(QLineEdit& box, const QString& what)
{
    const QString text = box.displayText();
    const int year = LeadingDateNumber(text.left(4));
    // Only a day past its month is refused; everything else is repaired as ever.
    if (text.size() == 10 && ValidateDateText(text) == DateValid && year >= FirstBsYear &&
        year <= LastBsYear) {
        if (const QString refusal = CalendarDayRefusal(text, what); !refusal.isEmpty()) {
            ShowMessage(refusal);
            box.setSelection(8, 2);
            return false;
        }
    }
    NormalizeDateBox(box);
    return true;
}

void NormalizeDateBox(QLineEdit& box)
{
    QString text = box.displayText();
    // Short text is padded with '=' so the fixed positions below exist.
    if (text.size() < 10)
        text = text.leftJustified(10, '=');
    const QString yearPart = text.mid(0, 4);
    const int year = LeadingDateNumber(yearPart);
    int month = LeadingDateNumber(text.mid(5, 2));
    int day = LeadingDateNumber(text.right(2));
    // Month and day are rewritten two-digit before the range tests, so the whole-string
    // comparisons with the first and last dates line up.
    text.replace(5, 2, TwoDigits(month));
    text.replace(text.size() - 2, 2, TwoDigits(day));

    // Any text outside the calendar, or with a year that is not all digits, is replaced by today
    // and selected whole.
    if (text == NoDate || text == BlankDateMask || text < FirstBsDate || text > LastBsDate ||
        !IsDigits(yearPart) || year < FirstBsYear || year > LastBsYear) {
        box.setText(TodayBs());
        box.selectAll();
        return;
    }
    // Month 13 becomes 12, and day 32 in a 30-day month becomes 30.
    month = std::clamp(month, 1, 12);
    const int length = BsMonthLength(year, month);
    day = std::clamp(day, 1, length);
    text.replace(5, 2, TwoDigits(month));
    text.replace(text.size() - 2, 2, TwoDigits(day));
    box.setText(text);
    box.setSelection(8, 2);
}
