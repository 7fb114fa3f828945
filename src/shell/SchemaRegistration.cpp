// The whole program's office schema.
#include "shell/SchemaRegistration.h"

#include "accounts/AccountsSchema.h"
#include "admin/AdminSchema.h"
#include "bills/BillsSchema.h"
#include "inventory/IssueRepricing.h"
#include "loans/LoansSchema.h"
#include "reports/ReportsSchema.h"

void RegisterProgramSchema()
{
    RegisterAccountsSchema();
    RegisterAdminSchema();
    RegisterReportsSchema();
    RegisterLoansSchema();
    RegisterBillsSchema();
    // Not a table: the pricing of stock-journal issues that the changes below the inventory
    // call, needed as soon as books are written.
    RegisterIssueRepricing();
}
