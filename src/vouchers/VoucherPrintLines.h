// The lines of one posted voucher as the voucher print reads them: one query on Master and the
// chart, read into memory, so no query stays open while the print is shown.
#pragma once

#include "money/Money.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>
#include <vector>

// One Master row of the voucher with its account's sub-ledger code and name. Null texts read
// as empty, except PaidTo, whose Null the print shows as "===", and the purchase references,
// which the inventory prints show as " ".
struct VoucherPrintLine {
    int IndexRec = 0;
    QString BillNo;
    int SubCode = 0; // Acc.SubCode
    int RecNo = 0;
    QString VC; // the class letter
    int VoucherNo = 0;
    QString Vno; // the class serial
    QString Date;
    Money Debit;
    Money Credit;
    QString Vtype;
    QString Remarks; // the voucher narration
    QString Particular;
    QString ChequeNo;
    std::optional<QString> PaidTo;
    QString Name; // Acc.Name
    bool NameIsNull = false;
    int Uid = 0;
    // The stock columns, which the inventory prints read.
    int Code = 0;
    QString Unit;
    double QtyIn = 0;  // PQty
    double QtyOut = 0; // SQty
    double Rate = 0;
    std::optional<QString> PONo;
    std::optional<QString> PurBillNo;
    std::optional<QString> BillDate;
};

// The lines of voucher voucherNo in fiscal year fyear, in Index_Rec order; lines whose account
// is not in the chart are left out. Empty when there are none. Throws DbError.
std::vector<VoucherPrintLine> ReadVoucherPrintLines(const QSqlDatabase& db, int voucherNo,
                                                    int fyear);
