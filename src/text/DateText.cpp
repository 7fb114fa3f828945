// Reading the parts of a date text.
#include "text/DateText.h"

int LeadingDateNumber(const QString& part)
{
    int value = 0;
    for (qsizetype i = 0; i < part.size() && part[i] >= '0' && part[i] <= '9'; ++i)
        value = value * 10 + (part[i].unicode() - '0');
    return value;
}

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
    return {};
}
