// The loan report windows opened by their commands on the small loan book: the ageing report's
// mode, account, record count, "Check All" and export of every line; the disbursement report's
// date order and Print; the investment ledger's "all" choice and its export.
#include "loans/windows/LoanAgeingWindow.h"
#include "loans/windows/LoanDRWindow.h"
#include "loans/windows/LoanInvLedgerWindow.h"
#include "loans/windows/LoansWindows.h"

#include "db/Session.h"
#include "loans/LoanDisbursementReport.h"
#include "loans/LoanReportBook.h"
#include "support/NoSpreadsheet.h"
#include "support/RecordingPrompt.h"
#include "support/WindowHarness.h"
#include "widgets/DateBox.h"
#include "widgets/PopupLookupList.h"
#include "widgets/ReportModel.h"
#include "widgets/ReportPreviewWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace LoanReportBook;

namespace {

class LoanReportWindows : public ::testing::Test {
protected:
    void SetUp() override { WriteLoanReportBook(book); }

    OfficeFixture office;
    LoanBook book{office};
    RecordingPrompt prompt;
    NoSpreadsheet noSpreadsheet;
    WindowHarness windows{office.session(), RegisterLoansCommands};
};

} // namespace

TEST_F(LoanReportWindows, AgeingReport)
{
    auto* w = windows.Open<LoanAgeingWindow>(Command::LoanAgeing, "LoanAgeingForm");
    ASSERT_NE(w, nullptr);
    w->TxtCDate->SetDate(kAsOf);
    w->Option3->setChecked(true);
    w->CmdShow_Click();
    EXPECT_EQ(w->LblRecords->text(), "6 Record(s).");
    EXPECT_EQ(w->Shown().Headings()[1], "C)lLsf] gfd");

    w->ChSelect->setChecked(true);
    for (int r = 0; r < w->Shown().RowCount(); ++r)
        EXPECT_TRUE(w->Model()->IsChecked(r)) << r;
    w->ChSelect->setChecked(false);
    EXPECT_FALSE(w->Model()->IsChecked(0));

    // Every line goes to the spreadsheet, the rules and the total among them.
    w->CmdPrintReport->click();
    const QStringList lines = QApplication::clipboard()->text().split("\r\n");
    ASSERT_EQ(lines.size(), 1 + 6 + 3);
    EXPECT_TRUE(lines.last().startsWith("========\t"));
    EXPECT_TRUE(lines[8].startsWith(" \thDdf ?=\t"));

    // One account, typed and taken on leaving the box.
    w->TxtName->setFocus();
    QTest::keyClicks(w->TxtName, "12 H");
    QTest::keyClick(w->TxtName, Qt::Key_Return);
    EXPECT_EQ(w->ChosenCode(), kExpired);
    w->Option2->setChecked(true);
    w->CmdShow_Click();
    EXPECT_EQ(w->LblRecords->text(), "1 Record(s).");
}

TEST_F(LoanReportWindows, DisbursementReportDatesAndPrint)
{
    auto* w = windows.Open<LoanDRWindow>(Command::LoanDisbursementCollection, "LoanDR");
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->CmdPrint->isEnabled());
    w->txtdateFrom->SetDate("2081÷05÷01");
    w->TxtDateTo->SetDate("2081÷04÷01");
    w->CmdShow_Click();
    EXPECT_EQ(prompt.Shown, QStringList{kLoanDRDateOrderMessage});
    EXPECT_EQ(w->Shown().RowCount(), 0);

    w->txtdateFrom->SetDate("2081÷04÷01");
    w->CmdShow_Click();
    EXPECT_GT(w->Shown().RowCount(), 0);
    EXPECT_TRUE(w->CmdPrint->isEnabled());
    // The print is headed by the range of the report shown, the date boxes changed since or not.
    w->txtdateFrom->SetDate("2081÷06÷01");
    ReportPreviewWindow* preview = w->CmdPrint_Click();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(PlacedText(preview->Report(), "lbldate"), "ldltM 2081÷04÷01 b]lv 2081÷04÷01 ;Dd");
    preview->close();
}

TEST_F(LoanReportWindows, InvestmentLedgerAllListsNothingAndExport)
{
    auto* w = windows.Open<LoanInvLedgerWindow>(Command::LoanInvestmentLedger, "LoanInvLedger");
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->CmdPreview->isEnabled());
    w->txtdate->SetDate("2081÷04÷01");
    w->txtdate1->SetDate("2081÷08÷30");
    w->CmdShow_Click();
    EXPECT_EQ(prompt.Shown, QStringList{"Select Report Options from the list."});

    w->TxtVType->setCurrentIndex(0); // ";a}" lists nothing: the list stays as it was
    w->CmdShow_Click();
    EXPECT_EQ(w->Shown().Headings().size(), 6);
    w->CmdExport->click();
    EXPECT_EQ(QApplication::clipboard()->text(), w->Shown().Headings().join('\t') + "\r\n");

    w->TxtVType->setCurrentIndex(1);
    w->CmdShow_Click();
    EXPECT_EQ(w->Shown().RowCount(), 7);
}
