// The office tables that only the chart of accounts names.
#include "accounts/AccountsSchema.h"

#include "db/OfficeSchema.h"

void RegisterAccountsSchema()
{
    RegisterSchemaTables({
        {"TblBillSetting",
         {KeyColumn("BillID"), PlainColumn("acCode", "int"), PlainColumn("billname", "text(50)"),
          PlainColumn("Rate", "float"), PlainColumn("NoBPP", "int")}},
        {"tblunit", {KeyColumn("sn"), PlainColumn("Name", "text(15)")}},
    });
}
