// The stock-out window opened by its command: maximised with the working month, the two form
// ticks that exclude each other, Show with its bold magenta rows, Print and Export, and an
// item line opening the item's statement.
#include "inventory/windows/StockOutWindow.h"
#include "inventory/StockOutBook.h"
#include "inventory/windows/InventoryWindows.h"
#include "inventory/windows/StockReportsWindow.h"

#include "layout/LayoutPager.h"
#include "support/RecordingPrompt.h"
#include "support/WindowHarness.h"
#include "text/BsCalendar.h"
#include "widgets/DateBox.h"
#include "widgets/ReportPreviewWindow.h"

#include <QBrush>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

using namespace stockout_book;

TEST(StockOutWindow, ShowsPrintsAndExportsTheMonth)
{
    OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
    WriteStockOutBook(office);
    office.session().WorkingDate = Day("04\u00F717");
    RecordingPrompt prompt;
    WindowHarness windows(office.session(), RegisterInventoryCommands);
    auto* w = windows.Open<StockOutWindow>(Command::StockOutReports, "StockOut");
    ASSERT_NE(w, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_EQ(w->windowTitle(), "Stock Out Reports");
    EXPECT_EQ(w->txtdate->Date(), Day("04\u00F701"));
    EXPECT_EQ(w->txtdate1->Date(), Day("04\u00F7") + QString::number(BsMonthLength(2081, 4)));
    EXPECT_EQ(w->TxtType->currentText(), "<All>");
    const QAbstractItemModel& list = *w->ListView1->model();
    EXPECT_EQ(list.rowCount(), 0);

    // An empty list has nothing to print.
    EXPECT_EQ(w->CmdPrint_Click(), nullptr);
    EXPECT_EQ(prompt.Shown, QStringList{"Record not found."});
    EXPECT_EQ(prompt.LastIcon, PromptIcon::Critical);

    w->ChDetails->click();
    w->ChSummary->click();
    EXPECT_FALSE(w->ChDetails->isChecked());
    EXPECT_EQ(w->Form(), StockOutForm::Summary);
    w->ChDetails->click();
    EXPECT_FALSE(w->ChSummary->isChecked());
    w->ChDetails->click();
    EXPECT_EQ(w->Form(), StockOutForm::Items);

    w->ChSummary->click();
    w->CmdShow->click();
    ASSERT_EQ(list.rowCount(), 6); // three accounts, three end rows
    auto cash = [&](int column, int role = Qt::DisplayRole) {
        return list.data(list.index(0, column), role);
    };
    EXPECT_EQ(cash(1).toString(), StockOutAccountLabel(CashSubLedgerName));
    EXPECT_EQ(cash(6).toString(), "900.00");
    EXPECT_TRUE(cash(6, Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(cash(6, Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::magenta));
    EXPECT_EQ(list.headerData(0, Qt::Horizontal).toString(), "l;=g+=");

    ReportPreviewWindow* preview = w->CmdPrint_Click();
    ASSERT_NE(preview, nullptr);
    const PlacedPage& page = preview->Report().Pages.at(0);
    EXPECT_EQ(page.Texts("lblMonth"), QStringList{GetMonthName("04")});
    EXPECT_EQ(page.Texts("Text6").at(4), "1602.50");
    preview->close();

    // Details names its first two columns otherwise; the export starts with the headings.
    w->ChDetails->click();
    w->CmdShow->click();
    const QStringList lines = w->Exported().Text().split("\r\n");
    EXPECT_TRUE(lines[0].startsWith(QString::fromUtf8("l;=g+=\u00F7ef}=g+=\tljj/)f\u00F7ldlt\t")));
    EXPECT_EQ(lines.size(), list.rowCount() + 1);
    EXPECT_EQ(lines[2].split('\t')[0], "9301");

    // An item line opens the item's statement over the list's dates, in the stock reports
    // window.
    emit w->ListView1->doubleClicked(list.index(1, 0));
    auto* stock = qobject_cast<StockReportsWindow*>(windows.FindWindow("StockReports"));
    ASSERT_NE(stock, nullptr);
    EXPECT_EQ(stock->RememberedItem(), 9301);
    EXPECT_TRUE(stock->Frame1->isVisibleTo(stock));
    EXPECT_EQ(stock->txtinidate->Date(), w->txtdate->Date());
    EXPECT_EQ(stock->txtenddate->Date(), w->txtdate1->Date());
}
