// The inventory voucher and goods-receipt prints on the books: a posted purchase read again
// from Master in the current year, the labels taken from the window's texts, the party from
// the creditors, the purchase references, and the messages of the print buttons.
#include "inventory/InventoryVoucherPrint.h"
#include "inventory/windows/InventoryVoucherPrinting.h"

#include "accounts/ChartNames.h"
#include "db/Sql.h"
#include "support/BookBuilder.h"
#include "support/OfficeFixture.h"
#include "support/PreviewClosing.h"
#include "support/RecordingPrompt.h"
#include "text/AmountInWords.h"
#include "widgets/ReportPageSetup.h"
#include "widgets/ReportPreviewWindow.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

// The voucher's date and the bill date that PostPurchase writes into Master; the tests compare
// captions with these same strings rather than with spelled-out dates.
const QString kDate = QString::fromUtf8("2081\u00F705\u00F712");
const QString kBillDate = QString::fromUtf8("2081\u00F705\u00F710");
// The session's current fiscal year; a purchase posted with kYear - 1 carries the same voucher
// number a year before, which every read here has to skip.
constexpr int kYear = 2;
constexpr int kVoucher = 12;
constexpr int kRice = 1501;
constexpr int kSugar = 1502;
constexpr int kSalt = 1503;
constexpr int kSupplier = 2001; // under the creditors
constexpr int kMember = 2002;   // under the seeded debtors ledger

// Each test gets a fresh office with one chart: stock items under the stock ledger, a supplier
// under the creditors and a member under the debtors.
class InventoryVoucherPrintBook : public ::testing::Test {
protected:
    void SetUp() override
    {
        book.Group(1, AssetsGroupName);
        book.Group(2, CapitalLiabilitiesGroupName);
        book.Ledger(10, 1, StockLedgerName);
        book.Ledger(12, 1, DebtorsLedgerName);
        book.Ledger(20, 2, CreditorsLedgerName);
        book.SubLedger(100, 10, "Grains", "BS", true);
        book.SubLedger(120, 12, "Members");
        book.SubLedger(200, 20, "Suppliers");
        book.Account(kRice, 100, "Rice bag");
        book.Account(kSugar, 100, "Sugar");
        book.Account(kSalt, 100, "Salt");
        book.Account(kSupplier, 200, "Shree Traders");
        book.Account(kMember, 120, "Shyam");
        office.session().CurrentFyear = kYear;
        // The probe answers that a printer is present, so ShowInventoryPrint can open a preview;
        // TearDown empties it again so no later test inherits it.
        SetPrinterProbe([] { return true; });
    }
    void TearDown() override
    {
        // Destroys the preview windows that ClosePreview left for deferred deletion while this
        // test's fixture still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetPrinterProbe({});
    }

    // A purchase of rice 300, sugar 500 and salt 300 from a party, lines in that order.
    void PostPurchase(int voucherNo, int party, int fyear = kYear)
    {
        // One template for the voucher's header; each of the four lines below copies it and sets
        // only its own record number, account and figures.
        const VoucherLine voucher{.VoucherNo = voucherNo,
                                  .Vno = "0005",
                                  .Class = "C",
                                  .Type = "Purchase",
                                  .Status = "SP",
                                  .Date = kDate,
                                  .Remarks = "Goods for Dashain",
                                  .Fyear = fyear};
        // Three stock debits (300 + 500 + 300) balanced by the party's single credit of 1100; the
        // party line has no quantity.
        for (const auto& [code, debit, credit, qty] : {std::tuple{kRice, 300.0, 0.0, 6.0},
                                                       {kSugar, 500.0, 0.0, 10.0},
                                                       {kSalt, 300.0, 0.0, 15.0},
                                                       {party, 0.0, 1100.0, 0.0}}) {
            VoucherLine line = voucher;
            line.RecNo = 1 + int(lines.size() % 4);
            line.Code = code;
            line.Debit = debit;
            line.Credit = credit;
            line.QtyIn = qty;
            // Rice 300 / 6 = 50, sugar 500 / 10 = 50, salt 300 / 15 = 20; the party line gets 0
            // instead of a division by its zero quantity.
            line.Rate = qty > 0 ? debit / qty : 0;
            line.Unit = qty > 0 ? "Kg" : "===";
            // lines keeps what Line returns, in posting order; the first test compares these
            // values with the IndexRec of the lines read back.
            lines.push_back(book.Line(line));
        }
        // Every line of that voucher in that year gets the same order number 7, bill B-44 and bill
        // date.
        RunSql(office.Db(),
               "UPDATE Master SET PONo = 7, PurBillNo = 'B-44', BillDate = ? "
               "WHERE Voucher_No = ? AND Fyear = ?",
               {kBillDate, voucherNo, fyear});
    }

