// The merge window ("Merge Transaction"): moves the voucher lines of one account, or only
// those of the listed vouchers, to another account. Opened for super users only, modal.
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class PopupLookupList;
class WindowHost;
struct Session;

// "MergeAc": its object name and registry key.
class MergeTransactionsWindow : public QDialog {
    Q_OBJECT
public:
    // A modal dialog over the frame (or on its own without one).
    MergeTransactionsWindow(Session& session, WindowHost* frame = nullptr);

    void SourceLeft();
    void TargetLeft();
    void VoucherListLeft();
    void CmdMerge_Click();

    QLineEdit* TxtSearch;
    PopupLookupList* LstText;
    QLineEdit* Txtsearch1;
    PopupLookupList* LstText1;
    QCheckBox* Check1;
    QLineEdit* Text1;
    QLabel* lblso;
    QLabel* lblDis;
    QLabel* lblinfo;
    QPushButton* CmdMerge;
    QPushButton* CmdClose;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadAc(PopupLookupList* list, const QString& text);

    Session& session_;
};
