// The voucher print: the lines read for it, the page it makes for a short and a long voucher
// (placed texts, blank rows, the words, "Posted by:", the layout of the office), the Print
// button and the offer after a save, and the counter name.
#include "vouchers/CounterName.h"
#include "vouchers/VoucherPrintLines.h"
#include "vouchers/VoucherPrintout.h"
#include "vouchers/windows/VoucherPrinting.h"

#include "db/Sql.h"
#include "support/BookBuilder.h"
#include "support/OfficeFixture.h"
#include "support/PreviewClosing.h"
#include "support/RecordingPrompt.h"
#include "text/AmountInWords.h"
#include "widgets/ReportMenuHide.h"
#include "widgets/ReportPageSetup.h"
#include "widgets/ReportPreviewWindow.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The book date is kept as text and is expected back unchanged in lbldate and in the lines read.
const QString kDate = QString::fromUtf8("2081\u00F705\u00F712");
constexpr int kYear = 2;   // the current year
constexpr int kPoster = 3; // the user who posted the vouchers

// A small chart, the poster, and the session in year 2 of an office.
class VoucherPrintBook : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The chart chains group, ledger, sub-ledger and account. Accounts 11 and 31 hang under
        // sub-ledgers 5 and 9, and the sub-ledger code is what prints in the lcode column as "005"
        // and "009".
        book.Group(1, "Assets");
        book.Ledger(1, 1, "Cash and bank");
        book.SubLedger(5, 1, "Cash");
        book.Account(11, 5, "Cash in hand");
        book.Group(4, "cfDbfgL", "PL");
        book.Ledger(4, 4, "Fees", "PL");
        book.SubLedger(9, 4, "Entry fees", "PL");
        book.Account(31, 9, "Admission fee", "PL");
        book.User(kPoster, "Ram Kumar", "ram-pw");
        office.session().CurrentFyear = kYear;
        office.session().OfficeName = "gd'gf art tyf C0f ;xsf/L";
        office.session().OfficeAddress = "sf7df08f}+";
        // The printer probe is made to answer true for every test in this fixture.
        SetPrinterProbe([] { return true; });
    }
    void TearDown() override
    {
        // Previews closed during a test are deleted later; posting the pending deletions here
        // frees them before the fixture goes, and the probe is reset so later tests do not inherit
        // it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetPrinterProbe({});
    }

    // A voucher of class B in the current year, posted by the poster.
    void Post(int voucherNo, const std::vector<Posting>& postings, int fyear = kYear)
    {
        // Each voucher posted here has Vno "0007" and class B, so its heading reads "B0007"
        // whatever its number, and "Fee of May" becomes the narration of every line.
        book.Voucher({.VoucherNo = voucherNo,
                      .Vno = "0007",
                      .Class = "B",
                      .Type = "Journal-B",
                      .Date = kDate,
                      .Particular = "Fee of May",
                      .Remarks = "Fees received",
                      .Uid = kPoster,
                      .Fyear = fyear},
                     postings);
    }

    // Closes a preview as the user would, and lets it go.
    static void Close(ReportPreviewWindow* preview) { ClosePreview(preview); }

    OfficeFixture office;
    BookBuilder book{office};
    // Records each message shown and answers questions from a queue, so tests can check the
    // dialogs without a user.
    RecordingPrompt prompt;
};

} // namespace

