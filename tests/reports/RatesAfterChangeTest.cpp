// An item's stored purchase and sale rates after a purchase or a sale is edited or cancelled,
// after a merge of two items and after an opening corrected and applied again, on both engines:
// the books read as the same books entered in their final form, in the rates and in every view
// that values stock by them or by the remaining lines (the item statement under both methods,
// the stock position and the final reports' closing stock).
#include "accounts/MergeTransactions.h"
#include "accounts/OpeningBalances.h"
#include "inventory/InventoryChart.h"
#include "inventory/InventoryKinds.h"
#include "inventory/InventoryPosting.h"
#include "inventory/ItemStatement.h"
#include "inventory/StockPosition.h"
#include "reports/BalanceQueries.h"
#include "vouchers/ItemDefaultRates.h"
#include "vouchers/VoucherCancel.h"

#include "db/Sql.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

QString Day(int month, int day)
{
    return QString("2081\u00F7%1\u00F7%2")
        .arg(month, 2, 10, QChar('0'))
        .arg(day, 2, 10, QChar('0'));
}

// One purchase, sale or return of an item (rice unless named) against the customer.
struct Trade {
    QString Type;
    QString Date;
    double Qty;
    double Rate;
    int Code = kRice;
};

InventoryVoucher VoucherOf(const Trade& t)
{
    // The item is debited by what comes in: a purchase or a sale's return.
    const bool purchase = t.Type == kPurchaseType || t.Type == kSalesReturnType;
    const Money amount = Rs(t.Qty * t.Rate);
    InventoryVoucher v;
    v.Vtype = t.Type;
    v.Date = t.Date;
    v.Remarks = "Rice";
    v.ReferenceName = "Zq Customer";
    InventoryLine rice{.SN = 1,
                       .Code = t.Code,
                       .Particulars = purchase ? "Zq Rice *]=" : "Zq Rice qm]=",
                       .BillNo = "0",
                       .Unit = "Sack",
                       .Qty = t.Qty,
                       .Rate = t.Rate};
    InventoryLine customer{.SN = 2,
                           .Code = kCustomer,
                           .Particulars = purchase ? "Zq Customer qm]=" : "Zq Customer *]="};
    (purchase ? rice.Debit : rice.Credit) = amount;
    (purchase ? customer.Credit : customer.Debit) = amount;
    v.Lines = {rice, customer};
    return v;
}

// 20 bought at 100 and 10 at 120, 15 sold at 150 and 3 at 170: 12 held.
const std::vector<Trade> kTrades = {{kPurchaseType, Day(4, 5), 20, 100},
                                    {kPurchaseType, Day(4, 10), 10, 120},
                                    {kSalesType, Day(4, 15), 15, 150},
                                    {kSalesType, Day(4, 20), 3, 170}};

// What the views make of the rice.
struct Views {
    double Prate = 0, Srate = 0;
    Money StatementAtRate, StatementAtCost;
    QString PositionAtRate, PositionAtCost;
    double ClosingAtRate = 0, ClosingAtCost = 0;
};

Views ViewsOf(OfficeFixture& office, int code = kRice)
{
    const QSqlDatabase db = office.Db();
    const Session& s = office.session();
    Views v;
    const SqlRow rates = RowsSql(db, "SELECT Prate, Srate FROM Acc WHERE Accode = ?", {code})[0];
    v.Prate = rates[0].toDouble();
    v.Srate = rates[1].toDouble();
    const auto statement = [&](const QString& method) {
        return BuildAmountStatement(db, {code, s.CurrentFyearFrom, s.CurrentFyearTo, method})
            .ClosingValue;
    };
    v.StatementAtRate = statement("CMV");
    v.StatementAtCost = statement("CV");
    const auto position = [&](const QString& method) {
        StockPositionRequest request;
        request.Period = {s.CurrentFyear, {}};
        request.FyearTo = s.CurrentFyearTo;
        request.Method = method;
        Report report;
        BuildStockPosition(db, request, report);
        for (int r = 0; r < report.RowCount(); ++r)
            if (report.RowsOrNone().Cells(r).value(0) == QString::number(code))
                return report.RowsOrNone().Cells(r).value(14);
        return QString("(none)");
    };
    v.PositionAtRate = position("CMV");
    v.PositionAtCost = position("CV");
    const FinalPeriod year{s.CurrentFyear, false, s.CurrentFyearTo};
    v.ClosingAtRate = GetStockB(db, year, "CMV");
    v.ClosingAtCost = GetStockB(db, year, "CV");
    return v;
}

// The views that value the stock read the same in both books.
void ExpectSameStockViews(const Views& got, const Views& want)
{
    EXPECT_EQ(got.StatementAtRate, want.StatementAtRate);
    EXPECT_EQ(got.StatementAtCost, want.StatementAtCost);
    EXPECT_EQ(got.PositionAtRate, want.PositionAtRate);
    EXPECT_EQ(got.PositionAtCost, want.PositionAtCost);
    EXPECT_EQ(got.ClosingAtRate, want.ClosingAtRate);
    EXPECT_EQ(got.ClosingAtCost, want.ClosingAtCost);
}

} // namespace

