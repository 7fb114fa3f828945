// The printed forms hold what a real office puts on them: a salary voucher of four lines with
// long Nepali account names and narrations and amounts in millions, a purchase of goods and
// computers with its supplier and references, its goods receipt, and a purchase order with a line
// left without an item description, under an office with a long name, an address, a telephone
// and a logo.
// Every form fits: no piece outside its page, over another or clipped by its box.
#include "inventory/InventoryVoucherPrint.h"
#include "inventory/PurchaseOrderPrint.h"
#include "inventory/PurchaseOrders.h"
#include "vouchers/VoucherPrintLines.h"
#include "vouchers/VoucherPrintout.h"

#include "accounts/ChartNames.h"
#include "core/AppFolder.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "support/BookBuilder.h"
#include "support/LayoutCheck.h"
#include "support/OfficeFixture.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// SetUp builds a book of groups, ledgers, sub-ledgers and accounts under long names, a poster, and
// an office header with a logo file. PostSalary, PostPurchase and SaveOrder then put in a balanced
// journal, a five-row credit purchase and a three-line order. The test builds the salary voucher
// twice, then the purchase voucher, its goods receipt and the order printout. It pages each one
// through Paged with the session's header and expects at least one page and an empty LayoutFaults
// list for every form. The session's OfficeName is shared state: it changes for the second salary
// print and is put back before the inventory forms are built.
const QString kDate = QString::fromUtf8("2081\u00F705\u00F712");
constexpr int kYear = 2;
constexpr int kPoster = 3;
constexpr int kBank = 1101, kSalary = 4101, kFund = 2101, kTax = 2102;
constexpr int kRice = 1501, kSugar = 1502, kOil = 1503, kComputer = 1601, kSupplier = 2201;
constexpr int kSalaryVoucher = 11, kPurchaseVoucher = 12;

