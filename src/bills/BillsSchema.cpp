// The bills library's part of the office schema.
#include "bills/BillsSchema.h"

#include "db/OfficeSchema.h"

void RegisterBillsSchema()
{
    // Registers two tables, BillType keyed by BillID and MappingBill keyed by Subcode. It also
    // registers indexes on the pad and bill tables, on the column pairs this library's pad lookups
    // filter by: pad, number and year.
    RegisterSchemaTables(
        {{"BillType",
          {KeyColumn("BillID"), PlainColumn("BillName", "text(50)"), PlainColumn("NOBPP", "int"),
           PlainColumn("SubCode", "int"), PlainColumn("Rate", "float")}},
         {"MappingBill",
          {KeyColumn("Subcode"), PlainColumn("Name", "text(50)"),
           PlainColumn("MapIn", "text(1000)")}}},
        {{"IX_TblCIB_PADID", "TblCIB", {"padid"}},
         {"IX_TblCIB_ACID_Date", "TblCIB", {"Acid", "date"}},
         {"IX_tblTransaction_PadID_TranID", "TBLTRANSACTION", {"padid", "tranid"}},
         {"IX_TblBill_TranID_Fyear", "TblBill", {"TranID", "Fyear"}},
         {"IX_tblBillStock_PADID_Fyear", "tblBillStock", {"PADID", "Fyear"}},
         {"IX_BillRecord_Accode_bFrom", "BillRecord", {"Accode", "bFrom"}}});
}
