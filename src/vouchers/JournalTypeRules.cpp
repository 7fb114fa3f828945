// What the chosen voucher type does to the entry row.
#include "vouchers/JournalTypeRules.h"

namespace {
// The default line narrations, in the legacy font encoding.
const QString kJournalNarration = QStringLiteral("h{gn");
const QString kPaymentNarration = QStringLiteral("eÚQmfgL");
const QString kDepositNarration = QStringLiteral("w/f}^L");
const QString kFundNarration = QStringLiteral("sf]if");
} // namespace

JournalTypeRule RuleOfJournalType(const QString& vtype)
{
    using B = JournalTypeRule::BillBoxes;
    if (vtype == "Journal-A")
        return {kJournalNarration, B::Enabled};
    if (vtype == "Journal-B")
        return {kPaymentNarration, B::DisabledZero};
    if (vtype == "Journal-D")
        return {kDepositNarration, B::DisabledZero};
    if (vtype == "Journal-E")
        return {kFundNarration, B::DisabledZero};
    return {kPaymentNarration, B::Unchanged};
}
