// The cheque window: the bank credits it lists, the row click, the margins refused before any
// preview, and the export with its header row.
#include "vouchers/ChequePrint.h"
#include "vouchers/JournalBook.h"
#include "vouchers/windows/ChequePrintWindow.h"
#include "vouchers/windows/VouchersWindows.h"

#include "accounts/ChartNames.h"
#include "support/RecordingPrompt.h"
#include "support/WindowHarness.h"
#include "widgets/DateBox.h"
#include "widgets/ReportPageSetup.h"
#include "widgets/ReportPreviewWindow.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {
using B = JournalBook;
// Account code of the bank account this test creates.
constexpr int kNabil = 16;
const QString kDate = QString::fromUtf8("2081\u00F704\u00F705");

// Adapter handed to the harness so that it registers the voucher commands before windows open.
void RegisterVouchersForTests()
{
    RegisterVouchersCommands();
}
} // namespace

TEST(ChequePrint, ListsBankCreditsAndPrintsTheChequeOfTheRowClicked)
{
    OfficeFixture office;
    JournalBook book(office);
    BookBuilder& b = book.Builder();
    // The account goes under a bank sub-ledger, which is what makes its credits eligible for the
    // list.
    b.SubLedger(102, 10, BankSubLedgerName);
    b.Account(kNabil, 102, "Nabil");
    const auto pay =
        b.Voucher({.VoucherNo = 2, .Vno = "0004", .Class = "B", .Type = "Journal-B", .Date = kDate},
                  {{B::kFuel, 2400.5, 0}, {kNabil, 0, 2400.5}});
    // The payee is read from the bank credit row, the voucher's second line.
    book.SetColumns(pay[1], {{"PaidTo", "Ram Kumar"}});
    // Not listed: a bank debit, a cash credit, another year's bank credit.
    b.Voucher({.VoucherNo = 3, .Date = kDate}, {{kNabil, 10, 0}, {B::kCash, 0, 10}});
    b.Voucher({.VoucherNo = 2, .Date = kDate, .Fyear = B::kNextYear},
              {{B::kFuel, 5, 0}, {kNabil, 0, 5}});
    // The window's cheque date box starts from the session's working date.
    office.session().WorkingDate = kDate;
    // The probe reports a printer as present; it is cleared at the end so later tests start
    // without it.
    SetPrinterProbe([] { return true; });

    RecordingPrompt prompt;
    WindowHarness windows(office.session(), RegisterVouchersForTests);
    auto* w = windows.Open<ChequePrintWindow>(Command::ChequePrint, "ChequePrint");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->TxtChequeDate->Date(), kDate);
    EXPECT_EQ(w->TxtLeft->text(), "700");
    EXPECT_EQ(w->TxtTop->text(), "400");
    EXPECT_FALSE(w->Menu->actions().front()->isEnabled()); // "Data" stays disabled
    EXPECT_FALSE(w->CmdPrint->isEnabled());

    w->CmdStart_Click();
    ASSERT_EQ(w->ListView1->rowCount(), 1);
    EXPECT_TRUE(w->CmdExport->isEnabled());
    // The export starts with the caption row, tab-separated and ended by CRLF, then one row: class
    // letter plus serial, date, account, payee and the amount with two decimals.
    EXPECT_EQ(w->Exported().Text(), BankCreditCaptions().join("\t") + "\r\nB0004\t" + kDate +
                                        "\tNabil\tRam Kumar\t2400.50");
    const QByteArray html = w->Exported().Html();
    // The serial cell carries a text format so B0004 stays text, while the amount cell carries its
    // numeric value and a two-decimal format.
    EXPECT_TRUE(html.contains("<tr><td sdnum=\"1033;0;@\">B0004</td>"));
    EXPECT_TRUE(html.contains("<td sdval=\"2400.50\" sdnum=\"1033;0;0.00\">2400.50</td></tr>"));

    w->ListView1_Click(0);
    EXPECT_TRUE(w->CmdPrint->isEnabled());
    w->TxtLeft->setText("800");
    // A refused margin yields no preview and shows the check's message exactly once.
    EXPECT_EQ(w->CmdPrint_Click(), nullptr);
    EXPECT_EQ(prompt.Shown, QStringList{"LEFT must be a whole number from 0 to 741 (twips)."});

    w->TxtLeft->setText("700");
    ReportPreviewWindow* preview = w->CmdPrint_Click();
    ASSERT_NE(preview, nullptr);
    const PlacedPage& page = preview->Report().Pages.at(0);
    // The date text comes from the working date 2081, 04, 05: day 05, month 04, year 2081.
    EXPECT_EQ(page.Texts("Text1"), QStringList{"0 5 0 4 2 0 8 1  "});
    EXPECT_EQ(page.Texts("Text2"), QStringList{"Ram Kumar"});
    EXPECT_EQ(page.Texts("Text3"), QStringList{"2,400.50"});
    preview->close();
    // Runs deletions deferred while closing the preview, before the probe is cleared.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SetPrinterProbe({});
}
