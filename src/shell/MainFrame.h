// The frame window: it holds the main panel, the office banner and every working window, shows
// the main panel's menus and the status bar (office, fiscal year, date), and asks before the
// program ends.
#pragma once

#include "widgets/WindowHost.h"

#include <QMainWindow>
#include <QPoint>

#include <functional>

class QLabel;
class QMdiArea;

struct Session;
class MainPanel;
class OfficeBanner;
class QMdiSubWindow;

// "MDIForm1": its object name and registry key.
class MainFrame : public QMainWindow, public WindowHost {
    Q_OBJECT
public:
    explicit MainFrame(Session& session, QWidget* parent = nullptr);
    ~MainFrame() override;

    Session& session() override { return session_; }
    QWidget* HostWidget() override { return this; }
    QMdiArea* MdiArea() const override { return mdi_; }
    QRect FreeArea() const override;
    MainPanel* Panel() const { return panel_; }
    OfficeBanner* Banner() const { return banner_; }

    // Frame load: the current fiscal year, the banner, then the main panel and its load.
    void LoadFrame();

    // Shows a working window inside the frame at a position in twips, or brings the window of
    // that object name to the front when it is open already. The frame owns the window.
    QMdiSubWindow* ShowChild(QWidget* window, QPoint topLeftTwips = {},
                             bool frameless = false) override;
    QWidget* FindChildWindow(const QString& objectName) const override;
    void SetPanelEnabled(bool enabled) override;
    void ShowBranch(const QString& text) override;
    void ShowStatusMessage(const QString& text) override;
    // How long a confirmation stays in the status bar.
    static constexpr int kStatusMessageMs = 10000;

    // The banner and the status bar again, once the session's office, year or database changed
    // while the frame runs (a first fiscal year, another database): they show it at once.
    void ShowSessionTexts();

    // The three panels of the status bar.
    void SetStatusTexts(const QString& office, const QString& year, const QString& date);
    QString StatusText(int panel) const;

    // Ends the program without the exit question.
    void EndProgram();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Session& session_;
    QMdiArea* mdi_;
    MainPanel* panel_ = nullptr;
    OfficeBanner* banner_ = nullptr;
    QLabel* status_[3];
    bool ending_ = false;
};
