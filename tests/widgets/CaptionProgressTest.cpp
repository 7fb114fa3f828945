// The caption progress of long builders: the rows' texts, the throttle, and both endings.
#include "widgets/CaptionProgress.h"

#include <QWidget>

#include <gtest/gtest.h>

TEST(CaptionProgress, WritesEachRowAndGivesTheSavedCaptionBack)
{
    QWidget frame;
    frame.setWindowTitle("Before");
    {
        // The third argument is the throttle interval; with zero, every row is written.
        CaptionProgress progress(&frame, CaptionProgress::Ending::RestoreSaved, 0);
        progress.Show("17");
        EXPECT_EQ(frame.windowTitle(), "Running Query: 17");
        // A share is shown as a percentage, 1 of 3 as 33, and a total of zero shows 0.
        progress.ShowShare(1, 3);
        EXPECT_EQ(frame.windowTitle(), "Running Query: 33 % Completed.");
        progress.ShowShare(0, 0);
        EXPECT_EQ(frame.windowTitle(), "Running Query: 0 % Completed.");
    }
    // Leaving the scope destroys the progress, which restores the caption saved when it was made.
    EXPECT_EQ(frame.windowTitle(), "Before");
}

TEST(CaptionProgress, TheFixedEndingWritesTheFramesCaptionEvenWithoutRows)
{
    QWidget frame;
    frame.setWindowTitle("Something else");
    CaptionProgress progress(&frame, CaptionProgress::Ending::FixedCaption, 0);
    // FixedCaption ends on kFrameCaption, whatever the caption was.
    progress.End();
    EXPECT_EQ(frame.windowTitle(), kFrameCaption);
    progress.Show("late"); // after the end nothing is written
    EXPECT_EQ(frame.windowTitle(), kFrameCaption);
}

TEST(CaptionProgress, RowsInsideTheIntervalAreNotWrittenAndNoFrameIsFine)
{
    QWidget frame;
    frame.setWindowTitle("Before");
    CaptionProgress progress(&frame, CaptionProgress::Ending::RestoreSaved, 60'000);
    progress.Show("1");
    // With a 60'000 interval, this second row falls inside the interval and is not written.
    progress.Show("2");
    EXPECT_EQ(frame.windowTitle(), "Running Query: 1");
    progress.End();
    EXPECT_EQ(frame.windowTitle(), "Before");

    // A null frame is accepted, and Show and End then write nothing.
    CaptionProgress none(nullptr);
    none.Show("1");
    none.End();
}
