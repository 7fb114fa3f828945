// The reports library's part of the office schema.
#include "reports/ReportsSchema.h"

#include "db/OfficeSchema.h"

void RegisterReportsSchema()
{
    // Remarks kept per voucher (party, care of, service); nothing in the program writes them.
    RegisterSchemaTables(
        {{"VRemarks",
          {PlainColumn("Voucher_No", "int"), PlainColumn("Fyear", "int"),
           PlainColumn("Party", "text(100)"), PlainColumn("CO", "text(100)"),
           PlainColumn("Remarks", "text(254)"), PlainColumn("Service", "text(100)")}}},
        // The lines of one reference account in a date range.
        {{"IX_Master_aCode_Date", "Master", {"aCode", "Date"}}});
}
