// The online backup window.
#include "backup/windows/OnlineBackupWindow.h"

#include "app/HostedServer.h"
#include "db/Session.h"
#include "widgets/FormControls.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// Polling interval for the server's backup state while the window is in Waiting.
constexpr int kPollMs = 500;
} // namespace

OnlineBackupWindow::OnlineBackupWindow(Session& session, WindowHost* frame)
    : WorkingWindow(session, frame)
{
    SetFixedWindow(this, "OnlineBackup", "Create Backup");
    LblState = NamedLabel(this, kRestingText, "LblState");
    TxtURL = NamedBox(this, "TxtURL");
    TxtURL->setReadOnly(true);
    TxtURL->setMinimumWidth(480);
    CmdViewBackup = NamedButton(this, "View Backup Database", "CmdViewBackup");
    CmdOK = NamedButton(this, "Create Backup", "CmdOK");
    Timer1.setInterval(kPollMs);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CmdViewBackup);
    buttons->addWidget(CmdOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LblState);
    layout->addWidget(TxtURL);
    layout->addLayout(buttons);

    InstallKeys();
    connect(CmdOK, &QPushButton::clicked, this, [this] { CmdOK_Click(); });
    connect(CmdViewBackup, &QPushButton::clicked, this, [this] { CmdViewBackup_Click(); });
    // Only ApplyMode starts the timer, and only for Waiting, so polling happens only while a
    // request is awaited.
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

void OnlineBackupWindow::LoadWindow()
{
    Run([this] {
        // The pages are worked out on each load from the hosted scheme, the server and the
        // database; ApplyMode then shows the start page.
        pages_ =
            BackupPages(HostedBackupScheme(session_), session_.SqlServer, session_.SqlDatabase);
        ApplyMode(Mode::Resting);
    });
}

void OnlineBackupWindow::CmdOK_Click()
{
    // A request that is not queued is not waited for; a new one replaces the one waited for.
    Timer1.stop();
    Run([this] {
        ApplyMode(Mode::Resting);
        // If the request throws, the window stays in Resting with the timer stopped, because
        // Waiting is applied only after the request returns.
        RequestOnlineBackup(session_.SystemConnection(), session_.SqlDatabase,
                            HostedBackupFolder(session_));
        ApplyMode(Mode::Waiting);
    });
}

void OnlineBackupWindow::Timer1_Timer()
{
    Run([this] {
        try {
            // A poll that finds the backup unfinished returns and leaves the timer running for the
            // next tick.
            if (!IsOnlineBackupReady(session_.SystemConnection(), session_.SqlDatabase))
                return;
        } catch (...) {
            ApplyMode(Mode::Resting); // a failed poll is told once and waits no more
            throw;
        }
        // Ready stops the timer before the page opens, so each request opens the download page
        // once.
        ApplyMode(Mode::Ready);
        OpenDownloadPage();
    });
}

void OnlineBackupWindow::CmdViewBackup_Click()
{
    // Shows the download address without changing the mode or the state text.
    TxtURL->setText(pages_.Download);
    OpenDownloadPage();
}

void OnlineBackupWindow::OpenDownloadPage()
{
    QDesktopServices::openUrl(QUrl(pages_.Download));
}

void OnlineBackupWindow::ApplyMode(Mode mode)
{
    if (mode == Mode::Waiting)
        Timer1.start();
    else
        Timer1.stop();
    // Both arrays follow the Mode order Resting, Waiting, Ready, since the enum's value picks the
    // entry; reordering the enum means reordering these too.
    const QString texts[] = {kRestingText, kWaitingText, kReadyText};
    const QString pages[] = {pages_.Start, pages_.Wait, pages_.Download};
    LblState->setText(texts[int(mode)]);
    TxtURL->setText(pages[int(mode)]);
}
