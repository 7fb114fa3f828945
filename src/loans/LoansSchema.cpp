// The loans library's part of the office schema.
#include "loans/LoansSchema.h"

#include "db/OfficeSchema.h"

void RegisterLoansSchema()
{
    // The member groups that Acc.GroupID names; the loan reports read them, no window keeps
    // them. One set-up row per loan in new books; older books may hold several for one account
    // and get a plain index. The disbursement report reads the lines of a status by date. A
    // paid-up-to date on an interest line only is found through a loan's vouchers and the
    // interest account's line in each, by account, year and voucher; with the date last, the
    // embedded engine takes it for the lines up to a date even in books never analysed.
    RegisterSchemaTables(
        {{"LocalGroup", {PlainColumn("LocalID", "int"), PlainColumn("Name", "text(50)")}}},
        {{"IX_Amortization_Accode", "Amortization", {"Accode"}, {}, true},
         {"IX_AmDetails_Accode_Date", "AmDetails", {"Accode", "tDate"}},
         {"IX_Master_Code_PaidUpto", "Master", {"Code", "PaidUpto"}},
         {"IX_Master_Status_Date", "Master", {"Status", "Date"}},
         {"IX_Master_Code_Fyear_Voucher_Date", "Master", {"Code", "Fyear", "Voucher_No", "Date"}}});
}
