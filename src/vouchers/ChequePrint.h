// Cheques from bank payments: the bank credits of a date range, the cheque's date text, the
// margins the user types, and the cheque layout "CheckPrintR" with its one-row record set.
#pragma once

#include "core/InputCheck.h"
#include "layout/ExportTable.h"
#include "layout/ReportLayout.h"
#include "layout/ReportRecordSet.h"
#include "money/Money.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <vector>

// One credit line on an account of the bank sub-ledger.
struct BankCredit {
    QString VoucherRef; // class letter and serial
    QString Date;
    QString BankName;
    QString PaidTo;
    Money Amount;
};

// The bank credits of the year in the dates (both included) and of the type ("<All>" or empty
// for every type), the opening voucher left out, in voucher number and line order. Throws
// DbError.
std::vector<BankCredit> ReadBankCredits(const QSqlDatabase& db, int fyear, const QString& from,
                                        const QString& to, const QString& vtype);

// The list's captions and the texts of one row (the amount as "0.00").
const QStringList& BankCreditCaptions();
QStringList BankCreditCells(const BankCredit& credit);
// The export of the list's rows under its captions: the voucher reference in the ordinary font,
// the amount a figure, the rest in the legacy font.
ExportTable BankCreditExport(const QList<QStringList>& rows);

// The cheque date of a "YYYY÷MM÷DD" date: its digits as day, month, year, each followed by a
// blank, and one blank more ("2070÷04÷15" gives "1 5 0 4 2 0 7 0  "). Empty when the date does
// not hold eight digits.
QString ChequeDateText(const QString& date);

// The margins typed in LEFT and TOP, in twips.
struct ChequeMargins {
    int Left = 0;
    int Top = 0;
};
inline const QString kDefaultChequeTop = QStringLiteral("400");
inline const QString kDefaultChequeLeft = QStringLiteral("700");
// Each must be a whole number of twips from 0 up to what keeps the cheque on the A4 page; the
// first that is not gives the message and its box (TxtLeft, TxtTop). On success margins holds
// them.
InputCheck CheckChequeMargins(const QString& left, const QString& top, ChequeMargins& margins);

inline const QString kChequeLayoutName = QStringLiteral("CheckPrintR");
inline const QStringList kChequeFields = {"Date", "Customer", "Amount", "Inwords"};

// The cheque layout at those margins: A4 portrait, a detail band of the date, payee, amount
// and amount in words, the main menus hidden while its preview is open.
ReportLayout ChequeLayout(const ChequeMargins& margins);
// The one row that the cheque prints: the date text, the payee, the amount ("0.00") and its
// words.
ReportRecordSet ChequeRecords(const QString& dateText, const QString& payee, Money amount);
