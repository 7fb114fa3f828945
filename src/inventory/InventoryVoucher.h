// An inventory voucher as the window hands it to the posting code and as loading gives it
// back: the voucher-level boxes and the line table, amounts in paisa.
#pragma once

#include "money/Money.h"
#include "vouchers/RowsFingerprint.h"
#include "vouchers/VoucherMode.h"

#include <QString>

#include <vector>

// One line of the line table.
struct InventoryLine {
    int SN = 0;          // the line's number (shown "000"), written to Rec_No
    int Code = 0;        // the account (Acc.Accode)
    QString Particulars; // the account name with the side mark that decided its side
    QString Remarks = QStringLiteral("===");
    QString BillNo = QStringLiteral("0");
    QString Unit = QStringLiteral("===");
    double Qty = 0;  // 0 on a line without stock
    double Rate = 0; // per unit of Unit
    Money Debit{};
    Money Credit{};
    friend bool operator==(const InventoryLine&, const InventoryLine&) = default;
};

// Its number after a line before it was removed.
inline void Renumber(InventoryLine& line, int number)
{
    line.SN = number;
}

struct InventoryVoucher {
    VoucherMode Mode = VoucherMode::New;
    // Edit: the number and class serial of the voucher the window loaded; 0 and "" when the
    // load failed (the window then shows the next free number, and the save numbers anew).
    int VoucherNo = 0;
    QString Vno;
    // Edit: the fingerprint of the voucher's stored rows as loading read them; replacing them
    // is refused when they changed since.
    RowsFingerprint LoadedRows;
    QString Vtype;
    QString Date;                            // Bikram Sambat date text
    QString Remarks = QStringLiteral("==="); // the voucher narration
    QString ChequeNo;                        // "===" is written when blank
    // The reference account as the box holds its name; the code is the one loading found
    // (aCode). The posting takes the code again from the name.
    QString ReferenceName;
    int ReferenceCode = 0;
    QString PONo = QStringLiteral("0");   // the purchase-order number box
    QString BillNo = QStringLiteral("0"); // the supplier's bill number (PurBillNo)
    QString BillDate = QStringLiteral("0000÷00÷00");
    QString Darta = QStringLiteral("0"); // the registration (darta) number box
    std::vector<InventoryLine> Lines;
    friend bool operator==(const InventoryVoucher&, const InventoryVoucher&) = default;
};
