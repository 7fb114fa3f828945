// The account picker of the journal voucher: the side entries offered for a typed name, the
// choice of a side, the rules on leaving the account box, the balancing proposals and the
// chosen account's balance. No widgets here; the journal window calls these.
#pragma once

#include "money/Money.h"
#include "money/TypedFigure.h"
#include "vouchers/JournalTypeRules.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct Session;

// The marks that follow an account name in the pick list, the account box and the grid.
inline const QString kDebitMark = QStringLiteral(" *]=");
inline const QString kCreditMark = QStringLiteral(" qm]=");

// Status texts of the account box (the window's hidden status label).
inline const QString kVoucherNotLoadedStatus = QStringLiteral("Voucher not loaded...!");
inline const QString kSelectProperAccountStatus = QStringLiteral("Select/Type Proper A/C Name...!");

enum class LineSide { Debit, Credit };

// One entry of the pick list: the account name with its side mark, and the account.
struct PickerEntry {
    QString Text;
    int Code = 0;
    LineSide Side = LineSide::Debit;
    friend bool operator==(const PickerEntry&, const PickerEntry&) = default;
};

// The line's amount boxes: the amount of the side the account takes is typed into one of them.
inline const FigureBox kDebitAmountBox{"debit amount", "txtDebit", FigureKind::Amount};
inline const FigureBox kCreditAmountBox{"credit amount", "txtCredit", FigureKind::Amount};

// The position of the first entry that begins with the text, ASCII letters folded; -1 when
// none. An empty text is the beginning of every entry.
int GetItem(const QString& text, const QStringList& list);

// The type box's text snapped to the journal types: the first type it begins, else
// "Journal-A"; a blank text stays blank (and lists nothing).
QString SnapVoucherType(const QString& typed);

// The typed text without either side mark: what the list is searched with.
QString StripSideMarks(const QString& text);

// The account name and side mark joined, as the list and the grid show them.
QString SideEntryText(const QString& accountName, LineSide side);

// The entries for the account box's text (side marks removed, its beginning matched with ASCII
// letters folded), by name. Stock items and disabled accounts never appear. Expenditure
// accounts get their debit entry only and income accounts their credit entry only, unless
// bothSides ("Show Accounts (Dr/Cr) Both"), which adds the other side after it; every other
// account gets its debit entry, then its credit entry. A blank voucher type lists nothing.
std::vector<PickerEntry> ValidItem(const QSqlDatabase& db, const QString& vtype,
                                   const QString& search, bool bothSides);
QStringList EntryTexts(const std::vector<PickerEntry>& entries);

// The side an entry or a box text stands for, by its ending; none for a text without a mark
// ("Select/Type Proper A/C Name...!").
std::optional<LineSide> SideOf(const QString& text);

// The amount boxes after a side is applied: the other side's box disabled and set to "0.00",
// an amount above zero typed there moved into this side's box (formatted "0.00").
struct AmountBoxes {
    bool DebitEnabled = false;
    bool CreditEnabled = false;
    QString DebitText;
    QString CreditText;
    friend bool operator==(const AmountBoxes&, const AmountBoxes&) = default;
};
AmountBoxes ApplySide(LineSide side, const QString& debitText, const QString& creditText);

// What leaving the account box with an accepted account does to the bill boxes, by type.
JournalTypeRule::BillBoxes BillBoxesOnLeaving(const QString& vtype);
// Whether leaving the account box opens the claim list: a receipt ("Journal-A") line with the
// credit mark on a claim account (IsClaimAc).
bool OpensClaimList(const QString& vtype, const QString& entryText, bool claimAccount);

// The balancing proposal on entering an amount box of an accepted account: the difference
// that balances the voucher, when this side is the short one. The debit box proposes nothing
// while a grid line is being edited; the credit box proposes then too.
std::optional<Money> ProposeDebit(Money totalDebit, Money totalCredit, bool accepted,
                                  bool editingLine);
std::optional<Money> ProposeCredit(Money totalDebit, Money totalCredit, bool accepted);

// The chosen account's balance over every fiscal year (BudgetCheck), in the current branch
// unless the branches are merged: the caption for lblCap ("" without postings) and the text
// for lblbudget ("0.00" without postings, else "?= " and the balance on its side).
struct AccountBalance {
    QString Caption;
    QString Amount;
    friend bool operator==(const AccountBalance&, const AccountBalance&) = default;
};
inline const QString kDebitBalanceCaption = QStringLiteral("c=Nof= -*]=_");
inline const QString kCreditBalanceCaption = QStringLiteral("c=Nof= -qm]=_");
AccountBalance BudgetCheck(const QSqlDatabase& db, const Session& session, int code);
