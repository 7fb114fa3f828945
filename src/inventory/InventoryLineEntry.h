// The arithmetic of the inventory voucher's entry row, without widgets: the amount of a
// quantity at a rate, the rate box's "=r" formula, a discount line's "=p" amount, the checks
// that quantity, rate and amount agree before a line is taken, and the quantity of a line
// taken back from the grid, and the cells the grid shows of a line.
#pragma once

#include "core/InputCheck.h"
#include "inventory/InventoryVoucher.h"
#include "money/Money.h"
#include "money/TypedFigure.h"

#include <QString>
#include <QStringList>

#include <optional>

// The entry row's figure boxes, in the inventory voucher and the purchase order: a quantity
// and a rate of any number, amounts to the paisa, and the per cent of a discount line's "=p".
inline const FigureBox kQtyBox{"quantity", "TxtQty"};
inline const FigureBox kRateBox{"rate", "TxtRate"};
inline const FigureBox kDebitBox{"debit amount", "txtDebit", FigureKind::Amount};
inline const FigureBox kCreditBox{"credit amount", "txtCredit", FigureKind::Amount};
inline const FigureBox kDiscountBox{"discount per cent", "txtDebit"};

// Quantity x rate, rounded to the paisa half away from zero on its decimal value.
Money CalcAmount(double qty, double rate);

// The rate a rate box's text stands for when it is left: "=r" is r plus 13 per cent of r (the
// tax added to a rate without it), "=" alone is 0, any other text its figure; none for a text
// that CheckRate refuses. Not rounded: the box shows it with three decimals, the line keeps it
// with two.
std::optional<double> RateOfText(const QString& text);
InputCheck CheckRate(const QString& text);
// The rate as the rate box shows it ("0.000") and as a line keeps it ("0.00").
QString RateBoxText(double rate);
QString LineRateText(double rate);

// The two accounts whose debit box takes "=p": p per cent of the voucher's credit total.
bool IsDiscountAccount(const QString& accountName);
inline const QString kDiscountTip = QStringLiteral("Type: =10 (For 10% of Total Amount).");

// The amount an amount box's text stands for: a figure to the paisa (an empty box 0); on a
// discount line's debit "=p" is p per cent of creditTotal, rounded to the paisa ("=" alone 0).
// None for any other text, which CheckAmount refuses naming the box: the line is not taken.
std::optional<Money> AmountOfText(const QString& text, const FigureBox& box, bool discountLine,
                                  Money creditTotal);
InputCheck CheckAmount(const QString& text, const FigureBox& box, bool discountLine);

// What IsChanged makes of the entry row before a line is taken: a box rewritten so that
// quantity, rate and amount agree (or asking for a rate), and the box that gets the focus.
// Nothing changed: the line may be taken.
struct LineCorrection {
    enum class Box { None, Qty, Rate, Amount };
    Box Changed = Box::None; // the box rewritten
    QString Text;            // its new text
    Box Focus = Box::None;   // the box that gets the focus (None: the amount box keeps it)
    bool Passed() const { return Changed == Box::None; }
    friend bool operator==(const LineCorrection&, const LineCorrection&) = default;
};
// The rules in order: quantity and rate without an amount give the amount; an amount and a
// quantity without a rate ask for the rate; an amount and a rate without a quantity give the
// quantity (a whole number); an amount that differs from quantity x rate asks to check the rate.
LineCorrection IsChanged(double qty, double rate, Money amount);

// The quantity box's text for a line taken back from the grid: the quantity with its decimals,
// without trailing zeros ("2.5", "3"), so that taking the line again keeps its quantity.
QString TakenBackQtyText(double qty);

// The entry row's boxes as MakeBuffer reads them: the figures of a line taken back held as it
// stored them while their boxes are unchanged.
struct EntryRow {
    QString Sn;          // TxtSn, "000"
    QString Code;        // txtCode, "0000"
    QString Particulars; // the account name with its mark
    QString Remarks;     // TxtLhead
    QString BillNo;      // txtBill
    QString Unit;        // txtUnit
    HeldFigure Qty;
    HeldFigure Rate;
    HeldFigure Debit;
    HeldFigure Credit;
};
// The line MakeBuffer writes: a remark "===" when none, a bill "0" when none, a unit "==="
// when none, a rate typed kept with two decimals, amounts typed to the paisa, and a figure held
// as stored as it is. The figures were checked before: one that is no figure is never written
// as 0 (std::invalid_argument).
InventoryLine BuildLine(const EntryRow& row);
// The grid's cells of a line, in the order of the window's columns.
QStringList InventoryLineCells(const InventoryLine& line);
