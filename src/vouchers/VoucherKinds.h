// The kinds of voucher kept in Master: the journal window's types and class letters, the types
// other windows write, and the statuses that tell who wrote a voucher's rows.
#pragma once

#include "accounts/OpeningVoucher.h"

#include <QChar>
#include <QString>
#include <QStringList>

// The journal voucher window's types, sorted as its type boxes list them.
inline const QStringList kJournalTypes = {"Journal-A", "Journal-B", "Journal-D", "Journal-E",
                                          "Journal-F"};
inline const QString kReceiptType = QStringLiteral("Journal-A");
inline const QString kPaymentType = QStringLiteral("Journal-B");
inline const QString kDepositType = QStringLiteral("Journal-D");

// The types whose vouchers are the journal window's: "Journal" and "Journal-A" to "Journal-F"
// (older books hold the bare "Journal" and "Journal-C" too).
bool IsJournalType(const QString& vtype);

// Types written by the other windows: the inventory voucher's five.
inline const QString kPurchaseType = QStringLiteral("Purchase");
inline const QString kPurchaseReturnType = QStringLiteral("Purchase Return");
inline const QString kSalesType = QStringLiteral("Sales");
inline const QString kSalesReturnType = QStringLiteral("Sales Return");
inline const QString kStockJournalType = QStringLiteral("Stock Journal");
inline const QStringList kInventoryTypes = {kPurchaseType, kPurchaseReturnType, kSalesType,
                                            kSalesReturnType, kStockJournalType};
inline const QString kOpeningBalanceType = QStringLiteral("Opening Balance");

// The entry of a type list that stands for every type.
inline const QString kAllTypes = QStringLiteral("<All>");

// Statuses: who wrote the rows (the opening balances' kOpeningStatus comes with them).
inline const QString kJournalStatus = QStringLiteral("JV");
inline const QString kInventoryStatus = QStringLiteral("SP");
inline const QString kLoanStatus = QStringLiteral("Loan");
inline const QString kLoanReceiptStatus = QStringLiteral("LoanR");

// The opening-balance voucher's number in every year; vouchers of the year start at 2.
inline constexpr int kOpeningVoucherNo = 0;

// The class letter of a voucher type: its last character in upper case ("A" for an empty type).
QChar ClassLetterOf(const QString& vtype);

// The reference a user reads and prints: the class letter and the class serial ("A0012").
QString VoucherRef(QChar classLetter, const QString& serial);

// The SQL condition that the voucher of that number and year (two column expressions of the
// statement, e.g. "m.Voucher_No" and "m.Fyear") still holds an amount on a line of Master: a
// voucher whose every amount is 0 (a cancelled one) holds nothing, neither a bill number nor
// an order.
QString VoucherHoldsAmount(const QString& voucherNo, const QString& fyear);
