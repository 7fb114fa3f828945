// The reference account statement window ("RStatement"): the lines of every debtor or creditor
// account used as reference account (Summary), or of one of them (Details), with the fund
// account filter "With Account"; its print and its export (Ctrl+C). No voucher opens from it.
#pragma once

#include "reports/ReferenceStatement.h"
#include "widgets/ReportWindow.h"

class DateBox;
class PopupLookupList;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QTableView;

// "RStatement": its object name and registry key.
class ReferenceStatementWindow : public ReportWindow {
    Q_OBJECT
public:
    ReferenceStatementWindow(Session& session, WindowHost* frame = nullptr);

    // The English columns and the fund accounts (LoadKosh).
    void LoadWindow() override;

    ReferenceMode Mode() const;
    // Summary disables the name box and its list, Details enables them.
    void Option1_Click();
    void Option2_Click();

    // The picker takes two Enters: the first fills the list with the names beginning with the
    // text, the second takes the selected one with the dates of its rows. Typing or clicking
    // into the box starts again; any other key (Up, Down) readies the second Enter.
    void TxtSearch_Change();
    void TxtSearch_GotFocus();
    void TxtSearch_LostFocus();
    void TxtSearch_KeyDown(int key);

    void CmdPreview_Click();
    // The preview of the print; nullptr when nothing is printed.
    ReportPreviewWindow* CmdPrint_Click();
    void mnucopy_Click();

    // The code lblaccode holds, and the code of the last pick.
    int AccountCode() const;
    int ChosenCode() const { return chosenCode_; }

    QRadioButton* Option1;
    QRadioButton* Option2;
    QLabel* Label1;
    QLineEdit* TxtSearch;
    PopupLookupList* LstText;
    QLabel* lblaccode;
    QComboBox* TxtWithAccount;
    DateBox* txtdate;
    DateBox* txtdate1;
    QPushButton* CmdPreview;
    QPushButton* CmdPrint;
    QPushButton* CmdClose;
    QTableView* ListView1;
    QMenuBar* Menu;
    QMenu* MnuReFresh;

protected:
    void ShowPressed() override { CmdPreview_Click(); }
    void PrintPressed() override { CmdPrint_Click(); }
    void ExportPressed() override { mnucopy_Click(); }
    ExportTable Exported() override;
    void Closing() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    StatementDates Dates() const;
    // Enters since the name box last changed: 0 or 1.
    int enterCount_ = 0;
    int chosenCode_ = 0;
};
