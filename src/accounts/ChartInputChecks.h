// The accounts editor's checks of a typed ledger, sub-ledger or account before it is saved:
// pure functions of the row that give the message to show and the box to focus.
#pragma once

#include "accounts/ChartEditing.h"
#include "core/InputCheck.h"
#include "money/TypedFigure.h"

#include <QStringList>

// A name is missing when it holds only spaces or the empty-field mark.
bool IsBlankName(const QString& text);

// A ledger needs a name and the type "PL" or "BS" (the row holds the type its box took from its
// list).
InputCheck CheckLedgerInput(const LedgerRow& row);
// A sub-ledger needs a name and a type, PL or BS (in capitals), as a ledger does.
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

// The side of the books a type puts an account on: "PL" profit and loss, whose reports count
// the year in use only; any other type the balance sheet, which counts every year up to it.
enum class BookSide { BalanceSheet, ProfitLoss };
BookSide SideOfType(const QString& type);
// "the balance sheet (BS)", "profit and loss (PL)".
QString SideText(BookSide side);
// Refuses giving the accounts the new type when that puts an account tied to its side (SideTies)
// on the other side. The message names the first such account, its side and what ties it, says
// what the change was (`change`: "moving it to the ledger X", in the message's words) and tells
// the user to open a new account for the later postings.
InputCheck CheckSideChange(const std::vector<SideTies>& accounts, const QString& newType,
                           const QString& change, const QString& box = {});

// The number boxes of the editor's frames, each with the column it is written to: amounts
// (a minimum balance, a bill rate) to the paisa; sort numbers and stock rates any number; a bill
// pad's bills and rate whole numbers up to 2147483647, as their boxes take digits only (the
// rate's column takes any number). The budget is shown, never written: with its sign, as the
// budget sheet keeps it.
inline const FigureBox kLedgerSortNoBox{"sort number", "TxtLSortNo"};
inline const FigureBox kSubLedgerSortNoBox{"sort number", "TxtSortNo"};
inline const FigureBox kBillsPerPadBox{"number of bills per pad", "txtNBPPs",
                                       FigureKind::WholeNumber};
inline const FigureBox kPadRateBox{"rate", "txtbRATEs",    FigureKind::Number,
                                   false,  kIntColumnMost, 0};
inline const FigureBox kBudgetLimitBox{"budget", "txtBd", FigureKind::Amount, true};
inline const FigureBox kMinimumBalanceBox{"minimum balance", "txtOC", FigureKind::Amount};
inline const FigureBox kBillRateBox{"bill rate", "TxtBillRate", FigureKind::Amount};
inline const FigureBox kPurchaseRateBox{"purchase rate", "txtPrate"};
inline const FigureBox kSalesRateBox{"sales rate", "txtsrate"};

// A number box's figure as the editor keeps it: a whole number as it is, any other to two
// decimals. Leaving the box shows it (EditorFigureText) and the save writes it (EditorNumber),
// whether the box was left or not. None for a text the box refuses.
std::optional<Decimal> EditorFigure(const QString& text, const FigureBox& box);
QString EditorFigureText(const Decimal& figure, const FigureBox& box);
std::optional<double> EditorNumber(const QString& text, const FigureBox& box);
// A box's figure as its save writes it: a stored figure the box holds as it was shown, as it is
// stored; a typed one as EditorNumber reads it.
std::optional<double> EditorNumber(const HeldFigure& held, const FigureBox& box);
