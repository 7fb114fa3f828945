// The printed layouts of the bill reports (A4 portrait, list reports with the office's lines):
// the ledger's received, issued and not-received views and the bill statement. Each prints a
// report's rows through its recipe: the detail boxes Text1, Text2, ... take the fields in order.
#pragma once

#include "bills/BillLedger.h"
#include "layout/ReportLayout.h"
#include "layout/ReportPrint.h"

#include <QString>

// "RDetails", "Issue" or "NDetails".
ReportLayout BillLedgerLayout(BillLedgerView view);
// accountNames: the ticked accounts' names, joined by " © "; counterText: the counter list's
// text (the not-received view's label).
ReportPrintRecipe BillLedgerRecipe(BillLedgerView view, const QString& accountNames,
                                   const QString& from, const QString& to,
                                   const QString& counterText);

// "BStatement".
ReportLayout BillStatementLayout();
ReportPrintRecipe BillStatementRecipe(const QString& workingDate);
