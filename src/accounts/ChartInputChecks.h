// The accounts editor's checks of a typed ledger, sub-ledger or account before it is saved:
// pure functions of the row that give the message to show and the box to focus.
#pragma once

#include "accounts/ChartEditing.h"
#include "core/InputCheck.h"

#include <QStringList>

#include <initializer_list>

// A name is missing when it holds only spaces or the empty-field mark.
bool IsBlankName(const QString& text);

// A ledger needs a name and the type "PL" or "BS" (the row holds the type as typed, trimmed and
// in capitals).
InputCheck CheckLedgerInput(const LedgerRow& row);
// A sub-ledger needs a name and a type.
InputCheck CheckSubLedgerInput(const SubLedgerRow& row);

// An account is checked in three steps, in this order, as the editor asks them:
// its name, and with personal information the contact person, address, phone, remarks and type;
InputCheck CheckAccountInput(const AccountRow& row);
// then its group (the editor shows this refusal as an error);
InputCheck CheckAccountGroup(const AccountRow& row);
// then, in a stock or fixed-assets group, its unit.
InputCheck CheckAccountUnit(const AccountRow& row, bool stockOrFixedGroup);

// The program's own accounts that an account becomes by its name under one of its groups:
// the account named like the cash (bank) sub-ledger, under it, is the cash (bank) account that
// windows and reports find by that name, and the tree keeps it from being renamed or deleted;
// the interest (penalty) income account, under the sub-ledger of its own name or under the
// profit-and-loss one (where older books keep it), is the one that loan receipts post to by its
// name, and the tree opens it from its right-click menu only.
enum class BuiltInAccount { None, Cash, Bank, InterestIncome, PenaltyIncome };
BuiltInAccount BuiltInAccountNamed(const QString& name, const QString& group);
// The groups (sub-ledgers) under which an account of that name becomes the built-in account.
QStringList BuiltInAccountGroups(BuiltInAccount account);
// What such a name does, asked before an account takes it while no account has it: yes keeps
// the name.
QString BuiltInAccountQuestion(BuiltInAccount account);
// Why a double click, F2 or the menu key leaves such an account shut, said above the frames.
QString BuiltInAccountNote(BuiltInAccount account);
// A name given to a row (`what`: "account", "ledger", "ledger group") may not be that of a
// built-in group, ledger or sub-ledger, compared as the tree's protection compares (ASCII
// letters folded): the program finds those rows by their names, and the tree shuts most rows
// of such names for good. The refusal names the built-in row, and for an account of a built-in
// account's name the groups it is taken under. An account's group is its sub-ledger's name: the
// built-in accounts above pass, for their question.
InputCheck CheckGivenName(const QString& name, const QString& group, const QString& what,
                          const QString& box);

// The bills per pad typed for a sub-ledger that behaves as a general bill pad: a number its
// column holds ("A number of bills per pad may not be above ...").
InputCheck CheckBillsPerPad(const QString& typed);
// A whole number typed into a box of digits as TypedNumber reads it, a pasted grouping
// ("1,00,000", "1,000") read whole rather than as its first group.
QString WholeNumberText(const QString& typed);

// The range of the column a number box of the frames is written to: an amount's
// (9,999,999,999,999.99 either way: a minimum balance, a bill rate) or a float column's (any
// finite number: sort numbers, rates of stock items and bill pads).
enum class FigureColumn { Amount, Float };
// The figure a number box holds: its number; 0 for a text that is none (empty, "==="); an
// infinity for digits past every number (310 of them), which the box keeps as typed.
double TypedFigure(const QString& text);
// A typed figure must be a finite number within its column's range; otherwise "A <what> may
// not be above <most>." with the focus on the box.
InputCheck CheckTypedFigure(const QString& typed, FigureColumn column, const QString& what,
                            const QString& box);
// The first of the checks that fails, or a pass.
InputCheck FirstFailed(std::initializer_list<InputCheck> checks);