    // The texts differ on purpose from what is stored (the narration, and a credit total of
    // 1,250.50 against 1,100), so each caption shows whether it came from the window or from
    // Master.
    static InventoryWindowTexts Shown(const QString& loadedType)
    {
        InventoryWindowTexts t;
        t.VoucherChoice = QString::number(kVoucher);
        t.Narration = "changed narration";
        t.ChequeNo = "===";
        t.CreditTotal = *Money::FromText("1,250.50"); // as the window shows it, not as stored
        t.Date = kDate;
        t.ClassLetter = "C";
        t.ClassSerial = "0005";
        t.VoucherNo = "0012";
        t.LoadedType = loadedType;
        t.Party = "typed party";
        return t;
    }

    // The named item is expected to exist in the layout; its text is read straight from the item
    // FindItem returns.
    static QString Caption(const InventoryPrintout& print, const QString& name)
    {
        return print.Layout.FindItem(name)->Text;
    }

    OfficeFixture office;
    BookBuilder book{office};
    RecordingPrompt prompt;
    std::vector<int> lines;
};

// The six captions a print shows only for a voucher loaded as a purchase: visible in
// TheVoucherPrint's first print, hidden once it is loaded as a sales voucher.
const char* const kPurchaseFields[] = {"LblAdeshNo", "TxtAdeshNo",  "LblBillNo",
                                       "TxtBillNo",  "LblBillDate", "TxtBilldate"};

} // namespace

TEST_F(InventoryVoucherPrintBook, LinesOfTheCurrentYearInLineOrder)
{
    // Posted first, the previous year's lines take lines[0] to lines[3]; the current year's take
    // lines[4] to lines[7].
    PostPurchase(kVoucher, kSupplier, kYear - 1); // the same number a year before
    PostPurchase(kVoucher, kSupplier);
    // lines[5] is the current year's sugar line, so only sugar reads the order and bill numbers as
    // empty, while rice still reads order 7.
    RunSql(office.Db(), "UPDATE Master SET PONo = NULL, PurBillNo = NULL WHERE Index_Rec = ?",
           {lines[5]});
    const std::vector<VoucherPrintLine> read = ReadVoucherPrintLines(office.Db(), kVoucher, kYear);
    ASSERT_EQ(read.size(), 4u);
    std::vector<int> indexes;
    for (const VoucherPrintLine& line : read)
        indexes.push_back(line.IndexRec);
    EXPECT_EQ(indexes, std::vector<int>(lines.begin() + 4, lines.end()));
    const VoucherPrintLine& sugar = read[1];
    EXPECT_EQ(sugar.Code, kSugar);
    EXPECT_EQ(sugar.Name, "Sugar");
    EXPECT_EQ(sugar.Unit, "Kg");
    EXPECT_DOUBLE_EQ(sugar.QtyIn, 10);
    EXPECT_DOUBLE_EQ(sugar.Rate, 50);
    EXPECT_EQ(sugar.Debit, Money::FromPaisa(50000));
    EXPECT_EQ(sugar.Date, kDate);
    EXPECT_EQ(sugar.Remarks, "Goods for Dashain");
    EXPECT_EQ(sugar.PONo, std::nullopt);
    EXPECT_EQ(sugar.PurBillNo, std::nullopt);
    EXPECT_EQ(sugar.BillDate, std::optional<QString>(kBillDate));
    EXPECT_EQ(read[0].PONo, std::optional<QString>("7"));
}

