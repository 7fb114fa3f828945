// Bikram Sambat dates as text "YYYY÷MM÷DD" (÷ is U+00F7, legacy code 247). Text order is date
// order; day "32" stands for the last day of a month.
#pragma once

#include <QChar>
#include <QString>

inline constexpr QChar BsDateSeparator = QChar(char16_t(0x00F7));

// No date; also what a cleared date box becomes after its check.
inline const QString NoDate = QStringLiteral(u"0000\u00F7"
                                             "00\u00F7"
                                             "00");
// The text of a date box in which nothing has been typed.
inline const QString BlankDateMask = QStringLiteral(u"====\u00F7==\u00F7==");
// The first and last dates of the calendar table.
inline const QString FirstBsDate = QStringLiteral(u"1500\u00F7"
                                                  "01\u00F7"
                                                  "01");
inline const QString LastBsDate = QStringLiteral(u"5000\u00F7"
                                                 "12\u00F7"
                                                 "31");

inline constexpr int FirstBsYear = 1500;
inline constexpr int LastBsYear = 5000;

// "YYYY÷MM÷DD" with the year as four digits and month and day as two.
inline QString MakeBsDate(int year, int month, int day)
{
    return QStringLiteral("%1%2%3%4%5")
        .arg(year, 4, 10, QChar('0'))
        .arg(BsDateSeparator)
        .arg(month, 2, 10, QChar('0'))
        .arg(BsDateSeparator)
        .arg(day, 2, 10, QChar('0'));
}
