// The whole program's office schema.
#include "shell/SchemaRegistration.h"

#include "accounts/AccountsSchema.h"
#include "admin/AdminSchema.h"

void RegisterProgramSchema()
{
    RegisterAccountsSchema();
    RegisterAdminSchema();
}
