// Progress of a long report builder in the frame's caption.
#include "widgets/CaptionProgress.h"

#include "layout/ReportTable.h"

#include <QCoreApplication>

CaptionProgress::CaptionProgress(QWidget* frame, Ending ending, int intervalMs)
    : frame_(frame), ending_(ending), intervalMs_(intervalMs)
{
}

CaptionProgress::~CaptionProgress()
{
    // A builder that leaves early still gets its caption back.
    End();
}

void CaptionProgress::Show(const QString& what)
{
    Write(kRunningQueryPrefix + what);
}

void CaptionProgress::ShowRecords(long long done)
{
    Write(QString::number(done) + QStringLiteral(" Record(s)."));
}

void CaptionProgress::Write(const QString& caption)
{
    if (ended_ || !frame_)
        return;
    // The first caption saves the frame's title and is written at once; later ones within
    // intervalMs_ of the last are dropped, so at 100 ms a call at 60 ms is skipped and one at 120
    // ms is written.
    if (!started_) {
        saved_ = frame_->windowTitle();
        started_ = true;
    } else if (sinceLast_.isValid() && sinceLast_.elapsed() < intervalMs_) {
        return;
    }
    sinceLast_.start();
    frame_->setWindowTitle(caption);
    // Lets the title repaint while the builder holds the event loop, without running user input.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void CaptionProgress::ShowShare(long long done, long long count)
{
    Show(ShareCompletedText(done, count));
}

void CaptionProgress::End()
{
    if (ended_)
        return;
    // Set before the frame test, so later rows stay silent even when the frame is gone;
    // FixedCaption writes even when nothing was ever shown.
    ended_ = true;
    if (!frame_)
        return;
    if (ending_ == Ending::FixedCaption)
        frame_->setWindowTitle(kFrameCaption);
    else if (started_)
        frame_->setWindowTitle(saved_);
}

std::function<void(const QString&)> CaptionProgress::Reporter()
{
    // Captures this: the function must not be called after the progress is destroyed.
    return [this](const QString& what) { Show(what); };
}
