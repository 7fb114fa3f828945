// The backup window.
#include "backup/windows/AutobackupWindow.h"

#include "app/PanelLoad.h"
#include "app/ServerSetting.h"
#include "backup/DatabaseBackup.h"
#include "db/Session.h"
#include "text/BsCalendar.h"
#include "widgets/FormControls.h"
#include "widgets/WindowHost.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Shown in the panel while the backup runs; kCompletedMessage replaces it once the backup is done
// and also goes to the frame's status bar.
const QString kBackingUpMessage = QStringLiteral("Backing up database ...");
const QString kCompletedMessage = QStringLiteral("Backing up completed");
const QString kReplaceQuestion = QStringLiteral("Replace the existing backup database ?");
} // namespace

AutobackupWindow::AutobackupWindow(Session& session, WindowHost* frame)
    : WorkingWindow(session, frame)
{
    SetFixedWindow(this, "Autobackup", "Backup Database");
    auto* heading =
        NamedLabel(this, "Browse Database File for creating backup (*.BAK) File.", "Label1");
    txtBLocation = NamedBox(this, "txtBLocation");
    // The box is read-only, so the user changes the file only through the "..." dialog.
    txtBLocation->setReadOnly(true);
    txtBLocation->setMinimumWidth(420);
    cmdBB = NamedButton(this, "...", "cmdBB");
    Combo1 = new QComboBox(this);
    Combo1->setObjectName("Combo1");
    cmdBackup = NamedButton(this, "Create Backup", "cmdBackup");
    CmdCancel = NamedButton(this, "Cancel", "CmdCancel");
    Picture1 = new QFrame(this);
    Picture1->setObjectName("Picture1");
    Picture1->setFrameShape(QFrame::Panel);
    lblMSG = NamedLabel(Picture1, {}, "lblMSG");
    auto* message = new QHBoxLayout(Picture1);
    message->addWidget(lblMSG);
    // The window is sized with the panel's room from the start, so that showing the panel
    // squeezes nothing.
    QSizePolicy keepRoom = Picture1->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    Picture1->setSizePolicy(keepRoom);
    // Hidden until ApplyMode leaves Ready: it shows during the backup and during the completed
    // pause.
    Picture1->hide();

    auto* frameBox = new QGroupBox("Backing up database", this);
    frameBox->setObjectName("Frame1");
    auto* grid = new QGridLayout(frameBox);
    grid->addWidget(NamedLabel(this, "Backup Database As", "Label2"), 0, 0, 1, 2);
    grid->addWidget(txtBLocation, 1, 0);
    grid->addWidget(cmdBB, 1, 1);
    grid->addWidget(NamedLabel(this, "Select database:", "Label3"), 2, 0, 1, 2);
    grid->addWidget(Combo1, 3, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdBackup);
    buttons->addWidget(CmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(frameBox);
    layout->addWidget(Picture1);
    layout->addLayout(buttons);

    // Overwriting is not confirmed in the dialog because cmdBackup_Click asks its own replace
    // question when the file exists.
    AskSaveFile = [this](const QString& current) {
        return QFileDialog::getSaveFileName(this, "Save back up as", current, "Backup File(*.BAK)",
                                            nullptr, QFileDialog::DontConfirmOverwrite);
    };
    InstallKeys();
    connect(cmdBB, &QPushButton::clicked, this, [this] { cmdBB_Click(); });
    connect(cmdBackup, &QPushButton::clicked, this, [this] { cmdBackup_Click(); });
    // While the backup runs, ApplyMode disables this button, so Cancel cannot start a close then.
    connect(CmdCancel, &QPushButton::clicked, this, [this] { CloseWindow(); });
}

void AutobackupWindow::LoadWindow()
{
    Run([this] {
        EnsureBackupFolder();
        // Cleared first so that loading again does not list the database twice; when the Company
        // row does not name it, the list stays empty.
        Combo1->clear();
        if (IsCompanyRowSet(session_.MainConnection(), session_.SqlDatabase)) {
            Combo1->addItem(session_.SqlDatabase);
            Combo1->setCurrentIndex(0);
        }
        // The proposal comes from the name the list now shows and from today's date, so it follows
        // the check above.
        ProposeFile(BackupFileName(Combo1->currentText(), TodayBs()));
    });
}

void AutobackupWindow::ProposeFile(const QString& file)
{
    txtBLocation->setText(file);
}

void AutobackupWindow::cmdBB_Click()
{
    // A cancelled dialog keeps the file the box shows.
    const QString chosen = AskSaveFile(txtBLocation->text());
    if (!chosen.isEmpty())
        txtBLocation->setText(chosen);
}

void AutobackupWindow::cmdBackup_Click()
{
    // Clicks do nothing while a backup runs or during the completed pause; only Ready starts a
    // backup.
    if (mode_ != Mode::Ready)
        return;
    const QString path = txtBLocation->text().trimmed();
    // The path is checked on its own before the replace question, so a bad path is refused without
    // asking about any file.
    if (Refused(CheckBackupFile(path)))
        return;
    // The older backup and its side file stay until the new one is whole.
    if (QFileInfo::exists(path) && !AskYesNo(kReplaceQuestion, true, PromptIcon::Question)) {
        // Declining the replace puts focus on "..." so that another file can be chosen.
        cmdBB->setFocus();
        return;
    }
    const QString database = Combo1->currentText().trimmed();
    // The place is checked with the database only after the user has agreed to replace, and before
    // any mode change.
    if (Refused(CheckBackupPlace(path, database)))
        return;
    Run([&] {
        // The mode goes to BackingUp before the backup starts, so both buttons are disabled and
        // MayClose refuses from the first moment.
        ApplyMode(Mode::BackingUp);
        try {
            // BackupDatabase reports its end through the callback, where a null exception_ptr
            // means success; if the call itself throws, the window goes back to Ready before Run
            // gets the exception.
            BackupDatabase(session_, path, database, this,
                           [this](std::exception_ptr failure) { BackupFinished(failure); });
        } catch (...) {
            ApplyMode(Mode::Ready);
            throw;
        }
    });
}

void AutobackupWindow::BackupFinished(std::exception_ptr failure)
{
    if (failure) {
        // Ready comes first so the buttons work again and the window may close; the failure is
        // then rethrown inside Run, where the window's other failures are raised too.
        ApplyMode(Mode::Ready);
        Run([&] { std::rethrow_exception(failure); });
        return;
    }
    ApplyMode(Mode::Completed);
    // The status bar keeps the message after the window closes; a window with no frame shows it
    // only in its own panel.
    if (frame_)
        frame_->ShowStatusMessage(kCompletedMessage);
    // The lambda is bound to this window, so it does not run if the window is destroyed before the
    // pause ends; with kCompletedPauseMs at 1000, the completed message shows for one second.
    QTimer::singleShot(kCompletedPauseMs, this, [this] {
        ApplyMode(Mode::Ready);
        CmdCancel->setText("Close");
        CloseWindow();
    });
}

void AutobackupWindow::ApplyMode(Mode mode)
{
    mode_ = mode;
    // Both buttons work only in Ready, and the busy cursor shows only in BackingUp.
    const bool ready = mode == Mode::Ready;
    cmdBackup->setEnabled(ready);
    CmdCancel->setEnabled(ready);
    if (mode == Mode::BackingUp)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
    // In Ready the label also gets the backing-up text, but the panel is hidden then, so that text
    // does not show.
    lblMSG->setText(mode == Mode::Completed ? kCompletedMessage : kBackingUpMessage);
    // Hiding the panel keeps its room, as the constructor set.
    Picture1->setVisible(!ready);
}