TEST_F(InventoryVoucherPrintBook, TheVoucherPrint)
{
    PostPurchase(kVoucher, kSupplier);
    const auto print = BuildInventoryVoucherPrintout(office.session(), kVoucher, Shown("Purchase"));
    ASSERT_TRUE(print);
    const ReportRecordSet& rs = print->Records;
    // The record set is padded to a fixed number of rows; row 4, past the four lines, holds the
    // filler dots checked below.
    ASSERT_EQ(rs.RowCount(), kInventoryVoucherPrintRows);
    // Debits from the largest, rice before salt (equal debits in line order), then the credit.
    QStringList codes;
    for (int i = 0; i < 4; ++i)
        codes << rs.Value(i, "Code");
    EXPECT_EQ(codes, QStringList({"1502", "1501", "1503", "2001"}));
    // The account name carries the debit mark on a debit line and the credit mark on the credit
    // line.
    EXPECT_EQ(rs.Value(0, "AcName"), "Sugar *]=");
    EXPECT_EQ(rs.Value(0, "qty"), "10");
    EXPECT_EQ(rs.Value(3, "AcName"), "Shree Traders qm]=");
    EXPECT_EQ(rs.Value(3, "Credit"), "1100.00");
    EXPECT_EQ(rs.Value(4, "Debit"), ".............");

    EXPECT_EQ(Caption(*print, "lblrp"), " lhG;L cfDbfgL ef}r/");
    EXPECT_EQ(Caption(*print, "lblremarks"), "changed narration");
    EXPECT_EQ(Caption(*print, "lblcheque"), ""); // the empty mark prints nothing
    // The amount in words follows the window's credit total (1,250.50), while the debit and credit
    // captions are the stored lines' totals (1,100.00).
    EXPECT_EQ(Caption(*print, "lblinwords"), GetAmountInWords(1250, 50));
    EXPECT_EQ(Caption(*print, "lbldebit"), "1,100.00");
    EXPECT_EQ(Caption(*print, "lblcredit"), "1,100.00");
    EXPECT_EQ(Caption(*print, "lbldate"), kDate);
    // Class letter and class serial, then the window's voucher number label in parentheses.
    EXPECT_EQ(Caption(*print, "lblvno"), "C0005 (0012)");
    EXPECT_EQ(Caption(*print, "TxtAdeshNo"), "7");
    EXPECT_EQ(Caption(*print, "TxtBillNo"), "B-44");
    EXPECT_EQ(Caption(*print, "TxtBilldate"), kBillDate);
    for (const char* name : kPurchaseFields)
        EXPECT_TRUE(print->Layout.FindItem(name)->Visible) << name;

    // Loaded as a sales voucher: its title, no purchase fields, the credit's quantity out.
    RunSql(office.Db(), "UPDATE Master SET SQty = 4, PurBillNo = NULL WHERE Code = ?", {kSupplier});
    const auto sales = BuildInventoryVoucherPrintout(office.session(), kVoucher, Shown("Sales"));
    ASSERT_TRUE(sales);
    EXPECT_EQ(Caption(*sales, "lblrp"), QString::fromUtf8(" lhG;L lgsf;L ;\u00DArL ef}r/"));
    EXPECT_EQ(sales->Records.Value(3, "qty"), "4");
    for (const char* name : kPurchaseFields)
        EXPECT_FALSE(sales->Layout.FindItem(name)->Visible) << name;
    // Nothing loaded: no title but its end.
    EXPECT_EQ(
        Caption(*BuildInventoryVoucherPrintout(office.session(), kVoucher, Shown("")), "lblrp"),
        " ef}r/");
}

TEST_F(InventoryVoucherPrintBook, NoLinesOrNoNameIsNotFound)
{
    // Only the previous year's voucher exists, so for the current year neither print finds a line.
    PostPurchase(kVoucher, kSupplier, kYear - 1);
    EXPECT_FALSE(BuildInventoryVoucherPrintout(office.session(), kVoucher, Shown("Purchase")));
    EXPECT_FALSE(BuildGoodsReceiptPrintout(office.session(), kVoucher, "typed"));
    PostPurchase(kVoucher, kSupplier);
    // The first line in print order (the largest debit) has an account without a name.
    RunSql(office.Db(), "UPDATE Acc SET Name = NULL WHERE Accode = ?", {kSugar});
    EXPECT_FALSE(BuildInventoryVoucherPrintout(office.session(), kVoucher, Shown("Purchase")));
    // The goods receipt is still built after the voucher print was refused over the missing name.
    EXPECT_TRUE(BuildGoodsReceiptPrintout(office.session(), kVoucher, "typed"));
}

