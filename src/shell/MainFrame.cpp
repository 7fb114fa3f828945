// The frame window.
#include "shell/MainFrame.h"

#include "app/FiscalYears.h"
#include "core/Prompt.h"
#include "db/DbError.h"
#include "db/Session.h"
#include "layout/Twips.h"
#include "shell/MainPanel.h"
#include "shell/OfficeBanner.h"
#include "text/TextScript.h"
#include "widgets/ReportPreviewWindow.h"
#include "widgets/TitleWidth.h"

#include <QApplication>
#include <QChildEvent>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QStatusBar>

namespace {

// A sub-window of the frame goes with its window: a window that is deleted on its own (closed
// by itself rather than through its sub-window) leaves no empty sub-window behind.
class FrameSubWindow : public QMdiSubWindow {
public:
    explicit FrameSubWindow(QWidget* window)
    {
        setAttribute(Qt::WA_DeleteOnClose);
        setWidget(window);
    }

protected:
    void childEvent(QChildEvent* event) override
    {
        QMdiSubWindow::childEvent(event);
        if (event->removed() && !widget())
            close(); // out of the frame at once; deleted on close
    }
};

} // namespace

MainFrame::MainFrame(Session& session, QWidget* parent)
    : QMainWindow(parent), session_(session), mdi_(new QMdiArea(this))
{
    setObjectName("MDIForm1");
    setWindowTitle("Vessa Jux: Nepali Version");
    mdi_->setBackground(QColor(58, 95, 140));
    mdi_->viewport()->installEventFilter(this);
    // A window is maximised only when asked, never because the one active before it was; and
    // closing a window activates the one used before it (its opener), not the next one created
    // (the banner). So a preview or helper closes and leaves the frame as it found it.
    mdi_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    mdi_->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    setCentralWidget(mdi_);
    for (int i = 0; i < 3; ++i) {
        status_[i] = new QLabel(this);
        status_[i]->setObjectName(QString("StatusPanel%1").arg(i + 1));
        // The panels show legacy texts (office, "cf=j=M " year, "ldltM " date).
        QFont bold = FontFor(TextScript::Legacy);
        bold.setBold(true);
        status_[i]->setFont(bold);
        status_[i]->installEventFilter(this);
        statusBar()->addWidget(status_[i], i == 0 ? 3 : 1);
    }
    statusBar()->setObjectName("StatusBar1");
    // Report previews open inside the frame over its whole working area, so that the page
    // reads at the frame's width (or maximised, as the layout says). A layout's preview opened
    // again replaces the one open.
    ReportPreviewWindow::SetPlacer([this](QWidget* preview, bool maximised) {
        if (auto* open = qobject_cast<ReportPreviewWindow*>(FindChildWindow(preview->objectName()));
            open && open != preview)
            open->CloseWindow();
        QMdiSubWindow* sub = ShowChild(preview);
        if (!sub)
            return;
        if (maximised)
            sub->showMaximized();
        else
            sub->setGeometry(mdi_->viewport()->rect());
    });
}

MainFrame::~MainFrame()
{
    ReportPreviewWindow::SetPlacer({});
}

void MainFrame::LoadFrame()
{
    Trap([&] {
        session_.CurrentFyear = GetCurrentFyear(session_);
        banner_ = new OfficeBanner(session_);
        // Beside the main panel, which keeps the frame's left edge.
        QMdiSubWindow* sub = ShowChild(banner_, {4400, 0}, true);
        banner_->LoadBanner();
        if (sub)
            sub->adjustSize(); // to the texts just filled in
    });
    panel_ = new MainPanel(*this);
    ShowChild(panel_, {0, 0}, true);
    panel_->LoadPanel();
}

QRect MainFrame::FreeArea() const
{
    QRect area = mdi_->viewport()->rect();
    // The panel keeps the frame's left edge; the rest is beside it.
    if (auto* column = panel_ ? qobject_cast<QMdiSubWindow*>(panel_->parentWidget()) : nullptr;
        column && !column->isHidden())
        area.setLeft(column->geometry().right() + 1);
    return area;
}

QMdiSubWindow* MainFrame::ShowChild(QWidget* window, QPoint topLeftTwips, bool frameless)
{
    if (auto* shown = qobject_cast<QMdiSubWindow*>(window->parentWidget());
        shown && mdi_->subWindowList().contains(shown)) {
        shown->show();
        mdi_->setActiveSubWindow(shown);
        return shown;
    }
    if (!window->objectName().isEmpty()) {
        if (QWidget* open = FindChildWindow(window->objectName()); open && open != window) {
            window->deleteLater();
            auto* sub = qobject_cast<QMdiSubWindow*>(open->parentWidget());
            if (sub)
                mdi_->setActiveSubWindow(sub);
            return sub;
        }
    }
    QMdiSubWindow* sub = mdi_->addSubWindow(new FrameSubWindow(window),
                                            frameless ? Qt::FramelessWindowHint : Qt::Window);
    sub->move(TwipsToPixels(topLeftTwips.x()), TwipsToPixels(topLeftTwips.y()));
    sub->adjustSize();
    if (!frameless)
        FitWidthToTitle(sub);
    sub->show();
    mdi_->setActiveSubWindow(sub);
    return sub;
}

void MainFrame::SetPanelEnabled(bool enabled)
{
    if (panel_)
        panel_->setEnabled(enabled);
}

void MainFrame::ShowBranch(const QString& text)
{
    if (panel_)
        panel_->lblbranch->setText(text);
}

void MainFrame::ShowStatusMessage(const QString& text)
{
    statusBar()->showMessage(text, kStatusMessageMs);
}

QWidget* MainFrame::FindChildWindow(const QString& objectName) const
{
    for (QMdiSubWindow* sub : mdi_->subWindowList())
        if (sub->widget() && sub->widget()->objectName() == objectName)
            return sub->widget();
    return nullptr;
}

void MainFrame::ShowSessionTexts()
{
    if (banner_) {
        Trap([&] { banner_->LoadBanner(); });
        if (auto* sub = qobject_cast<QMdiSubWindow*>(banner_->parentWidget()))
            sub->adjustSize(); // to the texts just filled in
    }
    if (panel_)
        panel_->ShowStatus();
}

void MainFrame::SetStatusTexts(const QString& office, const QString& year, const QString& date)
{
    status_[0]->setText(office);
    status_[1]->setText(year);
    status_[2]->setText(date);
}

QString MainFrame::StatusText(int panel) const
{
    return status_[panel]->text();
}

void MainFrame::EndProgram()
{
    ending_ = true;
    close();
    QApplication::exit(0);
}

void MainFrame::closeEvent(QCloseEvent* event)
{
    if (!ending_ && session_.ConfirmExit &&
        !AskYesNo("Are you sure to Exit From Vessa Jux?", false)) {
        event->ignore();
        return;
    }
    ending_ = true;
    event->accept();
}

void MainFrame::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // A restored frame is maximised again; it can still be minimised.
    if (event->type() == QEvent::WindowStateChange && windowState() == Qt::WindowNoState &&
        isVisible())
        setWindowState(Qt::WindowMaximized);
}

bool MainFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        for (QLabel* panel : status_)
            if (watched == panel) {
                ShowMessage(
                    "This is Status Bar to display Office Name, Fiscal Year and Current Date.");
                return true;
            }
        if (watched == mdi_->viewport() && mouse->button() == Qt::RightButton && panel_) {
            panel_->PopupWindowsMenu(mouse->globalPosition().toPoint());
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
