// A report preview opened from a working window (the journal's voucher print, the stock
// reports' print) opens readable, takes the keyboard and, closed in any of its three ways and
// whatever was maximised or closed before, leaves the frame as it found it: no empty
// sub-window, the banner and the main panel where they were, the opener active, usable and in
// its own state. Without a printer nothing is said until the user asks to print.
#include "inventory/RiceBook.h"

#include "inventory/StockReportChoices.h"
#include "inventory/windows/StockReportsWindow.h"
#include "shell/AppWindows.h"
#include "shell/MainPanel.h"
#include "shell/OfficeBanner.h"
#include "support/PreviewClosing.h"
#include "support/RecordingPrompt.h"
#include "support/WindowHarness.h"
#include "vouchers/VoucherWindows.h"
#include "vouchers/windows/JournalWindow.h"
#include "widgets/ReportMenuHide.h"
#include "widgets/ReportPageSetup.h"

#include <QComboBox>
#include <QGraphicsView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

enum class Opener { Journal, StockReports };

QMdiSubWindow* SubOf(const QWidget* window)
{
    return window ? qobject_cast<QMdiSubWindow*>(window->parentWidget()) : nullptr;
}

// The rice book with its branch, a journal voucher A0001 (number 7) and a super user, in a
// loaded frame whose machine has no printer.
class PreviewFrame : public ::testing::Test {
protected:
    PreviewFrame()
    {
        RiceBook(office_);
        BookBuilder book(office_);
        book.Branch("Head", true);
        book.Voucher({.VoucherNo = 7, .Vno = "0001"}, {{1001, 500, 0}, {1101, 0, 500}});
        office_.session().IsSuperUser = true;
        SetPrinterProbe([] { return false; });
        windows_.LoadFrame();
        windows_.frame.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&windows_.frame));
    }
    ~PreviewFrame() override
    {
        SetPrinterProbe({});
        LetClosedWindowsGo();
    }

    QMdiArea* Area() { return windows_.frame.MdiArea(); }

    // Opens the window and its print; gives the preview, or null.
    ReportPreviewWindow* OpenAndPrint(Opener opener, bool maximised)
    {
        QWidget* window = nullptr;
        if (opener == Opener::Journal) {
            auto* journal =
                windows_.Open<JournalWindow>(Command::JournalVoucher, kJournalWindowName);
            if (!journal)
                return nullptr;
            journal->Option2->click();
            if (!journal->LoadVoucher(7))
                return nullptr;
            window = journal;
        } else {
            auto* stock = windows_.Open<StockReportsWindow>(Command::StockReports, "StockReports");
            if (!stock)
                return nullptr;
            stock->TxtStores->setCurrentText(kStockPositionChoice);
            stock->CmdShow_Click();
            window = stock;
        }
        opener_ = window;
        if (maximised)
            SubOf(window)->showMaximized();
        else
            SubOf(window)->showNormal();
        openerGeometry_ = SubOf(window)->geometry();
        QPushButton* print =
            window->findChild<QPushButton*>(opener == Opener::Journal ? "cmdvPrint" : "CmdPrint");
        if (!print)
            return nullptr;
        print->click();
        return OpenPreview();
    }

    ReportPreviewWindow* OpenPreview() const
    {
        for (QMdiSubWindow* sub : windows_.frame.MdiArea()->subWindowList())
            if (auto* preview = qobject_cast<ReportPreviewWindow*>(sub->widget()))
                return preview;
        return nullptr;
    }

    // The frame as the user left it: every sub-window with its window, banner and panel in
    // their places and usable.
    void ExpectFrameAsItWas(const QRect& bannerPlace, const QRect& panelPlace)
    {
        for (QMdiSubWindow* sub : Area()->subWindowList())
            EXPECT_NE(sub->widget(), nullptr)
                << "an empty sub-window: " << sub->windowTitle().toStdString();
        EXPECT_EQ(OpenPreview(), nullptr);
        QMdiSubWindow* banner = SubOf(windows_.frame.Banner());
        QMdiSubWindow* panel = SubOf(windows_.frame.Panel());
        ASSERT_TRUE(banner && panel);
        EXPECT_FALSE(banner->isMaximized());
        EXPECT_EQ(banner->geometry(), bannerPlace);
        EXPECT_FALSE(panel->isMaximized());
        EXPECT_EQ(panel->geometry(), panelPlace);
        EXPECT_TRUE(windows_.frame.Panel()->isVisible());
        EXPECT_TRUE(windows_.frame.Panel()->isEnabled());
        EXPECT_TRUE(windows_.frame.Panel()->Menu("Windows")->menuAction()->isVisible());
        EXPECT_EQ(ReportMenuHide::Instance().OpenPreviews(), 0);
    }

    OfficeFixture office_{OfficeFixture::Contents::StartingSchema};
    RecordingPrompt prompt_;
    WindowHarness windows_{office_.session(), RegisterProgram};
    QPointer<QWidget> opener_;
    QRect openerGeometry_;
};

