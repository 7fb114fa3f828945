// Opening balances: the figures typed on the balance-sheet accounts, their totals, the
// opening-balance voucher written from them (Voucher_No 0, Fyear 0, Status "OP"), and the
// record set of the two opening-balance previews. No widgets here; the window calls these.
#pragma once

#include "accounts/OpeningVoucher.h"
#include "layout/ReportLayout.h"
#include "layout/ReportRecordSet.h"
#include "money/Money.h"
#include "money/TypedFigure.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

struct Session;

// The group list's first entry: every group.
inline const QString kAllOpeningGroups = QStringLiteral("===;a}===");
inline const QString kOpeningVtype = QStringLiteral("Opening Balance");
inline const QString kOpeningParticular = QString::fromUtf8(";\u00DA? df}Hbft ;f/]sf]");
inline const QString kOpeningVno = QStringLiteral("00000");
// The year of the opening voucher's rows: they belong to no fiscal year.
inline constexpr int kOpeningFyear = 0;

struct OpeningAccount {
    int Code = 0;
    QString Name;
};

// The balance-sheet accounts of a group (the empty text or kAllOpeningGroups: every group),
// by name; stock items and other accounts alike.
std::vector<OpeningAccount> LoadOpeningAccounts(const QSqlDatabase& db, const QString& group);
// The balance-sheet accounts of the kind whose name begins with the text, by name. The
// beginning is compared again in the program with ASCII letters folded.
std::vector<OpeningAccount> SearchOpeningAccounts(const QSqlDatabase& db, const QString& text,
                                                  bool stock, const QString& group);
// kAllOpeningGroups, then the balance-sheet sub-ledgers of the kind.
QStringList GetOpeningGroupNames(const QSqlDatabase& db, bool stock);
// The date of the opening voucher, or the working date when there is none.
QString GetOpDate(const Session& session);

// The opening totals over exactly the rows Apply writes (balance-sheet accounts, Null counted
// as 0).
struct OpeningTotals {
    Money Dr;
    Money Cr;
};
OpeningTotals GetOpeningTotals(const QSqlDatabase& db);
// "12.50 Dr", "0.00 Nill", "3.00 Cr".
QString OpeningDifferenceText(const OpeningTotals& totals);

// One account's stored figures.
struct OpeningFigures {
    int Code = 0;
    int SubCode = 0;
    QString Name;
    QString AcType;
    Money Debit = {};
    Money Credit = {};
    double Qty = 0;
    double Rate = 0;
    QString Remarks; // "===" when Null
    QString BigUnit;
    QString SmallUnit;
};
std::optional<OpeningFigures> LoadOpeningData(const QSqlDatabase& db, int code);

// A stock item's opening amount: the quantity times the rate as it is stored (two decimals,
// half away from zero), rounded to paisa. Throws std::out_of_range past the amounts' range.
Money StockOpeningAmount(double qty, double rate);

// The window's number boxes: the quantity in big units (with decimals) and in small units
// (digits), the rate, and the debit and credit amounts. A text that is no figure, or a figure
// past the box's range, is refused on leaving and at Update.
inline const FigureBox kOpeningQtyBox{"quantity", "TxtQty"};
inline const FigureBox kOpeningSmallQtyBox{"quantity in small units", "txtsqty",
                                           FigureKind::WholeNumber};
inline const FigureBox kOpeningRateBox{"rate", "TxtRate"};
inline const FigureBox kOpeningDebitBox{"opening debit", "txtopendr", FigureKind::Amount};
inline const FigureBox kOpeningCreditBox{"opening credit", "txtopencr", FigureKind::Amount};
// A box's figure as the window keeps it: a figure typed to two decimals, as leaving the box
// shows it, as the stock amount is worked out from it and as Update writes it, whether the box
// was left or not; a stored figure the box holds as it was loaded as it is stored; 0 for a text
// the box refuses (Update refuses it first).
double OpeningFigure(const HeldFigure& held, const FigureBox& box);

// Stores one account's figures (amounts rounded to paisa, the quantity as given, an empty remark
// as "==="); a stock item's amount is its quantity times the rate its opening stands at, which is
// not kept apart. The item's purchase rate then follows its lines and its opening
// (accounts/ItemLineRates.h), as after Apply. When `shown` is given (the figures the window
// loaded), a row whose stored figures (debit, credit, quantity, remark) are no longer those, as a
// merge or another workstation leaves them, is refused with OpeningChangedMessage and nothing is
// written. Runs in one transaction; gives the refusal, or "" when stored.
QString UpdateOpeningBalance(const QSqlDatabase& db, int code, const QString& unit, double qty,
                             double debit, double credit, const QString& remarks,
                             const OpeningFigures* shown = nullptr);
// The refusal of an Update whose account's figures changed since the window showed them.
QString OpeningChangedMessage(const QString& accountName);
// Whether the stored figures that Update writes are the same in both (the amounts in paisa).
bool SameStoredOpening(const OpeningFigures& a, const OpeningFigures& b);

// The rate a stock item's opening is shown and typed at: its own, the stored debit over the
// quantity (OpeningLineRate), while it holds an opening quantity; else the item's purchase rate.
double OpeningRateShown(const OpeningFigures& figures);

// The message that refuses an apply of these totals, or "" when it may run.
QString CheckOpeningTotals(const OpeningTotals& totals);

// The rate of a stock item's opening line: the rate its opening was typed at, the stored debit
// over the quantity (0 without a quantity), whatever purchases have made the item's rate since.
double OpeningLineRate(Money debit, double qty);

// Writes the opening voucher: exactly one row per balance-sheet account, from its stored
// figures. An account's first opening row is rewritten in place and its further ones (moved to
// it by a merge, whose figures the merge added to the account's) are deleted. A row keeps its
// branch unless that is 0 or names no branch; those and new rows take the applied branch. Runs
// in one transaction under the posting lock, so a failure leaves nothing written. The date must
// be a valid date ("Enter valid date." otherwise); the totals are checked again under the lock.
// The stock items' purchase rates then follow their lines (accounts/ItemLineRates.h), the
// opening lines counted the earliest, and the stock-journal issues of the items whose opening
// line it changed are priced again (PriceIssuesAgain, accounts/StockMoves.h), or it is refused
// in words naming the issue. progress gets the share done in percent after each row;
// pricedAgain, when given, the number of issues priced again. Gives the refusal message, or ""
// when written (the date is then the working date).
QString ApplyOpeningBalances(Session& session, const QString& date,
                             const std::function<void(int percent)>& progress = {},
                             int* pricedAgain = nullptr);

// The preview record set (SN, Particulars, Amount, Dr) and its totals.
struct OpeningPreview {
    ReportRecordSet Records{QStringList{"SN", "Particulars", "Amount", "Dr"}};
    Money TotalDr;
    Money TotalCr;
};
// Fills the preview for the group shown in the group box (every group for the all-groups
// entry), stock items only when asked; a stock item's rate is its opening's own, as the window
// shows it (OpeningRateShown).
OpeningPreview ShowDetails(const QSqlDatabase& db, const QString& group, bool stockOnly);

// The layout of the two previews, and the labels a preview fills before it shows.
ReportLayout OpeningBalLayout();
void FillOpeningBalLabels(ReportLayout& layout, const Session& session,
                          const OpeningPreview& preview, const QString& date, bool stockOnly);
