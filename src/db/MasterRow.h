// A row of Master as the program writes it, each column a named field: the postings write
// their vouchers' rows through it (vouchers/VoucherRows.h), the opening balances their
// opening rows. A field left empty is not written: a new row keeps Null there, an updated row
// its value.
#pragma once

#include "money/Money.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <optional>
#include <utility>
#include <vector>

struct MasterRow {
    // A line's own.
    std::optional<int> RecNo = {};          // Rec_No: the line's number
    std::optional<QString> Particular = {}; // the line narration
    std::optional<Money> Debit = {};
    std::optional<Money> Credit = {};
    std::optional<int> Code = {}; // the account
    std::optional<QString> AcType = {};
    std::optional<QString> BillNo = {};
    std::optional<QString> CBillNo = {};
    std::optional<int> Bill2 = {};
    std::optional<int> CareOf = {};
    std::optional<int> ClaimR = {};
    std::optional<double> PQty = {};
    std::optional<double> SQty = {};
    std::optional<double> Rate = {};
    std::optional<QString> Unit = {}; // a null text is written as Null
    // The voucher's, the same on every row.
    std::optional<int> VoucherNo = {}; // Voucher_No
    std::optional<QString> Vno = {};   // the class serial
    std::optional<QString> VC = {};    // the class letter
    std::optional<QString> Date = {};
    std::optional<QString> Vtype = {};
    std::optional<QString> Status = {};
    std::optional<QString> Remarks = {};
    std::optional<QString> PaidTo = {};
    std::optional<QString> ChequeNo = {};
    std::optional<int> Bid = {};
    std::optional<int> CID = {};
    std::optional<int> UID = {};
    std::optional<int> Fyear = {};
    std::optional<int> ACode = {}; // aCode
    std::optional<QString> PaidUpto = {};
    std::optional<int> PONo = {};
    std::optional<QString> PurBillNo = {};
    std::optional<QString> BillDate = {};
    std::optional<int> DartaNo = {};
};

// The columns the row sets, in the table's order, with their values (amounts in rupees).
using MasterValue = std::pair<QString, QVariant>;
std::vector<MasterValue> MasterValues(const MasterRow& row);

// Writes the row's fields as a new row of that Index_Rec, or into the row of that Index_Rec.
// Throws DbError.
void InsertMasterRow(const QSqlDatabase& db, int indexRec, const MasterRow& row);
void UpdateMasterRow(const QSqlDatabase& db, int indexRec, const MasterRow& row);
