// The choices of the stock reports window: item class, period, sub-ledger, report and field
// store, with the lists that fill its boxes. They read Stores, Master, Ledger and SubLedger.
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// "(All)": every item class, the whole year, every store.
inline const QString kStockAllChoice = QStringLiteral("-;a}_");
// "All" sub-ledgers.
inline const QString kStockAllLedgers = QStringLiteral(";a}");
// The report selector's entries: the all-items summary, the stock position, field stores.
inline const QString kStockPositionChoice = QStringLiteral("-df}Hbft_");
inline const QString kFieldStoresChoice = QStringLiteral("-lkmN*_");

// Which items a report lists: both ledgers, the fixed assets (Acc.Stock = 0) or the stock
// items (Acc.Stock set).
enum class StockItemClass { All, FixedAssets, Stock };
enum class StockReportKind { Summary, Position, FieldStores };

// The class chosen: "(All)" or nothing gives All, the fixed-asset name FixedAssets, any other
// entry Stock.
StockItemClass StockItemClassOf(const QString& choice);
StockReportKind StockReportKindOf(const QString& choice);
// The month text "YYYY÷MM" chosen; empty for "(All)" or nothing (the whole year).
QString StockMonthOf(const QString& choice);

QStringList StockItemClassChoices();
QStringList StockReportChoices();

// "(All)", then each store as its number in three digits, a blank and its name.
QStringList LoadStores(const QSqlDatabase& db);
// "(All)", then the months that have lines in the fiscal year, in order.
QStringList LoadMonths(const QSqlDatabase& db, int fyear);
// "All", then the sub-ledgers of the fixed-asset and stock ledgers by name.
QStringList LoadLedger(const QSqlDatabase& db);
// The sub-ledger's code by its exact name; 0 for "All" or a name not found.
int SubLedgerCodeOf(const QSqlDatabase& db, const QString& choice);

// The title of the printed list by report; for field stores the store entry chosen is named
// when it begins with a store number other than 0.
QString StockPrintTitle(StockReportKind kind, const QString& storeEntry);