TEST_F(InventoryVoucherPrintBook, TheGoodsReceipt)
{
    PostPurchase(kVoucher, kSupplier);
    const auto print = BuildGoodsReceiptPrintout(office.session(), kVoucher, "typed");
    ASSERT_TRUE(print);
    EXPECT_EQ(print->Date, kDate);
    const ReportRecordSet& rs = print->Records;
    // Padded to its own fixed row count; row 3, the party's line, shows no goods and a ruled
    // amount.
    ASSERT_EQ(rs.RowCount(), kGoodsReceiptPrintRows);
    QStringList goods;
    for (int i = 0; i < 4; ++i)
        goods << rs.Value(i, "Particular");
    EXPECT_EQ(goods, QStringList({"Rice bag", "Sugar", "Salt", " "})); // line order
    // Rice's quantity 6, its unit, and a rate of 300 / 6 = 50 next to the 300.00 amount.
    EXPECT_EQ(QStringList({rs.Value(0, "Qty"), rs.Value(0, "Unit"), rs.Value(0, "Rate"),
                           rs.Value(0, "Amount")}),
              QStringList({"6", "Kg", "50", "300.00"}));
    EXPECT_EQ(rs.Value(3, "Amount"), "================");

    // The supplier sits under the creditors, so the party name comes from its account and not from
    // the typed text.
    EXPECT_EQ(Caption(*print, "LblAcName"), "Shree Traders");
    EXPECT_EQ(Caption(*print, "lbldebit"), "1,100.00");
    EXPECT_EQ(Caption(*print, "lblinwords"), GetAmountInWords(1100, 0));
    EXPECT_EQ(Caption(*print, "lblremarks"), "Goods for Dashain");
    EXPECT_EQ(Caption(*print, "lbldate"), kDate);
    // The goods receipt numbers the voucher differently from the voucher print: a zero before the
    // bare number 12.
    EXPECT_EQ(Caption(*print, "lblvno"), "00012");
    EXPECT_EQ(Caption(*print, "LblPONo"), "7");
    // Bill number, a dash, the bill date and an underscore, all in one caption.
    EXPECT_EQ(Caption(*print, "LblBillNo"), "B-44 -" + kBillDate + "_");

    // A party under none of the three ledgers: the party box's text.
    PostPurchase(kVoucher + 1, kMember);
    const auto member = BuildGoodsReceiptPrintout(office.session(), kVoucher + 1, "typed");
    ASSERT_TRUE(member);
    EXPECT_EQ(Caption(*member, "LblAcName"), "typed");
}

TEST_F(InventoryVoucherPrintBook, ThePrintButtons)
{
    PostPurchase(kVoucher, kSupplier);
    using K = InventoryPrintKind;
    // A voucher print reads the chosen number, a goods receipt reads the voucher number label;
    // each case spoils only the text its kind reads.
    const struct {
        K Kind;
        QString Choice;
        QString Label;
        QString Message;
    } refusals[] = {
        {K::Voucher, "", "0012", kNoVoucherMessage},
        {K::Voucher, "99", "0012", kVoucherLinesNotFoundMessage},
        {K::Voucher, "2147483648", "0012", "A voucher number may not be above 2147483647."},
        {K::Voucher, "12345678901234567890", "0012",
         "A voucher number may not be above 2147483647."},
        // No leading digits: "12abc" is no voucher number, not voucher 12.
        {K::Voucher, "12abc", "0012",
         "The voucher number \"12abc\" is not a number. Type digits, as 1500, 1,500 or "
         "1,00,000."},
        {K::GoodsReceipt, "12", "0", "Voucher No 0 not matched."},
        {K::GoodsReceipt, "12", "0000", "Voucher No 0000 not matched."},
        {K::GoodsReceipt, "12", "0099", kVoucherLinesNotFoundMessage},
    };
    // Every refusal leaves no preview and no voucher date, and its message is the last one shown.
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.Message.toStdString());
        InventoryWindowTexts texts = Shown("Purchase");
        texts.VoucherChoice = r.Choice;
        texts.VoucherNo = r.Label;
        const InventoryPrintShown shown = ShowInventoryPrint(office.session(), r.Kind, texts);
        EXPECT_EQ(shown.Preview, nullptr);
        EXPECT_TRUE(shown.VoucherDate.isNull());
        EXPECT_EQ(prompt.Shown.last(), r.Message);
    }
    // The two prints that succeed below must add no message to this count.
    const qsizetype messages = prompt.Shown.size();

    const InventoryPrintShown voucher =
        ShowInventoryPrint(office.session(), K::Voucher, Shown("Purchase"));
    ASSERT_NE(voucher.Preview, nullptr);
    // Only the goods receipt hands back the voucher's date; the voucher print leaves it null.
    EXPECT_TRUE(voucher.VoucherDate.isNull());
    EXPECT_EQ(voucher.Preview->Report().Pages.at(0).Texts("lblvno"), QStringList{"C0005 (0012)"});
    ClosePreview(voucher.Preview);

    const InventoryPrintShown receipt =
        ShowInventoryPrint(office.session(), K::GoodsReceipt, Shown("Purchase"));
    ASSERT_NE(receipt.Preview, nullptr);
    EXPECT_EQ(receipt.VoucherDate, kDate);
    EXPECT_EQ(receipt.Preview->Report().Pages.at(0).Texts("LblAcName"),
              QStringList{"Shree Traders"});
    ClosePreview(receipt.Preview);
    EXPECT_EQ(prompt.Shown.size(), messages);
}
