// Progress of a long report builder in the frame's caption: "Running Query: " and what the
// builder gives (or the rows done of an export), written at most once per interval, and the
// caption given back at the end.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

// The caption the frame shows when no builder writes into it.
inline const QString kFrameCaption = QStringLiteral("Vessa Jux: Nepali Version");
inline const QString kRunningQueryPrefix = QStringLiteral("Running Query: ");

class CaptionProgress {
public:
    // How the caption ends: the caption saved before the first row comes back, or the frame's
    // fixed caption is written whatever it was before.
    enum class Ending { RestoreSaved, FixedCaption };

    // Writing a caption repaints the frame, which costs more than a row of most reports: a
    // row's text goes up only when this many milliseconds passed since the last one.
    static constexpr int kIntervalMs = 100;

    // frame may be null (a builder run without a frame): nothing is written then.
    explicit CaptionProgress(QWidget* frame, Ending ending = Ending::RestoreSaved,
                             int intervalMs = kIntervalMs);
    // Ends as End() does, when End() has not run.
    ~CaptionProgress();
    CaptionProgress(const CaptionProgress&) = delete;
    CaptionProgress& operator=(const CaptionProgress&) = delete;

    // "Running Query: " + what, when the interval has passed (always for the first row); the
    // frame repaints without taking the user's input.
    void Show(const QString& what);
    // The form of the lists' exports, without the prefix: "<done> Record(s).".
    void ShowRecords(long long done);
    // The percentage form of the statements: rows done x 100 integer-divided by the count,
    // then " % Completed.".
    void ShowShare(long long done, long long count);
    // Gives the caption back as the ending says; later rows write nothing.
    void End();

    // Show as a plain function, for the logic builders that take a progress callback.
    std::function<void(const QString&)> Reporter();

private:
    void Write(const QString& caption);

    QPointer<QWidget> frame_;
    Ending ending_;
    int intervalMs_;
    QString saved_;
    QElapsedTimer sinceLast_;
    bool started_ = false;
    bool ended_ = false;
};
