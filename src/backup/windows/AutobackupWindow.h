// The backup window: the office database into a file of the user's choice (proposed: today's
// file in the data folder's "Data" folder) with its side file. The backup runs while the
// program goes on; the window keeps both buttons disabled and shows its message meanwhile,
// and closes itself a moment after the backup is done, its "Backing up completed" staying a
// while longer in the frame's status bar.
#pragma once

#include "widgets/WorkingWindow.h"

#include <exception>
#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// "Autobackup": its object name and registry key.
class AutobackupWindow : public WorkingWindow {
    Q_OBJECT
public:
    AutobackupWindow(Session& session, WindowHost* frame = nullptr);

    // Creates the "Data" folder when missing, lists the current database when the office's
    // Company row names it, and proposes today's file for it.
    void LoadWindow() override;
    // Puts the file into the path box (the daily offer's file).
    void ProposeFile(const QString& file);

    void cmdBB_Click();
    void cmdBackup_Click();
    bool IsBackingUp() const { return mode_ == Mode::BackingUp; }

    // Asks for the file to back up into, starting at the current one; empty when cancelled.
    // The save dialog by default; tests answer it.
    std::function<QString(const QString& current)> AskSaveFile;

    QLineEdit* txtBLocation;
    QPushButton* cmdBB;
    QComboBox* Combo1;
    QPushButton* cmdBackup;
    QPushButton* CmdCancel;
    QFrame* Picture1;
    QLabel* lblMSG;

    // How long "Backing up completed" stays before the window closes.
    static constexpr int kCompletedPauseMs = 1000;

protected:
    // Not while the backup runs: its end has to find the window.
    bool MayClose() override { return mode_ != Mode::BackingUp; }

private:
    enum class Mode { Ready, BackingUp, Completed };
    void ApplyMode(Mode mode);
    void BackupFinished(std::exception_ptr failure);

    Mode mode_ = Mode::Ready;
};