TEST(RatesAfterChange, FollowTheVouchersThatRemain)
{
    struct Case {
        const char* what;
        size_t trade;               // the voucher changed
        std::optional<double> rate; // its new rate; none: cancelled
        double prate, srate;        // by hand
    };
    const Case cases[] = {
        {"the later purchase cancelled", 1, std::nullopt, 100, 170},
        {"the earlier purchase edited", 0, 110, 120, 170},
        {"the earlier sale edited", 2, 160, 120, 170},
        {"the later sale cancelled", 3, std::nullopt, 120, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OfficeFixture changed{OfficeFixture::Contents::WorkingOffice};
        AddInventoryChart(changed);
        std::vector<SavedVoucher> posted;
        for (const Trade& t : kTrades)
            posted.push_back(PostInventoryVoucher(changed.session(), VoucherOf(t)));
        const SavedVoucher& target = posted[c.trade];
        const RowsFingerprint loaded =
            ReadRowsFingerprint(changed.Db(), StoredRows::VoucherLines,
                                changed.session().CurrentFyear, target.VoucherNo);
        if (c.rate) {
            Trade edited = kTrades[c.trade];
            edited.Rate = *c.rate;
            InventoryVoucher v = VoucherOf(edited);
            v.Mode = VoucherMode::Edit;
            v.VoucherNo = target.VoucherNo;
            v.Vno = target.Vno;
            v.LoadedRows = loaded;
            EXPECT_TRUE(PostInventoryVoucher(changed.session(), v).Replaced);
        } else {
            CancelVoucher(changed.session(), {target.VoucherNo, kBookDate, target.Vno, loaded});
        }

        OfficeFixture final{OfficeFixture::Contents::WorkingOffice};
        AddInventoryChart(final);
        for (size_t i = 0; i < kTrades.size(); ++i) {
            Trade t = kTrades[i];
            if (i == c.trade && !c.rate)
                continue;
            if (i == c.trade)
                t.Rate = *c.rate;
            PostInventoryVoucher(final.session(), VoucherOf(t));
        }

        const Views got = ViewsOf(changed), want = ViewsOf(final);
        EXPECT_EQ(got.Prate, c.prate);
        EXPECT_EQ(got.Srate, c.srate);
        EXPECT_EQ(want.Prate, c.prate);
        EXPECT_EQ(want.Srate, c.srate);
        ExpectSameStockViews(got, want);
    }
}

// An item without a remaining line at a rate keeps its rate; an account that is no stock item
// or fixed asset takes none; a voucher of another type changes no rate; a purchase's opening
// line counts as a purchase, and lines of one date go by year, number and line.
TEST(RatesAfterChange, WhatTheLatestRemainingLineIs)
{
    OfficeFixture office{OfficeFixture::Contents::WorkingOffice};
    AddInventoryChart(office);
    const QSqlDatabase db = office.Db();
    BookBuilder book(office);
    RunSql(db, "UPDATE Acc SET Prate = 7, Srate = 9 WHERE Accode IN (?, ?)", {kRice, kSugar});
    RunSql(db, "UPDATE Acc SET Prate = 5 WHERE Accode = ?", {kCustomer});
    book.StockLine(kCustomer, kPurchaseType, Day(4, 5), 1, 1, 3);
    // Rice: the opening line at 11, then two purchases of one date, the later in line at 0.
    book.StockLine(kRice, kOpeningBalanceType, Day(4, 1), 0, 5, 11);
    book.StockLine(kRice, kPurchaseType, Day(4, 5), 1, 5, 0, 0, 900);
    book.StockLine(kRice, kPurchaseType, Day(4, 5), 1, 5, 13, 0, 800);
    const auto rates = [&](int code) {
        const SqlRow r = RowsSql(db, "SELECT Prate, Srate FROM Acc WHERE Accode = ?", {code})[0];
        return std::pair{r[0].toDouble(), r[1].toDouble()};
    };

    FollowRemainingRates(db, kPurchaseType, {kRice, kSugar, kCustomer});
    EXPECT_EQ(rates(kRice), std::pair(13.0, 9.0)); // the line at 0 is passed over
    EXPECT_EQ(rates(kSugar), std::pair(7.0, 9.0)); // no line: kept
    EXPECT_EQ(rates(kCustomer).first, 5);          // no item: untouched
    book.StockLine(kRice, kPurchaseType, Day(4, 5), 2, 1, 17, 0, 100); // a later year
    FollowRemainingRates(db, kSalesReturnType, {kRice});
    EXPECT_EQ(rates(kRice), std::pair(13.0, 9.0)); // another type: nothing
    FollowRemainingRates(db, kPurchaseType, {kRice});
    EXPECT_EQ(rates(kRice).first, 17);
    FollowRemainingRates(db, kSalesType, {kRice});
    EXPECT_EQ(rates(kRice).second, 9); // no sale: kept
}

namespace {

// An item's opening (quantity and amount) as the opening window's Update stores it, the
// provision holding the credit side, and the opening voucher applied.
void OpenAndApply(OfficeFixture& office, const std::vector<std::pair<int, double>>& items,
                  const std::vector<double>& qtys)
{
    double total = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(
            UpdateOpeningBalance(office.Db(), items[i].first, {}, qtys[i], items[i].second, 0, {}),
            "");
        total += items[i].second;
    }
    EXPECT_EQ(UpdateOpeningBalance(office.Db(), kProvision, {}, 0, 0, total, {}), "");
    EXPECT_EQ(ApplyOpeningBalances(office.session(), kBookDate), "");
}

void Post(OfficeFixture& office, const std::vector<Trade>& trades)
{
    for (const Trade& t : trades)
        PostInventoryVoucher(office.session(), VoucherOf(t));
}

void MergeSugarIntoRice(OfficeFixture& office)
{
    const QSqlDatabase db = office.Db();
    const int sub = ScalarSql(db, "SELECT SubCode FROM Acc WHERE Accode = ?", {kRice}).toInt();
    EXPECT_EQ(MergePostings(office.session(), kSugar, kRice, "Zq Rice", sub, nullptr,
                            office.session().CurrentFyear)
                  .Refusal,
              "");
}

// A (the item given) bought 10 at 105 and returned 2, B (rice) bought 10 at 130 and sold 8.
std::vector<Trade> TradesAfterOpenings(int a)
{
    return {{kPurchaseType, Day(4, 5), 10, 105, a},
            {kPurchaseReturnType, Day(4, 7), 2, 105, a},
            {kPurchaseType, Day(4, 10), 10, 130},
            {kSalesType, Day(4, 15), 8, 150}};
}

// Rice bought 5 at 100 and sold 2 at 140, then the item given bought 5 at 125, sold 2 at 160.
std::vector<Trade> TradesLaterOfAnother(int later)
{
    return {{kPurchaseType, Day(4, 5), 5, 100},
            {kSalesType, Day(4, 7), 2, 140},
            {kPurchaseType, Day(4, 10), 5, 125, later},
            {kSalesType, Day(4, 15), 2, 160, later}};
}

} // namespace

