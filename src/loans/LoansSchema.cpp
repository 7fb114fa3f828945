// The loans library's part of the office schema.
#include "loans/LoansSchema.h"

#include "db/OfficeSchema.h"

void RegisterLoansSchema()
{
    // One set-up row per loan in new books; older books may hold several for one account and
    // get a plain index.
    RegisterSchemaTables({}, {{"IX_Amortization_Accode", "Amortization", {"Accode"}, {}, true},
                              {"IX_AmDetails_Accode_Date", "AmDetails", {"Accode", "tDate"}},
                              {"IX_Master_Code_PaidUpto", "Master", {"Code", "PaidUpto"}}});
}