struct ClosingCase {
    const char* what;
    Opener opener;
    bool openerMaximised;
    PreviewClose how;
    bool userMaximisesPreview = false;
    bool openerClosedFirst = false;
};

} // namespace

TEST_F(PreviewFrame, APreviewClosedInAnyWayLeavesTheFrameAndItsOpenerAsTheyWere)
{
    const ClosingCase cases[] = {
        {"journal, Close button", Opener::Journal, false, PreviewClose::Button},
        {"journal, close box", Opener::Journal, false, PreviewClose::CloseBox},
        {"journal, Escape", Opener::Journal, false, PreviewClose::Escape},
        {"maximised journal, Close button", Opener::Journal, true, PreviewClose::Button},
        {"maximised journal, close box", Opener::Journal, true, PreviewClose::CloseBox},
        {"maximised journal, Escape", Opener::Journal, true, PreviewClose::Escape},
        {"journal, preview maximised, Close button", Opener::Journal, false, PreviewClose::Button,
         true},
        {"journal, preview maximised, close box", Opener::Journal, false, PreviewClose::CloseBox,
         true},
        {"stock reports, Close button", Opener::StockReports, false, PreviewClose::Button},
        {"stock reports, close box", Opener::StockReports, false, PreviewClose::CloseBox},
        {"stock reports, Escape", Opener::StockReports, false, PreviewClose::Escape},
        {"maximised stock reports, Close button", Opener::StockReports, true, PreviewClose::Button},
        {"maximised stock reports, close box", Opener::StockReports, true, PreviewClose::CloseBox},
        {"maximised stock reports, Escape", Opener::StockReports, true, PreviewClose::Escape},
        {"maximised stock reports, preview maximised, Escape", Opener::StockReports, true,
         PreviewClose::Escape, true},
        {"journal closed first, then the preview", Opener::Journal, false, PreviewClose::Button,
         false, true},
        {"maximised stock reports closed first, then the maximised preview", Opener::StockReports,
         true, PreviewClose::CloseBox, true, true},
    };
    const QRect bannerPlace = SubOf(windows_.frame.Banner())->geometry();
    const QRect panelPlace = SubOf(windows_.frame.Panel())->geometry();
    for (const ClosingCase& c : cases) {
        SCOPED_TRACE(c.what);
        prompt_.Shown.clear();
        QPointer<ReportPreviewWindow> preview = OpenAndPrint(c.opener, c.openerMaximised);
        ASSERT_TRUE(preview) << prompt_.Shown.join('|').toStdString();
        QMdiSubWindow* sub = SubOf(preview);
        ASSERT_TRUE(sub);

        // Readable at once: over the whole working area with the page at its width, in front
        // and with the keyboard; no word about the missing printer.
        EXPECT_EQ(Area()->activeSubWindow(), sub);
        EXPECT_EQ(sub->geometry(), Area()->viewport()->rect());
        EXPECT_EQ(preview->PreviewWidget()->zoomMode(), QPrintPreviewWidget::FitToWidth);
        EXPECT_TRUE(preview->isAncestorOf(QApplication::focusWidget()));
        EXPECT_TRUE(prompt_.Shown.isEmpty()) << prompt_.Shown.join('|').toStdString();
        EXPECT_EQ(SubOf(opener_)->isMaximized(), c.openerMaximised);

        if (c.userMaximisesPreview)
            sub->showMaximized();
        if (c.openerClosedFirst) {
            SubOf(opener_)->close();
            LetClosedWindowsGo();
            ASSERT_FALSE(opener_);
            Area()->setActiveSubWindow(sub);
            preview->PreviewWidget()->setFocus();
        }
        ClosePreview(preview, c.how);
        EXPECT_FALSE(preview);

        ExpectFrameAsItWas(bannerPlace, panelPlace);
        if (c.openerClosedFirst) {
            EXPECT_FALSE(opener_);
            continue;
        }
        ASSERT_TRUE(opener_);
        QMdiSubWindow* openerSub = SubOf(opener_);
        EXPECT_EQ(Area()->activeSubWindow(), openerSub);
        EXPECT_TRUE(opener_->isVisible());
        EXPECT_TRUE(opener_->isEnabled());
        EXPECT_EQ(openerSub->isMaximized(), c.openerMaximised);
        EXPECT_EQ(openerSub->geometry(), openerGeometry_);
        openerSub->close();
        LetClosedWindowsGo();
        EXPECT_FALSE(opener_);
        ExpectFrameAsItWas(bannerPlace, panelPlace);
    }
}