TEST_F(VoucherPrintBook, LinesOfTheCurrentYearInIndexOrder)
{
    const QSqlDatabase db = office.Db();
    // The same number in the year before is another voucher.
    Post(5, {{11, 99, 0}, {31, 0, 99}}, kYear - 1);
    // The line with Index_Rec 30 is inserted before the one with 20, so a result led by 20 shows
    // the read orders by index and not by insertion.
    book.Line({.IndexRec = 30,
               .RecNo = 2,
               .VoucherNo = 5,
               .Vno = "0012",
               .Class = "A",
               .Code = 31,
               .Credit = 250.5,
               .Particular = "second",
               .Uid = kPoster,
               .Fyear = kYear});
    book.Line({.IndexRec = 20,
               .RecNo = 1,
               .VoucherNo = 5,
               .Vno = "0012",
               .Class = "A",
               .Date = kDate,
               .Code = 11,
               .Debit = 250.5,
               .Particular = "first",
               .Remarks = "Fees",
               .Uid = kPoster,
               .Fyear = kYear});
    // Only row 20 gets PaidTo, cheque and bill; row 30 keeps a Null PaidTo, which is read as
    // nullopt.
    RunSql(db, "UPDATE Master SET PaidTo = 'Hari', ChequeNo = 'C-44', BillNo = '101M150' "
               "WHERE Index_Rec = 20");

    const std::vector<VoucherPrintLine> lines = ReadVoucherPrintLines(db, 5, kYear);
    ASSERT_EQ(lines.size(), 2u);
    const VoucherPrintLine& first = lines[0];
    EXPECT_EQ(first.IndexRec, 20);
    EXPECT_EQ(first.RecNo, 1);
    EXPECT_EQ(first.SubCode, 5);
    EXPECT_EQ(first.Name, "Cash in hand");
    EXPECT_EQ(first.VoucherNo, 5);
    EXPECT_EQ(first.Vno, "0012");
    EXPECT_EQ(first.VC, "A");
    EXPECT_EQ(first.Date, kDate);
    // 250.5 rupees is 25050 paisa.
    EXPECT_EQ(first.Debit, Money::FromPaisa(25050));
    EXPECT_EQ(first.Credit, Money());
    EXPECT_EQ(first.Vtype, "Journal-A");
    EXPECT_EQ(first.Remarks, "Fees");
    EXPECT_EQ(first.Particular, "first");
    EXPECT_EQ(first.ChequeNo, "C-44");
    EXPECT_EQ(first.PaidTo, std::optional<QString>("Hari"));
    EXPECT_EQ(first.BillNo, "101M150");
    EXPECT_EQ(first.Uid, kPoster);
    EXPECT_EQ(lines[1].IndexRec, 30);
    EXPECT_EQ(lines[1].Credit, Money::FromPaisa(25050));
    EXPECT_EQ(lines[1].PaidTo, std::nullopt); // Null

    // The earlier year's voucher 5 reads its own two lines, and number 6, which has no lines,
    // gives an empty list.
    EXPECT_EQ(ReadVoucherPrintLines(db, 5, kYear - 1).size(), 2u);
    EXPECT_TRUE(ReadVoucherPrintLines(db, 6, kYear).empty());
}

