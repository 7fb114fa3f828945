// The printed forms of the cash and bank books: the bank cash book ("BankCash", legal paper in
// landscape), the cash and bank balances of a day ("Cashbank", A4 portrait) and the day book
// ("DayBook", A4 portrait, the main menus hidden while its preview is open).
#pragma once

#include "layout/ReportLayout.h"

#include <QString>

inline const QString kBankCashName = QStringLiteral("BankCash");
inline const QString kCashbankName = QStringLiteral("Cashbank");
inline const QString kDayBookName = QStringLiteral("DayBook");

// Seventeen boxes Text1 to Text17 under the captions of the book in two rows, the form number
// at the top right and the title "a}+s gubL lstfa" in lblfund; lbldate takes the dates.
ReportLayout BankCashLayout();
// Eight boxes text1 to text8 under the balance headings; lbldate is "ldltM " + date.
ReportLayout CashbankLayout(const QString& date);
// Four boxes (text1, text2, Text3, text4) under the day book's captions; lblAcName takes the
// title, the report footer's lblinwords and lblAmt the amount in words and the footer total.
ReportLayout DayBookLayout();
