// The office tables that only the administration names.
#include "admin/AdminSchema.h"

#include "db/OfficeSchema.h"

void RegisterAdminSchema()
{
    RegisterSchemaTables({
        {"tblBranch",
         {KeyColumn("SN"), PlainColumn("Name", "text(30)"), PlainColumn("Head", "bit")}},
        {"tblCounter", {KeyColumn("SN"), PlainColumn("Name", "text(30)")}},
    });
}
