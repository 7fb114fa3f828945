// Which window a statement keeps disabled while it is open. The session's StatementCaller holds
// the tag of the window that opened the statement (set by the opener before it runs the
// statement's command); the table below names the window of each tag, and each statement
// window has its rule for when it loads and when it closes.
#pragma once

#include <QString>
#include <QStringList>

// The tags of the openers.
inline const QString kFinalCaller = QStringLiteral("Final");
inline const QString kJournalCaller = QStringLiteral("Journal");
inline const QString kInventoryStatementCaller = QStringLiteral("Inventory");
inline const QString kPeriodicBudgetCaller = QStringLiteral("QTR");

// The object name of the opener a tag names: "Final" the final reports window, "Journal" the
// journal window, "Inventory" the inventory window, "QTR" the periodic budget reports; empty
// for any other tag.
QString OpenerOfCaller(const QString& tag);

// The statement windows and their rules.
enum class OpenerRule {
    // The account statement (and the loan statement): disables the journal or final reports
    // opener when it loads, enables it when it closes, then clears the tag.
    LockOpener,
    // The source and reference statements: disable nothing; when they close they enable the
    // window of any tag of the table, then clear the tag.
    EnableOnClose,
    // The multi-account statement: none of this.
    None,
};

// The opener to disable when the statement loads; empty for none.
QString OpenerToDisable(OpenerRule rule, const QString& tag);
// The opener to enable when the statement closes; empty for none.
QString OpenerToEnable(OpenerRule rule, const QString& tag);
// Whether closing the statement clears StatementCaller.
bool ClearsCallerOnClose(OpenerRule rule);
