// Opening what a report row names: one command per kind of target, registered once by the
// library whose window shows that kind (the voucher windows a voucher, the account statement an
// account, the accounts summary a sub-ledger, the loan receipt window a receipt). The report
// window runs it for a row with the row's target in the arguments, beside its own tag and what
// it adds (dates, choices); the opener asks its question, shows its refusals and opens.
#pragma once

#include "layout/ReportTable.h"
#include "widgets/Commands.h"

#include <QString>

// The command that opens a target of that kind.
QString OpenTargetCommand(TargetKind kind);

// The target as the opener's arguments carry it: a voucher's number and fiscal year in
// VoucherNo and Fyear, any other code in Account (as digits).
void PutTarget(CommandArgs& args, const RowTarget& target);
