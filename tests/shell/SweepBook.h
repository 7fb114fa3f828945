// A small office whose every window has something to show, for the font sweep: the built-in
// chart with a bank, an income and an expense account, a supplier, a stock item and a member's
// loan; the opening balance, a voucher of each journal and inventory type, a purchase order,
// the loan's set-up, schedule, disbursement and receipt, and a bill pad registered, issued and
// received. The working date follows every voucher.
#pragma once

#include "support/OfficeFixture.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

struct SweepBook {
    int CashSubLedger = 0;
    int Bank = 0;
    int Income = 0;
    int Expense = 0;
    int Supplier = 0;
    int Item = 0;
    int Loan = 0;
    QString LoanName;
    QString BankName;
    QString SupplierName;
    // Every voucher of the year but the opening balance: its number and type.
    std::vector<std::pair<int, QString>> Vouchers;
    int LoanReceiptNo = 0;
    int PurchaseOrderNo = 0;
    // The texts of the data as the windows show them: the voucher references are Latin, the
    // names, narrations and units legacy.
    QStringList Latin;
    QStringList Legacy;
    // The references whose class letter the check list and the voucher search keep as it is
    // in their legacy class references (they spell only A, B and C in the legacy font).
    QStringList UnspelledReferences;

    // Notes a voucher's reference.
    void Reference(QChar classLetter, const QString& serial);
};

// Writes the book into a working office (OfficeFixture::Contents::WorkingOffice).
SweepBook WriteSweepBook(OfficeFixture& office);
