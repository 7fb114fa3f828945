// The whole program's office schema.
#include "shell/SchemaRegistration.h"

#include "accounts/AccountsSchema.h"
#include "admin/AdminSchema.h"
#include "loans/LoansSchema.h"
#include "reports/ReportsSchema.h"

void RegisterProgramSchema()
{
    RegisterAccountsSchema();
    RegisterAdminSchema();
    RegisterReportsSchema();
    RegisterLoansSchema();
}