class PrintedForms : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The 2081 year is the one the session works in, as kYear.
        book.FiscalYear(2080, false);
        book.FiscalYear(2081, true); // kYear
        // The second argument of each Ledger, SubLedger and Account call names its parent, so
        // every account chains through a sub-ledger and a ledger to a group.
        book.Group(1, AssetsGroupName);
        book.Group(2, CapitalLiabilitiesGroupName);
        book.Group(4, "vr{", "PL");
        book.Ledger(10, 1, "a}+s Dfn DfHbft");
        book.Ledger(11, 1, StockLedgerName);
        book.Ledger(12, 1, FixedAssetsLedgerName);
        book.Ledger(20, 2, "e'QmfgL lbg' kg]{ /sdx?");
        book.Ledger(22, 2, CreditorsLedgerName);
        book.Ledger(40, 4, "sd{rf/L vr{", "PL");
        book.SubLedger(100, 10, "a}+s vftf");
        book.SubLedger(110, 11, "vfB ;fdu|L", "BS", true);
        book.SubLedger(120, 12, "sfof{no ;fdu|L");
        book.SubLedger(200, 20, "s6f}tL tyf s/");
        book.SubLedger(220, 22, "cfk'lt{stf{x?");
        book.SubLedger(400, 40, "tna eQf", "PL");
        book.Account(kBank, 100, "g]kfn a}+s lnld6]* rfn' vftf g+= )!)@)#)$");
        book.Account(kSalary, 400, "sd{rf/L tna tyf eQf vr{", "PL");
        book.Account(kFund, 200, "sd{rf/L ;+rosf]if sf]if s6f}tL lbg' kg]{");
        book.Account(kTax, 200, "kfl/>lds cfo s/ s6f}tL lbg' kg]{");
        book.Account(kRice, 110, "hLj/L ldg; rfdn -@% s]hLsf] af]/f_");
        book.Account(kSugar, 110, "ldnsf] ;]tf] lrgL");
        book.Account(kOil, 110, "t]n -tf]/Lsf] z'4 t]n_");
        book.Account(kComputer, 120, "sDKo'6/ ;]6 -dlg6/ / lk|G6/ ;lxt_");
        book.Account(kSupplier, 220, "><L ;fO{ &]*;{ P08 ;Knfo;{ kf| lnld6]*");
        // The supplier also gets an address and PAN, written straight into its Acc row.
        RunSql(office.Db(), "UPDATE Acc SET Address = ?, PAN = ? WHERE Accode = ?",
               {"a'6jn pk dxfgu/kflnsf j8f g+= !!", "301245678", kSupplier});
        book.User(kPoster, "Ram Bahadur Shrestha", "ram-pw");

        // The year, user and super-user rights are set before any voucher is read or order saved;
        // the office name, address and telephone are what Paged puts in each page header.
        Session& s = office.session();
        s.CurrentFyear = kYear;
        s.CurrentUserId = kPoster;
        s.IsSuperUser = true;
        s.OfficeName = "gd'gf art tyf C0f ;xsf/L ;+:yf lnld6]*";
        s.OfficeAddress = "sf7df8f}+ dxfgu/kflnsf j8f g+= !), sf7df8f}+";
        s.OfficePhone = "041-520000";
        // A 400 by 320 image saved as Logo.jpg in the app folder; if it cannot be written, the
        // ASSERT ends SetUp and the test.
        QImage logo(400, 320, QImage::Format_RGB32);
        logo.fill(Qt::darkGreen);
        ASSERT_TRUE(logo.save(QDir(AppFolder()).filePath("Logo.jpg")));
    }

    // A month's salary: the expense in millions, the fund and the tax kept back, the bank.
    void PostSalary()
    {
        // The four lines balance: the 1245250 salary debit equals 124525 (a tenth) plus 12452.5 (a
        // hundredth) plus 1108272.5, credited to the fund, the tax and the bank.
        const std::vector<int> lines = book.Voucher(
            {.VoucherNo = kSalaryVoucher,
             .Vno = "0123",
             .Class = "B",
             .Type = "Journal-B",
             .Date = kDate,
             .Remarks = "ebf} dlxgfsf] sd{rf/L tna eQf e'QmfgL, ;+rosf]if / cfo s/ "
                        "s6f}tL u/L a}+s dfkm{t",
             .Uid = kPoster,
             .Fyear = kYear},
            {{kSalary, 1245250, 0}, {kFund, 0, 124525}, {kTax, 0, 12452.5}, {kBank, 0, 1108272.5}});
        const QString narrations[] = {"ebf} dlxgfsf] tna tyf eQf", "sd{rf/L ;+rosf]if s6f}tL",
                                      "kfl/>lds cfo s/", "r]s g+= ))!@#$%^ af6 e'QmfgL"};
        // Voucher returns one Index_Rec per line in the order given, so narrations[i] lands on the
        // i-th line; this needs as many narrations as lines, four here.
        for (size_t i = 0; i < lines.size(); ++i)
            RunSql(office.Db(), "UPDATE Master SET Particular = ? WHERE Index_Rec = ?",
                   {narrations[i], lines[i]});
        // The payee and cheque go on every row of the voucher at once through Voucher_No.
        RunSql(office.Db(), "UPDATE Master SET PaidTo = ?, ChequeNo = ? WHERE Voucher_No = ?",
               {"/fd axfb'/ >]i& nufot sd{rf/Lx?", "00123456", kSalaryVoucher});
    }

    // Rice, sugar, oil and two computers bought on credit from the supplier, against an order
    // and his bill.
    void PostPurchase()
    {
        const VoucherLine voucher{.VoucherNo = kPurchaseVoucher,
                                  .Vno = "0045",
                                  .Class = "C",
                                  .Type = "Purchase",
                                  .Status = "SP",
                                  .Date = kDate,
                                  .Remarks = "bz}+ ltxf/sf nflu ;b:ox?nfO{ ljlqmsf] ;fdfg",
                                  .Fyear = kYear};
        const struct {
            int Code;
            double Qty;
            double Rate;
            QString Unit;
        } goods[] = {{kRice, 125, 2450, "af]/f"},
                     {kSugar, 1250.5, 95.5, "s]hL"},
                     {kOil, 480, 315.75, "lng"},
                     {kComputer, 2, 85000, ";]6"}};
        // Each goods row debits Qty times Rate: 306250 + 119422.75 + 151560 + 170000 = 747232.75,
        // which the supplier row, RecNo 5, credits so the voucher balances.
        double total = 0;
        int recNo = 0;
        for (const auto& g : goods) {
            // Each row starts as a copy of the shared voucher fields, so only the line fields
            // differ.
            VoucherLine line = voucher;
            line.RecNo = ++recNo;
            line.Code = g.Code;
            line.QtyIn = g.Qty;
            line.Rate = g.Rate;
            line.Debit = g.Qty * g.Rate;
            line.Unit = g.Unit;
            total += line.Debit;
            book.Line(line);
        }
        VoucherLine supplier = voucher;
        supplier.RecNo = ++recNo;
        supplier.Code = kSupplier;
        supplier.Credit = total;
        book.Line(supplier);
        // The order number, bill number and bill date are written on the voucher's Master rows
        // after the lines are posted.
        RunSql(office.Db(),
               "UPDATE Master SET PONo = 7, PurBillNo = 'INV-2081-00441', BillDate = ? "
               "WHERE Voucher_No = ?",
               {kDate, kPurchaseVoucher});
    }

    int SaveOrder()
    {
        PurchaseOrder order;
        order.Date = kDate;
        order.SupplierCode = kSupplier;
        order.Remarks = "bz}+ ltxf/eGbf kxLn] g} sfof{nodf ;fdfg 9'jfgL u/L lbg'xf]nf .";
        order.Lines = {
            {.Code = kRice,
             .Description = "dl;gf], /fd|f] u'0f:t/sf] rfdn",
             .Unit = "af]/f",
             .Qty = 125},
            {.Code = kSugar, .Description = {}, .Unit = "s]hL", .Qty = 1250.5},
            {.Code = kOil, .Description = "tf]/Lsf] t]n, ;Ln aGbL", .Unit = "lng", .Qty = 480},
        };
        return SavePurchaseOrder(office.session(), order).OrderNo;
    }

    // Paged reads the header from the session at call time, so a form paged inside the office-name
    // loop gets the name set in that round.
    PagedReport Paged(ReportLayout layout, const ReportRecordSet& records)
    {
        const Session& s = office.session();
        return PageAsPrinted(std::move(layout), records,
                             {s.OfficeName, s.OfficeAddress, s.OfficePhone});
    }

    // office is declared before book, so it is built first, and book is handed a constructed
    // fixture.
    OfficeFixture office;
    BookBuilder book{office};
};

} // namespace

