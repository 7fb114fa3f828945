// The online backup window ("Create Backup") for an office on the hosted server: Create Backup
// queues a request for the server's backup service and polls every 500 ms until the service
// marks it done; the download page then opens once in the desktop's browser, as it does on
// "View Backup Database". The box TxtURL shows the page that belongs to the window's state.
#pragma once

#include "backup/OnlineBackup.h"
#include "widgets/WorkingWindow.h"

#include <QTimer>

class QLabel;
class QLineEdit;
class QPushButton;

// "OnlineBackup": its object name and registry key.
class OnlineBackupWindow : public WorkingWindow {
    Q_OBJECT
public:
    OnlineBackupWindow(Session& session, WindowHost* frame = nullptr);

    // Keeps the server's name as the host and shows the start page's address.
    void LoadWindow() override;
    void CmdOK_Click();
    void CmdViewBackup_Click();
    void Timer1_Timer();

    QLabel* LblState;
    QLineEdit* TxtURL;
    QPushButton* CmdViewBackup;
    QPushButton* CmdOK;
    QTimer Timer1;

    inline static const QString kRestingText = QStringLiteral(" Download backup file ...");
    inline static const QString kWaitingText =
        QStringLiteral("Waiting for the server to finish the backup ...");
    inline static const QString kReadyText =
        QStringLiteral("The backup is ready: its download page opens in your browser.");

private:
    enum class Mode { Resting, Waiting, Ready };
    void ApplyMode(Mode mode);
    void OpenDownloadPage();

    OnlineBackupPages pages_;
};
