// Shared by the window tests: closes a working window as the user does, by Escape in one of its
// boxes or by the close box of its sub-window in the frame, with the question that it may ask
// answered, and runs a table of such closings; finds and clicks the close box a sub-window's
// title bar draws.
#pragma once

#include "support/RecordingPrompt.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

enum class CloseWay { Escape, CloseBox };

// The close box that a sub-window's title bar draws, in the sub-window's coordinates; an empty
// rectangle when it draws none.
inline QRect CloseBoxOf(QMdiSubWindow* sub)
{
    QStyleOptionTitleBar title;
    title.initFrom(sub);
    title.subControls = QStyle::SC_All;
    title.titleBarFlags = sub->windowFlags();
    title.titleBarState = uint(sub->windowState());
    title.text = sub->windowTitle();
    title.rect = QRect(0, 0, sub->width(),
                       sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &title, sub));
    const QRect box = sub->style()->subControlRect(QStyle::CC_TitleBar, &title,
                                                   QStyle::SC_TitleBarCloseButton, sub);
    return box.isValid() ? box : QRect();
}

// Clicks the sub-window's close box as the user does; false when its title bar draws none.
inline bool ClickCloseBox(QMdiSubWindow* sub)
{
    const QRect box = CloseBoxOf(sub);
    if (box.isEmpty())
        return false;
    // The pointer comes over the box first: the title bar acts on the part under the pointer.
    QMouseEvent move(QEvent::MouseMove, box.center(), sub->mapToGlobal(box.center()), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(sub, &move);
    QTest::mouseClick(sub, Qt::LeftButton, {}, box.center());
    return true;
}

struct ClosingResult {
    QStringList Asked; // the questions shown while closing
    bool StillOpen = false;
};

inline ClosingResult CloseAnswering(QWidget* window, CloseWay way, QWidget* escapeFrom,
                                    RecordingPrompt& prompt, bool answer)
{
    const QPointer<QWidget> open = window;
    const qsizetype shown = prompt.Shown.size();
    prompt.Answers = {answer};
    if (way == CloseWay::Escape) {
        escapeFrom->setFocus();
        QTest::keyClick(escapeFrom, Qt::Key_Escape);
    } else if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) {
        sub->close();
    } else {
        window->close();
    }
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    prompt.Answers.clear();
    return {prompt.Shown.mid(shown), open && open->isVisible()};
}

// Work done in a freshly opened window, whether closing it then asks the question, and how it
// is closed.
struct ClosingCase {
    const char* Name;
    std::function<void()> Work;
    bool Asks;
    CloseWay Way = CloseWay::Escape;
};

// What the table needs of the window under test: opening it afresh (it also becomes the window
// the cases work in), the box that Escape is pressed in, and the count of its lines.
struct ClosingWindow {
    std::function<QWidget*()> Open;
    std::function<QWidget*()> EscapeBox;
    std::function<int()> Lines;
};

// Each case: the work, then closing. When the case asks, No keeps the window and its lines and
// Yes closes it; otherwise it closes at once without a question.
inline void CheckClosing(const std::vector<ClosingCase>& cases, const ClosingWindow& window,
                         const QString& question, RecordingPrompt& prompt)
{
    for (const ClosingCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QWidget* w = window.Open();
        ASSERT_TRUE(w);
        c.Work();
        const int lines = window.Lines();
        if (c.Asks) {
            const ClosingResult kept = CloseAnswering(w, c.Way, window.EscapeBox(), prompt, false);
            EXPECT_EQ(kept.Asked, QStringList{question});
            ASSERT_TRUE(kept.StillOpen);
            EXPECT_EQ(window.Lines(), lines);
        }
        const ClosingResult closed = CloseAnswering(w, c.Way, window.EscapeBox(), prompt, true);
        EXPECT_EQ(closed.Asked.size(), c.Asks ? 1 : 0);
        EXPECT_FALSE(closed.StillOpen);
    }
}