TEST_F(VoucherPrintBook, ShortVoucherFillsTheTableWithBlankRows)
{
    // Debits of 1234.5 against credits of 1000 + 234.5 give equal totals of 1234.50 on both sides.
    Post(7, {{11, 1234.5, 0}, {31, 0, 1000}, {31, 0, 234.5}});
    RunSql(office.Db(), "UPDATE Master SET ChequeNo = 'CHQ-9'");
    QSignalSpy menus(&ReportMenuHide::Instance(), &ReportMenuHide::SetMainMenuVisible);

    // Spaces around the number in the shown label still find voucher 7, and no prompt is shown.
    ReportPreviewWindow* preview = PrintShownVoucher(office.session(), " 7 ");
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(prompt.Shown.isEmpty());
    EXPECT_EQ(preview->objectName(), kVoucherLayoutPelq);
    EXPECT_EQ(preview->windowTitle(), "Voucher_Print");
    const PagedReport& report = preview->Report();
    ASSERT_EQ(report.PageCount(), 1);
    const PlacedPage& page = report.Pages[0];

    // 3 lines and 14 blank rows.
    const QStringList sn = page.Texts("text1");
    // Three lines are padded with 14 blank rows up to the minimum row count.
    ASSERT_EQ(sn.size(), kVoucherPrintMinRows);
    EXPECT_EQ(sn.mid(0, 4), (QStringList{"001", "002", "003", " "}));
    EXPECT_EQ(page.Texts("Text2").mid(0, 4), (QStringList{"005", "009", "009", ""}));
    EXPECT_EQ(page.Texts("text3").at(0), "*]= Cash in hand -Fee of May_");
    EXPECT_EQ(page.Texts("text3").at(1), "  qm]= Admission fee -Fee of May_");
    // The "#,##0.00" mask turns 1234.5 into "1,234.50", while the empty side of each line stays
    // empty and not "0.00".
    EXPECT_EQ(page.Texts("text5").mid(0, 4), (QStringList{"1,234.50", "", "", " "}));
    EXPECT_EQ(page.Texts("text6").mid(0, 4), (QStringList{"", "1,000.00", "234.50", " "}));
    EXPECT_EQ(page.Texts("text6").last(), " ");

    EXPECT_EQ(page.Texts("lblcomname"), QStringList{office.session().OfficeName});
    EXPECT_EQ(page.Texts("lblcomm"), QStringList{office.session().OfficeAddress});
    EXPECT_EQ(page.Texts("lblrp"), QStringList{"hg{n ef}r/"});
    EXPECT_EQ(page.Texts("lblvno"), QStringList{"B0007"});
    EXPECT_EQ(page.Texts("lbldate"), QStringList{kDate});
    // A Null PaidTo prints as an empty label.
    EXPECT_EQ(page.Texts("LblPaidTo"), QStringList{""}); // Null: nothing, not the empty mark
    EXPECT_EQ(page.Texts("LblCheque"), QStringList{"CHQ-9"});
    EXPECT_EQ(page.Texts("lblremarks"), QStringList{"Fees received"});
    EXPECT_EQ(page.Texts("lbldebit"), QStringList{"1,234.50"});
    EXPECT_EQ(page.Texts("lblcredit"), QStringList{"1,234.50"});
    // The amount in words is built from rupees and paisa separately, 1234 and 50.
    EXPECT_EQ(page.Texts("lblinwords"), QStringList{GetAmountInWords(1234, 50)});
    EXPECT_FALSE(page.Texts("lblinwords").at(0).isEmpty());
    // The poster's name prints upper-cased after "Posted by:".
    EXPECT_EQ(page.Texts("LblUser"), QStringList{"Posted by: RAM KUMAR"});
    EXPECT_EQ(page.Texts("Sign3"), QStringList{"n]vf clws[t"});
    // The footer follows the last blank row.
    EXPECT_GT(page.Named("lbldebit").at(0)->Rect.top(), page.Named("text1").back()->Rect.bottom());

    // The menus hide while the preview is open; the pages go to a PDF.
    ASSERT_EQ(menus.count(), 1);
    EXPECT_FALSE(menus.at(0).at(0).toBool());
    QTemporaryDir dir;
    EXPECT_TRUE(preview->SavePdf(dir.filePath("voucher.pdf")));
    Close(preview);
    ASSERT_EQ(menus.count(), 2);
    EXPECT_TRUE(menus.at(1).at(0).toBool());
}

TEST_F(VoucherPrintBook, LongVoucherRunsOnToASecondPage)
{
    // One debit of 390 and 39 credits of 10 make 40 balanced lines, which is above the minimum, so
    // a single blank row follows and the 41 rows run over two pages.
    std::vector<Posting> postings(39, Posting{31, 0, 10});
    postings.insert(postings.begin(), Posting{11, 390, 0});
    Post(8, postings);

    ReportPreviewWindow* preview = PrintShownVoucher(office.session(), "8");
    ASSERT_NE(preview, nullptr);
    const PagedReport& report = preview->Report();
    ASSERT_EQ(report.PageCount(), 2);
    const PlacedPage& one = report.Pages[0];
    const PlacedPage& two = report.Pages[1];
    // 40 lines and one blank row, the heading on each page, the footer once at the end.
    const QStringList rows = one.Texts("text1") + two.Texts("text1");
    ASSERT_EQ(rows.size(), 41);
    EXPECT_EQ(rows.at(39), "040");
    EXPECT_EQ(rows.at(40), " ");
    EXPECT_EQ(one.Texts("lblvno"), QStringList{"B0007"});
    EXPECT_EQ(two.Texts("lblvno"), QStringList{"B0007"});
    // The footer totals appear only on the last page.
    EXPECT_TRUE(one.Texts("lblcredit").isEmpty());
    EXPECT_EQ(two.Texts("lbldebit"), QStringList{"390.00"});
    EXPECT_EQ(two.Texts("lblcredit"), QStringList{"390.00"});
    EXPECT_EQ(two.Texts("lblinwords"), QStringList{GetAmountInWords(390, 0)});
    Close(preview);
}