TEST_F(PrintedForms, EveryFormFitsItsPage)
{
    PostSalary();
    PostPurchase();
    const int order = SaveOrder();
    Session& s = office.session();
    std::vector<std::pair<QString, PagedReport>> forms;

    // The salary lines are read once and printed under each office name.
    const std::vector<VoucherPrintLine> salary =
        ReadVoucherPrintLines(office.Db(), kSalaryVoucher, kYear);
    const QString officeName = s.OfficeName;
    // The second round puts a word before the office name, so the header must also fit a longer
    // name.
    for (const QString& name : {officeName, "Olvenorx " + officeName}) {
        s.OfficeName = name;
        VoucherPrintout print = BuildVoucherPrintout(s, salary, kDate);
        forms.emplace_back(print.Layout.Name, Paged(print.Layout, print.Rows.Records));
    }
    // Putting the name back matters, because the inventory builders and Paged below read
    // s.OfficeName.
    s.OfficeName = officeName;

    // The window texts are what the purchase window would hold; CreditTotal is the purchase total
    // of 747232.75 worked out in PostPurchase.
    InventoryWindowTexts window;
    window.VoucherChoice = QString::number(kPurchaseVoucher);
    window.Narration = "bz}+ ltxf/sf nflu ;b:ox?nfO{ ljlqmsf] ;fdfg";
    window.ChequeNo = "===";
    window.CreditTotal = *Money::FromText("747,232.75");
    window.Date = kDate;
    window.ClassLetter = "C";
    window.ClassSerial = "0045";
    window.VoucherNo = QString::number(kPurchaseVoucher);
    window.LoadedType = "Purchase";
    // Each builder's result tests as a bool, and ASSERT_TRUE stops the test before an empty one is
    // dereferenced.
    const auto voucher = BuildInventoryVoucherPrintout(s, kPurchaseVoucher, window);
    ASSERT_TRUE(voucher);
    forms.emplace_back(voucher->Layout.Name, Paged(voucher->Layout, voucher->Records));
    // The goods receipt and the order printout are built with default window texts.
    const auto receipt = BuildGoodsReceiptPrintout(s, kPurchaseVoucher, {});
    ASSERT_TRUE(receipt);
    forms.emplace_back(receipt->Layout.Name, Paged(receipt->Layout, receipt->Records));
    // The order goes in last, because the check below reaches it through forms.back().
    const auto po = BuildPurchaseOrderPrintout(s, order, {});
    ASSERT_TRUE(po);
    forms.emplace_back(po->Layout.Name, Paged(po->Layout, po->Records));

    // LayoutFaults lists each misplaced piece; joining them and comparing with an empty string
    // makes a failure print every fault for the named form.
    for (const auto& [name, report] : forms) {
        ASSERT_GE(report.PageCount(), 1) << name.toStdString();
        EXPECT_EQ(LayoutFaults(report).join('\n').toStdString(), "") << name.toStdString();
    }
    // The order's line without an item description prints none: no empty-field mark.
    EXPECT_EQ(forms.back().second.Pages[0].Texts("Text3").mid(0, 3),
              (QStringList{"dl;gf], /fd|f] u'0f:t/sf] rfdn", "", "tf]/Lsf] t]n, ;Ln aGbL"}));
}
