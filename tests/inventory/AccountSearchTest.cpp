// The accounts offered on an inventory line by voucher type, with their sides.
#include "inventory/AccountSearch.h"

#include "inventory/InventoryChart.h"

#include <gtest/gtest.h>

namespace {

class InventoryAccountSearch : public ::testing::Test {
protected:
    InventoryAccountSearch() { AddInventoryChart(office); }
    OfficeFixture office{OfficeFixture::Contents::WorkingOffice};
};

QStringList Texts(const AccountSearchResult& result)
{
    return EntryTexts(result.Entries);
}

} // namespace

TEST_F(InventoryAccountSearch, EachTypeOffersItsLedgersOnTheirSides)
{
    struct Case {
        QString Vtype;
        QString Typed;
        QStringList Expected;
    };
    const Case cases[] = {
        // Stock, fixed assets, provisions and the type's own ledger go on the stock side; the
        // other ledgers on the other.
        {"Sales", "ZqR", {"Zq Rice qm]="}},
        {"Sales", "ZqC", {"Zq Customer *]="}},
        {"Sales Return", "ZqR", {"Zq Rice *]="}},
        {"Sales Return", "ZqC", {"Zq Customer qm]="}},
        {"Purchase", "ZqR", {"Zq Rice *]="}},
        {"Purchase Return", "ZqR", {"Zq Rice qm]="}},
        {"Purchase Return", "ZqF", {"Zq Furniture qm]="}},
        {"Sales", "ZqP", {"Zq Provision qm]="}},
        {"Purchase", "ZqP", {"Zq Provision *]="}},
        {"Sales", "ZqT", {"Zq Trade income qm]="}},
        {"Purchase", "ZqT", {}},
        {"Purchase", "ZqSt", {"Zq Stationery *]="}},
        {"Sales", "ZqSt", {}},
        {"Sales", "ZqSa", {}},
        {"SALES", "ZqR", {"Zq Rice qm]="}},
        // A stock journal offers its ledgers and every "PL" account twice, debit first.
        {"Stock Journal", "ZqSa", {"Zq Savings fund *]=", "Zq Savings fund qm]="}},
        {"Stock Journal", "ZqO", {"Zq Other income *]=", "Zq Other income qm]="}},
        {"Stock Journal", "ZqP", {}},
        {"Stock Journal", "ZqE", {}},
        // Blanks are left out on both sides; case counts; a disabled account is never offered.
        {"Sales", "Zq Bi g", {"Zq Big Shop *]="}},
        {"Sales", "ZqBigS", {"Zq Big Shop *]="}},
        {"Sales", "zqr", {}},
        {"Sales", "ZqD", {}},
        {"Journal-A", "Zq", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.Vtype + " / " + c.Typed).toStdString());
        const AccountSearchResult result = AccountSearch(office.Db(), c.Vtype, c.Typed);
        EXPECT_EQ(Texts(result), c.Expected);
        EXPECT_EQ(result.Count, int(c.Expected.size()));
    }
}

TEST_F(InventoryAccountSearch, EntriesCarryTheirCodesAndTheCountLineCountsThem)
{
    // The administrative expense comes in as a "PL" account.
    const AccountSearchResult result = AccountSearch(office.Db(), "Stock Journal", "ZqS");
    const std::vector<PickerEntry> expected = {
        {"Zq Savings fund *]=", kSavingsFund, LineSide::Debit},
        {"Zq Savings fund qm]=", kSavingsFund, LineSide::Credit},
        {"Zq Stationery *]=", kStationery, LineSide::Debit},
        {"Zq Stationery qm]=", kStationery, LineSide::Credit},
        {"Zq Sugar *]=", kSugar, LineSide::Debit},
        {"Zq Sugar qm]=", kSugar, LineSide::Credit}};
    EXPECT_EQ(result.Entries, expected);
    EXPECT_EQ(AccountCountLine(*result.Count), "6 Record(s)...");
    // A name taken from the list with its mark finds itself again.
    EXPECT_EQ(Texts(AccountSearch(office.Db(), "Sales", QString("Zq Rice qm]=").left(7))),
              QStringList{"Zq Rice qm]="});
    // Before a type is chosen nothing is offered and the count line stays.
    const AccountSearchResult blank = AccountSearch(office.Db(), "  ", "Zq");
    EXPECT_TRUE(blank.Entries.empty());
    EXPECT_FALSE(blank.Count.has_value());
}

TEST_F(InventoryAccountSearch, TheCacheReadsEachTypeOnceWithTheSameResults)
{
    AccountSearchCache cache(office.Db());
    for (const QString type : {"Sales", "Purchase", "Stock Journal"})
        for (const QString typed : {"Zq", "ZqS", "Zq R"})
            EXPECT_EQ(Texts(cache.Search(type, typed)),
                      Texts(AccountSearch(office.Db(), type, typed)));
    // An account added while the window is open shows after the cache is cleared.
    BookBuilder(office).Account(9320, 90321, "Zq Shop two");
    EXPECT_EQ(Texts(cache.Search("Sales", "ZqSh")), QStringList());
    cache.Clear();
    EXPECT_EQ(Texts(cache.Search("Sales", "ZqSh")), QStringList{"Zq Shop two *]="});
    EXPECT_FALSE(cache.Search("", "Zq").Count.has_value());
}