TEST_F(VoucherPrintBook, LayoutByTheOfficeNameExactly)
{
    Post(7, {{11, 5, 0}, {31, 0, 5}});
    const std::vector<VoucherPrintLine> lines = ReadVoucherPrintLines(office.Db(), 7, kYear);
    const struct {
        const char* OfficeName;
        QString Layout;
    } cases[] = {
        {"Olvenorx Saving Co-op", kVoucherLayoutOlvenor},
        {"Olvenorx", kVoucherLayoutOlvenor},
        {"olvenorx Saving Co-op", kVoucherLayoutPelq},
        {"OLVENORX", kVoucherLayoutPelq},
        {"Olvenor", kVoucherLayoutPelq},
        {" Olvenorx", kVoucherLayoutPelq},
        {"", kVoucherLayoutPelq},
    };
    // Only the layout name is checked for each office name, through BuildVoucherPrintout with no
    // preview window.
    for (const auto& c : cases) {
        office.session().OfficeName = c.OfficeName;
        const VoucherPrintout print = BuildVoucherPrintout(office.session(), lines, kDate);
        EXPECT_EQ(print.Layout.Name, c.Layout) << c.OfficeName;
    }
    // The chosen layout prints through the preview, with its own logo place and caption.
    office.session().OfficeName = "Olvenorx";
    // PrintVoucher opens the preview with the layout chosen from the current office name.
    ReportPreviewWindow* preview = PrintVoucher(office.session(), lines, kDate);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->objectName(), kVoucherLayoutOlvenor);
    EXPECT_EQ(preview->Report().Pages.at(0).Texts("Sign3"), QStringList{"n]vfkfn"});
    Close(preview);
}

TEST_F(VoucherPrintBook, PrintButtonAndOfferAfterASave)
{
    Post(7, {{11, 5, 0}, {31, 0, 5}});
    // Voucher 9 exists only in the year before, so it cannot be printed from this year.
    Post(9, {{11, 5, 0}, {31, 0, 5}}, kYear - 1); // another year's voucher
    Session& s = office.session();

    // The Print button: only a voucher of the current year with lines prints.
    for (const QString label : {"", "  ", "0", "abc", "9", "12"}) {
        prompt.Shown.clear();
        EXPECT_EQ(PrintShownVoucher(s, label), nullptr) << label.toStdString();
        EXPECT_EQ(prompt.Shown, QStringList{kPrintVoucherNotFoundMessage}) << label.toStdString();
        EXPECT_EQ(prompt.LastIcon, PromptIcon::Information);
    }

    // The offer: No prints nothing; Yes prints, or says that there is nothing to print.
    const struct {
        bool Yes;
        int VoucherNo;
        QStringList Shown;
        bool Prints;
    } cases[] = {
        {false, 7, {kPrintVoucherQuestion}, false},
        {true, 7, {kPrintVoucherQuestion}, true},
        {true, 9, {kPrintVoucherQuestion, kPrintVoucherNotFoundMessage}, false},
        {true, 0, {kPrintVoucherQuestion, kPrintVoucherNotFoundMessage}, false},
    };
    for (const auto& c : cases) {
        prompt.Shown.clear();
        // The prompt answers the print question from this queue.
        prompt.Answers = {c.Yes};
        ReportPreviewWindow* preview = OfferVoucherPrint(s, c.VoucherNo);
        EXPECT_EQ(prompt.Shown, c.Shown) << c.VoucherNo;
        EXPECT_EQ(preview != nullptr, c.Prints) << c.VoucherNo;
        if (preview) {
            // A voucher of two lines prints the padded minimum of rows.
            EXPECT_EQ(preview->Report().Pages.at(0).Texts("text1").size(), kVoucherPrintMinRows);
        }
        Close(preview);
    }

    // Lines read by a caller that found none.
    prompt.Shown.clear();
    // An empty list of lines shows "Record not found." and opens no preview.
    EXPECT_EQ(PrintVoucher(s, {}, kDate), nullptr);
    EXPECT_EQ(prompt.Shown, QStringList{"Record not found."});
}

TEST_F(VoucherPrintBook, CounterName)
{
    const QSqlDatabase db = office.Db();
    // Counter 2 has a Null name, and counter 3 does not exist.
    RunSql(db, "INSERT INTO tblCounter (SN, Name) VALUES (1, 'Front desk'), (2, NULL)");
    EXPECT_EQ(GetCounterName(db, 1), "Front desk");
    // A Null name and a missing counter both read as an empty string.
    EXPECT_EQ(GetCounterName(db, 2), "");
    EXPECT_EQ(GetCounterName(db, 3), "");
}
