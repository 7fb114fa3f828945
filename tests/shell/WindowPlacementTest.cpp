// Where windows open in the frame: every registered window inside the frame's free area (beside
// the main panel's column, never under it), and a window that waits for an answer in front of the
// others.
#include "layout/Twips.h"
#include "shell/AppWindows.h"
#include "shell/MainPanel.h"
#include "support/BookBuilder.h"
#include "support/OfficeFixture.h"
#include "support/PreviewClosing.h"
#include "support/RecordingPrompt.h"
#include "support/WindowHarness.h"
#include "widgets/EnterAsTab.h"
#include "widgets/WindowRegistry.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

namespace {

QMdiSubWindow* SubWindowOf(const QWidget* window)
{
    return window ? qobject_cast<QMdiSubWindow*>(window->parentWidget()) : nullptr;
}

std::string Text(const QRect& r)
{
    return QString("%1,%2 %3x%4")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .toStdString();
}

QRect PanelColumn(const MainFrame& frame)
{
    return SubWindowOf(frame.Panel())->geometry();
}

std::string NameOf(const QMdiSubWindow* sub)
{
    return sub && sub->widget() ? sub->widget()->objectName().toStdString() : std::string();
}

// The window that has the keyboard, and the one that lies above every other window of the frame.
std::string ActiveWindow(const MainFrame& frame)
{
    return NameOf(frame.MdiArea()->activeSubWindow());
}
std::string TopWindow(const MainFrame& frame)
{
    const QList<QMdiSubWindow*> stacked = frame.MdiArea()->subWindowList(QMdiArea::StackingOrder);
    return stacked.isEmpty() ? std::string() : NameOf(stacked.last());
}

// An office whose user may open every window, and a frame of a screen's size loaded on it.
struct OfficeFrame {
    OfficeFrame(OfficeFixture::Contents contents, QSize size)
        : office(contents), windows(office.session(), RegisterProgram)
    {
        office.session().IsSuperUser = true;
        frame.resize(size);
        windows.LoadFrame();
    }
    OfficeFixture office;
    RecordingPrompt prompt;
    WindowHarness windows;
    MainFrame& frame = windows.frame;
};

} // namespace

TEST(WindowPlacement, EveryWindowOpensInsideTheFreeAreaBesideThePanel)
{
    OfficeFrame f(OfficeFixture::Contents::WorkingOffice, {1366, 768});
    MainFrame& frame = f.frame;
    const QRect free = frame.FreeArea();
    const QRect viewport = frame.MdiArea()->viewport()->rect();
    EXPECT_EQ(free.left(), PanelColumn(frame).right() + 1);
    EXPECT_EQ(free.right(), viewport.right());
    EXPECT_EQ(free.height(), viewport.height());
    EnterAsTab::CloseWindow(f.windows.FindWindow("Autobackup")); // the day's offer

    ASSERT_FALSE(RegisteredWindows().empty());
    for (const WindowEntry& entry : RegisteredWindows()) {
        SCOPED_TRACE(entry.ObjectName.toStdString());
        RunCommand(entry.Command, frame);
        QWidget* window = f.windows.FindWindow(entry.ObjectName);
        ASSERT_NE(window, nullptr);
        QMdiSubWindow* sub = SubWindowOf(window);
        if (entry.Place.Where == WindowPlace::Kind::Maximised) {
            ASSERT_NE(sub, nullptr);
            EXPECT_TRUE(sub->isMaximized());
        } else if (entry.Place.Where == WindowPlace::Kind::ModalOverFrame) {
            const QRect area(frame.MdiArea()->viewport()->mapToGlobal(free.topLeft()), free.size());
            EXPECT_TRUE(area.contains(window->frameGeometry())) << Text(window->frameGeometry());
        } else {
            ASSERT_NE(sub, nullptr);
            EXPECT_TRUE(free.contains(sub->geometry())) << Text(sub->geometry());
            EXPECT_FALSE(sub->geometry().intersects(PanelColumn(frame)));
            // A position that lies beside the panel already is kept.
            const QPoint at(TwipsToPixels(entry.Place.Twips.x()),
                            TwipsToPixels(entry.Place.Twips.y()));
            if (entry.Place.Where == WindowPlace::Kind::InFrame &&
                free.contains(QRect(at, sub->size()))) {
                EXPECT_EQ(sub->pos(), at);
            }
        }
        if (entry.Place.Where == WindowPlace::Kind::ModalOverFrame) {
            EXPECT_EQ(QApplication::activeModalWidget(), window);
        } else {
            EXPECT_EQ(ActiveWindow(frame), entry.ObjectName.toStdString());
            EXPECT_EQ(TopWindow(frame), entry.ObjectName.toStdString());
        }
        EnterAsTab::CloseWindow(window);
        LetClosedWindowsGo();
    }
}

// The day's backup offer at the end of the panel's load, on a smaller screen: centred beside the
// panel, and the panel, brought up to date after the offer, stays behind it.
TEST(WindowPlacement, TheDaysBackupOfferOpensInFrontAndBesideThePanel)
{
    OfficeFrame f(OfficeFixture::Contents::WorkingOffice, {1024, 768});
    MainFrame& frame = f.frame;
    QMdiSubWindow* offer = SubWindowOf(f.windows.FindWindow("Autobackup"));
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(ActiveWindow(frame), "Autobackup");
    EXPECT_EQ(TopWindow(frame), "Autobackup");
    EXPECT_TRUE(frame.FreeArea().contains(offer->geometry())) << Text(offer->geometry());
    EXPECT_FALSE(offer->geometry().intersects(PanelColumn(frame)));
    EXPECT_NEAR(offer->geometry().center().x(), frame.FreeArea().center().x(), 1);
}

// The first day: the fiscal-year window waits for a year while the accounts editor is open; once
// the year is given and the fiscal-year window closes, the load's backup offer is in front.
TEST(WindowPlacement, TheFirstDaysBackupOfferComesInFrontOfTheWindowUsedBefore)
{
    OfficeFrame f(OfficeFixture::Contents::SeededChart, {1366, 768});
    MainFrame& frame = f.frame;
    QMdiSubWindow* years = SubWindowOf(f.windows.FindWindow("FYear"));
    ASSERT_NE(years, nullptr);
    ASSERT_NE(f.windows.Open(Command::LedgerAccounts, "LedgerAc"), nullptr);
    frame.MdiArea()->setActiveSubWindow(years);
    BookBuilder(f.office).FiscalYear(2081);

    years->close(); // its close box
    LetClosedWindowsGo();
    EXPECT_EQ(f.windows.FindWindow("FYear"), nullptr);
    ASSERT_NE(f.windows.FindWindow("Autobackup"), nullptr);
    EXPECT_EQ(ActiveWindow(frame), "Autobackup");
    EXPECT_EQ(TopWindow(frame), "Autobackup");
}