// Two items merged, and an opening corrected after a purchase and applied again: the item's
// purchase rate is that of its latest purchase (the opening the earliest line, at its own rate)
// and its sale rate that of its latest sale, as in the books built so from the start. The merge
// wrote the combined opening's rate (103.33 for 130, the statement at the latest rate 2,583.25
// for 3,250.00) or kept the target's (100 and 140 for 125 and 160); the corrected opening wrote
// its own rate over the later purchase's (105 for 120).
TEST(RatesAfterChange, AMergeAndTheOpeningLeaveTheRatesOfTheLines)
{
    using Steps = std::function<void(OfficeFixture&)>;
    const struct {
        const char* what;
        Steps changed, final;
        double prate, srate;
    } cases[] = {
        {"A (10 at 100) into B (5 at 110), A bought 10 at 105 and returned 2, B bought 10 at 130 "
         "and sold 8, applied again",
         [](OfficeFixture& o) {
             OpenAndApply(o, {{kSugar, 1000}, {kRice, 550}}, {10, 5});
             Post(o, TradesAfterOpenings(kSugar));
             MergeSugarIntoRice(o);
             EXPECT_EQ(ApplyOpeningBalances(o.session(), kBookDate), "");
         },
         [](OfficeFixture& o) {
             OpenAndApply(o, {{kRice, 1550}}, {15});
             Post(o, TradesAfterOpenings(kRice));
         },
         130, 150},
        {"without openings, the source's purchase and sale the later ones",
         [](OfficeFixture& o) {
             Post(o, TradesLaterOfAnother(kSugar));
             MergeSugarIntoRice(o);
         },
         [](OfficeFixture& o) { Post(o, TradesLaterOfAnother(kRice)); }, 125, 160},
        {"an opening typed at 105, a purchase at 120, the opening corrected to 100 and applied",
         [](OfficeFixture& o) {
             OpenAndApply(o, {{kRice, 1050}}, {10});
             Post(o, {{kPurchaseType, Day(4, 10), 5, 120}});
             OpenAndApply(o, {{kRice, 1000}}, {10});
         },
         [](OfficeFixture& o) {
             OpenAndApply(o, {{kRice, 1000}}, {10});
             Post(o, {{kPurchaseType, Day(4, 10), 5, 120}});
         },
         120, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OfficeFixture changed{OfficeFixture::Contents::WorkingOffice};
        AddInventoryChart(changed);
        c.changed(changed);
        OfficeFixture final{OfficeFixture::Contents::WorkingOffice};
        AddInventoryChart(final);
        c.final(final);

        const Views got = ViewsOf(changed), want = ViewsOf(final);
        EXPECT_EQ(got.Prate, c.prate);
        EXPECT_EQ(got.Srate, c.srate);
        EXPECT_EQ(want.Prate, c.prate);
        EXPECT_EQ(want.Srate, c.srate);
        ExpectSameStockViews(got, want);
    }
}