TEST_F(PreviewFrame, PrintingAgainReplacesThePreviewAndItsPdfIsNamedByTheVoucher)
{
    BookBuilder(office_).Voucher({.VoucherNo = 8, .Vno = "0002"}, {{1001, 80, 0}, {1101, 0, 80}});
    QPointer<ReportPreviewWindow> first = OpenAndPrint(Opener::Journal, false);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->DocumentName(), "A0001");
    EXPECT_EQ(first->PdfFileName(), "A0001.pdf");

    auto* journal = qobject_cast<JournalWindow*>(opener_.data());
    Area()->setActiveSubWindow(SubOf(journal));
    ASSERT_TRUE(journal->LoadVoucher(8));
    journal->cmdvPrint->click();
    LetClosedWindowsGo();
    EXPECT_FALSE(first);
    QPointer<ReportPreviewWindow> second = OpenPreview();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->PdfFileName(), "A0002.pdf");
    int previews = 0;
    for (QMdiSubWindow* sub : Area()->subWindowList())
        previews += qobject_cast<ReportPreviewWindow*>(sub->widget()) != nullptr;
    EXPECT_EQ(previews, 1);

    // The printer is missed only when the user asks to print; the preview stays.
    EXPECT_TRUE(prompt_.Shown.isEmpty()) << prompt_.Shown.join('|').toStdString();
    second->Print();
    EXPECT_EQ(prompt_.Shown, QStringList{kNoPrinterMessage});
    EXPECT_TRUE(second);
    ClosePreview(second);
    EXPECT_EQ(Area()->activeSubWindow(), SubOf(journal));
}

// A preview opens at the top of its first page, however its opener was placed, also once the
// frame has given it its size: a wide frame makes the page's width far larger than the
// preview's first size.
TEST_F(PreviewFrame, APreviewOpensAtTheTopOfItsFirstPage)
{
    windows_.frame.resize(1800, 700);
    for (const Opener opener : {Opener::Journal, Opener::StockReports}) {
        for (const bool maximised : {false, true}) {
            SCOPED_TRACE(std::string(opener == Opener::Journal ? "journal" : "stock reports") +
                         (maximised ? ", maximised" : ""));
            QPointer<ReportPreviewWindow> preview = OpenAndPrint(opener, maximised);
            ASSERT_TRUE(preview);
            QCoreApplication::processEvents();
            auto* view = preview->PreviewWidget()->findChild<QGraphicsView*>();
            ASSERT_TRUE(view);
            EXPECT_EQ(preview->PreviewWidget()->currentPage(), 1);
            EXPECT_EQ(view->verticalScrollBar()->value(), view->verticalScrollBar()->minimum());
            EXPECT_LT(view->verticalScrollBar()->minimum(), view->verticalScrollBar()->maximum());
            ClosePreview(preview, PreviewClose::Button);
            SubOf(opener_)->close();
            LetClosedWindowsGo();
        }
    }
}
