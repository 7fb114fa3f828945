// The choices of the stock reports window and the lists that fill its boxes.
#include "inventory/StockReportChoices.h"

#include "accounts/ChartNames.h"
#include "db/RecordHelpers.h"
#include "db/Sql.h"

StockItemClass StockItemClassOf(const QString& choice)
{
    // An empty choice counts as the all entry, so a class box left unset lists both ledgers.
    if (choice.isEmpty() || choice == kStockAllChoice)
        return StockItemClass::All;
    // Only the exact fixed-asset name picks FixedAssets. The stock ledger's name, the third entry
    // of StockItemClassChoices, reaches Stock by falling through, and so does any unknown text.
    if (choice == FixedAssetsAltName)
        return StockItemClass::FixedAssets;
    return StockItemClass::Stock;
}

StockReportKind StockReportKindOf(const QString& choice)
{
    // Anything other than the two named entries, including the all entry and an empty choice,
    // gives the summary.
    if (choice == kStockPositionChoice)
        return StockReportKind::Position;
    if (choice == kFieldStoresChoice)
        return StockReportKind::FieldStores;
    return StockReportKind::Summary;
}

QString StockMonthOf(const QString& choice)
{
    // An empty choice is returned as it stands. Both the all entry and nothing therefore yield the
    // empty month that means the whole year.
    return choice == kStockAllChoice ? QString() : choice;
}

QStringList StockItemClassChoices()
{
    // The box shows these entries in this order, and StockItemClassOf maps each of them back to
    // All, FixedAssets and Stock in turn.
    return {kStockAllChoice, FixedAssetsAltName, StockLedgerName};
}

QStringList StockReportChoices()
{
    return {kStockAllChoice, kStockPositionChoice, kFieldStoresChoice};
}

QStringList LoadStores(const QSqlDatabase& db)
{
    QStringList entries{kStockAllChoice};
    // Stores come in number order, each as "%03d name". For example, store 3 becomes "003 "
    // followed by its name, and StockPrintTitle reads that padded prefix back with left(3).
    for (const SqlRow& row : RowsSql(db, "SELECT sn, Name FROM Stores ORDER BY sn"))
        entries
            << QString("%1 %2").arg(row.at(0).toInt(), 3, 10, QChar('0')).arg(row.at(1).toString());
    return entries;
}

QStringList LoadMonths(const QSqlDatabase& db, int fyear)
{
    QStringList entries{kStockAllChoice};
    // substr(Date, 1, 7) keeps the year and month of the text date, and grouping gives each month
    // once. A line without a date has a null month, and the check below leaves it out.
    for (const SqlRow& row : RowsSql(db,
                                     "SELECT substr(Date, 1, 7) AS MM FROM Master WHERE Fyear = ? "
                                     "GROUP BY substr(Date, 1, 7) ORDER BY substr(Date, 1, 7)",
                                     {fyear}))
        if (!row.at(0).isNull())
            entries << row.at(0).toString();
    return entries;
}

QStringList LoadLedger(const QSqlDatabase& db)
{
    QStringList entries{kStockAllLedgers};
    // One query covers the sub-ledgers of both ledger names. Grouping by code and name lists each
    // sub-ledger once, however many joined rows match it. Only the name goes into the box.
    for (const SqlRow& row :
         RowsSql(db,
                 "SELECT SubLedger.SubCode, SubLedger.Name FROM Ledger INNER JOIN SubLedger ON "
                 "Ledger.Lcode = SubLedger.LCode WHERE Ledger.Name IN (?, ?) "
                 "GROUP BY SubLedger.SubCode, SubLedger.Name "
                 "ORDER BY SubLedger.Name, SubLedger.SubCode",
                 {FixedAssetsLedgerName, StockLedgerName}))
        entries << row.at(1).toString();
    return entries;
}

int SubLedgerCodeOf(const QSqlDatabase& db, const QString& choice)
{
    if (choice == kStockAllLedgers)
        return 0;
    // Any other text is looked up by exact name in SubLedger.
    return GetCodeByName(db, "SubLedger", "SubCode", choice);
}

QString StockPrintTitle(StockReportKind kind, const QString& storeEntry)
{
    // Summary and Position return fixed titles. FieldStores breaks out to the title that depends
    // on the store, below.
    switch (kind) {
    case StockReportKind::Summary:
        return QStringLiteral(";Dklt tyf df}Hbft ljj/)f");
    case StockReportKind::Position:
        return QStringLiteral("lkmN*df k&fpg ;lsg] ;fdfg ljj/)f");
    case StockReportKind::FieldStores:
        break;
    }
    // For "003 Name" the title becomes the plain text + " -003 Name_". For the all entry, or a
    // store numbered 000, the first three characters give 0 through toInt and the plain title
    // stands.
    const QString plain = QStringLiteral("lkmN*df ePsf] ;fdfg ljj/)f");
    // "003 Name": a store other than 0 is named.
    if (storeEntry.size() >= 3 && storeEntry.left(3).toInt() != 0)
        return plain + " -" + storeEntry + "_";
    return plain;
}
