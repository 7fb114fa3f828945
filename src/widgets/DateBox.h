// The date box: a line edit with the mask "0000÷00÷00;=" whose text (displayText(), blanks
// shown as "=") is always ten characters; an untouched box reads BlankDateMask. The check and
// the repair that windows run on it are below.
#pragma once

#include "text/BsDate.h"
#include "text/DateText.h"

#include <QLineEdit>

inline const QString DateBoxMask = QStringLiteral(u"0000\u00F7"
                                                  "00\u00F7"
                                                  "00;=");

class DateBox : public QLineEdit {
    Q_OBJECT
public:
    explicit DateBox(QWidget* parent = nullptr);

    // The box's text with the blanks kept, e.g. "2081÷0=÷==".
    QString Date() const { return displayText(); }
    // Writes a date (or BlankDateMask to clear the box).
    void SetDate(const QString& date) { setText(date); }

protected:
    // Enter moves to the next field even in windows that handle Enter per control.
    void keyPressEvent(QKeyEvent* event) override;
};

// True only when the box holds a valid date. A blank box is set to NoDate, and NoDate fails,
// both without a message; any other failure shows its message and selects the wrong part.
// The focus is not moved.
bool CheckDateBox(QLineEdit& box);

// The check of a date that the window will store (a voucher's, a receipt's, a disbursement's, a
// year's bounds): CheckDateBox, then a day of the calendar (CalendarDayRefusal, text/DateText.h):
// a day past its month's length is refused in words naming the box (`what`), the day selected.
bool CheckStoredDateBox(QLineEdit& box, const QString& what);

// Repairs the box's text into a date of the calendar without a message: month and day written
// with two digits, a month clamped to 1 to 12 and a day to the month's length; a blank date,
// NoDate, a year that is not 1500 to 5000 or a date outside the calendar becomes today.
void NormalizeDateBox(QLineEdit& box);
// The repair of a date that the window will store (a receipt's, a disbursement's, a voucher's):
// NormalizeDateBox, but a day past its month's length (day 32 of a month of 31 days) is not
// turned into the month's last day: it is refused in words naming the box (`what`), as
// CheckStoredDateBox refuses it, the text kept and the day selected. True when repaired.
bool RepairStoredDateBox(QLineEdit& box, const QString& what);
