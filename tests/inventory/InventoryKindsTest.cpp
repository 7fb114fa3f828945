// The inventory types and their class letters.
#include "inventory/InventoryKinds.h"

#include <gtest/gtest.h>

TEST(InventoryKinds, TradeTypesShareClassCAndTheStockJournalHasS)
{
    // The four trade types all map to the one shared trade class letter, while the stock journal
    // has a letter of its own.
    for (const QString& t : {kPurchaseType, kPurchaseReturnType, kSalesType, kSalesReturnType}) {
        EXPECT_TRUE(IsInventoryType(t)) << t.toStdString();
        EXPECT_EQ(InventoryClassLetter(t), kTradeClass) << t.toStdString();
    }
    EXPECT_EQ(InventoryClassLetter(kStockJournalType), kStockJournalClass);
    EXPECT_TRUE(IsInventoryType(kStockJournalType));
    // Matching is exact: a lowercase "purchase" and the empty text are not inventory types.
    for (const QString t : {"Journal-A", "Opening Balance", "purchase", ""})
        EXPECT_FALSE(IsInventoryType(t)) << t.toStdString();
}
