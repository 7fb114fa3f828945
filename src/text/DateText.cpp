// Reading the parts of a date text.
#include "text/DateText.h"

#include "text/BsCalendar.h"

// Reads digits from the start and stops at the first other character. "03" gives 3 and "3÷" gives
// 3, while "÷5" or "" gives 0, which every range check below refuses.
int LeadingDateNumber(const QString& part)
{
    int value = 0;
    for (qsizetype i = 0; i < part.size() && part[i] >= '0' && part[i] <= '9'; ++i)
        value = value * 10 + (part[i].unicode() - '0');
    return value;
}

// Checks in a fixed order and reports only the first failure: the characters, then the year, the
// month and the day. The parts are taken by place: the year from characters 0 to 3, the month from
// 5 and 6, the day from the last two. So "2084÷03÷32" passes with year 2084, month 3 and day 32.
DateTextCode ValidateDateText(const QString& text)
{
    for (const QChar c : text) {
        if ((c < '0' || c > '9') && c != BsDateSeparator)
            return DateBadCharacter;
    }
    const int year = LeadingDateNumber(text.mid(0, 4));
    if (year < 1500 || year > 6000)
        return DateBadYear;
    const int month = LeadingDateNumber(text.mid(5, 2));
    if (month < 1 || month > 12)
        return DateBadMonth;
    const int day = LeadingDateNumber(text.right(2));
    if (day < 1 || day > 32)
        return DateBadDay;
    return DateValid;
}

QString DateTextMessage(DateTextCode code)
{
    switch (code) {
    case DateBadCharacter:
        return QStringLiteral("Not a valid date.");
    case DateBadYear:
        return QStringLiteral("Not a valid year [Year must be in between 1500 to 6000]");
    case DateBadMonth:
        return QStringLiteral("Not a valid Month [Month must be in between 1 to 12]");
    case DateBadDay:
        return QStringLiteral("Not a valid day [Day must be in between 1 to 32]");
    case DateValid:
        break;
    }
    // DateValid, and any value outside the enum, gives an empty message.
    return {};
}

QString CalendarDayRefusal(const QString& date, const QString& what)
{
    const int year = LeadingDateNumber(date.mid(0, 4));
    const int month = LeadingDateNumber(date.mid(5, 2));
    const int day = LeadingDateNumber(date.right(2));
    // Only the shown copy takes slashes; the parts above are read from the text as stored.
    const QString shown = QString(date).replace(BsDateSeparator, '/');
    // The year is checked first, so BsMonthLength is only asked for a year within the calendar's
    // bounds.
    if (year < FirstBsYear || year > LastBsYear)
        return QString("The %1 %2 is no day of the calendar: its years run from %3 to %4.")
            .arg(what, shown)
            .arg(FirstBsYear)
            .arg(LastBsYear);
    const int length = BsMonthLength(year, month);
    if (day > length)
        return QString("The %1 %2 is no day of the calendar: month %3 of %4 has %5 days.")
            .arg(what, shown, date.mid(5, 2))
            .arg(year)
            .arg(length);
    return {};
}

QString LastDayOfMonth(int year, int month)
{
    return QStringLiteral("%1%2%3%4%5")
        .arg(year, 4, 10, QChar('0'))
        .arg(BsDateSeparator)
        .arg(month, 2, 10, QChar('0'))
        .arg(BsDateSeparator)
        .arg(BsMonthLength(year, month), 2, 10, QChar('0'));
}
