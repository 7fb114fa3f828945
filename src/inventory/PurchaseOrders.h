// Purchase orders in table PO: the checks before a save, the save and update under the posting
// lock, loading an order, the order-number lists of the window, and the supplier and item
// look-ups with an item's units. No widgets; database errors go to the caller.
#pragma once

#include "core/InputCheck.h"
#include "inventory/PurchaseOrder.h"
#include "money/TypedFigure.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct Session;

inline const QString kPurchaseOrderWindowName = QStringLiteral("PO");
// The window's caller tag (DialogCaller, and the caller the accounts editor and the cancel
// window give it back to).
inline const QString kPurchaseOrderCaller = QStringLiteral("PO");
// The window's boxes that a failed check focuses.
inline const QString kOrderDateBox = QStringLiteral("TxtDate");
inline const QString kOrderSupplierBox = QStringLiteral("Text1");
inline const QString kOrderItemBox = QStringLiteral("txtParticulars");
inline const QString kOrderPickBox = QStringLiteral("cmbVoucher");

inline const QString kSelectSupplierMessage = QStringLiteral("Select Customer for Purchase Order.");
inline const QString kInsertItemsMessage = QStringLiteral("Insert Purchase item(s).");
inline const QString kNoOrderLoadedMessage = QStringLiteral(
    "No purchase order is loaded for editing: choose the order first. Nothing was saved.");
inline const QString kOrderGoneMessage =
    QStringLiteral("Purchase order %1 is no longer in this fiscal year. Nothing was saved.");
inline const QString kPostOrderQuestion = QStringLiteral("Are sure to post records.");
inline const QString kUpdateOrderQuestion = QStringLiteral("Are sure to update records.");

// The widths of PO's text columns, which the window's boxes keep to.
constexpr int kOrderRemarksWidth = 100;
constexpr int kOrderDescriptionWidth = 30;
constexpr int kOrderUnitWidth = 15;

// The checks before the save question, in the window's order: New mode the supplier, then the
// lines; Edit mode the lines, then the supplier, then an order loaded; both then the date (a
// blank box "Enter valid date.", any other wrong date the date check's message).
InputCheck CheckPurchaseOrderSave(const PurchaseOrder& order);

struct SavedPurchaseOrder {
    int OrderNo = 0;
    // An update: the fingerprint of the rows written, for the window that keeps the order.
    RowsFingerprint Rows;
};

// Saves the order for CurrentFyear and CurrentUserId in one transaction under the posting
// lock: a new order takes the year's next PNo and rows ids SN above the table's highest; an
// update (Edit mode, super users only, an order loaded that the year still holds, its rows
// still those loaded: kChangedElsewhereMessage otherwise) replaces the order's rows under its
// number. Rates and amounts are kept to two decimals, an empty remark or item description is
// "===". All or nothing: throws PostingRefused (with its message), PostingBusyError (the lock
// held past Session::PostingLockWaitMs) or DbError.
SavedPurchaseOrder SavePurchaseOrder(Session& session, const PurchaseOrder& order);

// The order of that number in the year, its lines in SN order with the items' names (every
// line, one whose item no longer stands with an empty name), the supplier's name and the first
// line's date and remark; none when the year has no such order.
std::optional<PurchaseOrder> LoadPurchaseOrder(const QSqlDatabase& db, int fyear, int orderNo);

// Cancels an order: zeroes the quantity, rate and amount of its lines of the current fiscal
// year, under the posting lock, while they are those the window loaded (kChangedElsewhereMessage
// otherwise), with no audit row. Throws PostingRefused (for a user who is not a super user and
// for an order without lines in the year), PostingBusyError or DbError.
void CancelPurchaseOrder(Session& session, int orderNo, const RowsFingerprint& loadedRows);

// The year's order numbers, in order (LoadPNO); those with lines dated `date` (LoadPONo).
std::vector<int> PurchaseOrderNumbers(const QSqlDatabase& db, int fyear);
std::vector<int> PurchaseOrderNumbersOn(const QSqlDatabase& db, int fyear, const QString& date);

struct OrderAccount {
    int Code = 0;
    QString Name;
};

// The suppliers offered (LoadDebtorCreditor): accounts under the ledgers named DebtorsAltName
// or CreditorsLedgerName whose name or telephone begins with the typed text (ASCII letters
// without case), by name.
std::vector<OrderAccount> OrderSuppliers(const QSqlDatabase& db, const QString& typed);

// The items offered (AccountSearch): enabled accounts under the stock and fixed-assets ledgers
// whose name without blanks begins with the typed text without blanks, compared exactly, by
// name.
std::vector<OrderAccount> OrderItems(const QSqlDatabase& db, const QString& typed);

// What the entry row needs of an item: whether it is a stock item, and its units (big, then
// small, each when set and not "===").
struct OrderItemAttributes {
    bool Stock = false;
    QStringList Units;
};
OrderItemAttributes ReadOrderItemAttributes(const QSqlDatabase& db, int code);

// The entry row's amount box; its quantity and rate boxes read as the inventory voucher's, the
// rate with its "=r" formula (InventoryLineEntry.h).
inline const FigureBox kOrderAmountBox{"amount", "txtDebit", FigureKind::Amount};
// A line's amount: quantity times rate, rounded half away from zero to two decimals.
double OrderLineAmount(double qty, double rate);

// The entry row's boxes as typed, and the line they make: a blank description or unit is
// "===", a rate typed is kept to two decimals, and the figures of a line taken back that their
// boxes hold as it stored them are kept as they are. Its quantity, rate and amount are checked
// first, the first that is no figure refused naming its box; OrderLineOf takes a row that passed
// (std::invalid_argument otherwise), so that no such text becomes 0.
struct OrderEntryTexts {
    QString Sn, Code, Item, Description, Unit;
    HeldFigure Qty, Rate, Amount;
};
InputCheck CheckOrderEntry(const OrderEntryTexts& row);
PurchaseOrderLine OrderLineOf(const OrderEntryTexts& row);
// The grid's cells of a line, in the order of the window's columns.
QStringList OrderLineCells(const PurchaseOrderLine& line);
