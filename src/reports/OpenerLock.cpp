// Which window a statement keeps disabled while it is open.
#include "reports/OpenerLock.h"

#include <utility>

namespace {

// Tag and opener.
const std::pair<QString, QString> kOpeners[] = {
    {kFinalCaller, QStringLiteral("FinalReport")},
    {kJournalCaller, QStringLiteral("Journal")},
    {kInventoryStatementCaller, QStringLiteral("Journal1")},
    {kPeriodicBudgetCaller, QStringLiteral("QTRReports")},
};

// The tags whose openers the account statement locks.
bool IsLockedByStatement(const QString& tag)
{
    // Only the journal and final report openers are locked; the inventory and periodic budget
    // openers never are.
    return tag == kJournalCaller || tag == kFinalCaller;
}

} // namespace

// A linear search of the table. An unknown tag, including an empty one, yields an empty name.
QString OpenerOfCaller(const QString& tag)
{
    for (const auto& [caller, window] : kOpeners)
        if (caller == tag)
            return window;
    return {};
}

QString OpenerToDisable(OpenerRule rule, const QString& tag)
{
    return rule == OpenerRule::LockOpener && IsLockedByStatement(tag) ? OpenerOfCaller(tag)
                                                                      : QString();
}

// For LockOpener the enable side mirrors OpenerToDisable, so a window disabled at load is enabled
// at close. EnableOnClose enables the opener of any tag in the table.
QString OpenerToEnable(OpenerRule rule, const QString& tag)
{
    switch (rule) {
    case OpenerRule::LockOpener:
        return IsLockedByStatement(tag) ? OpenerOfCaller(tag) : QString();
    case OpenerRule::EnableOnClose:
        return OpenerOfCaller(tag);
    case OpenerRule::None:
        break;
    }
    return {};
}

bool ClearsCallerOnClose(OpenerRule rule)
{
    // Both LockOpener and EnableOnClose clear the tag on close.
    return rule != OpenerRule::None;
}
