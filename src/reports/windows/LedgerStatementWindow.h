// The multi-account statement window ("GStatement"): accounts chosen from their groups into a
// second list, a date range, and the statement of them all, previewed on its print or sent to
// the spreadsheet program. It shows no list of its own and opens no voucher.
#pragma once

#include "reports/LedgerStatement.h"
#include "widgets/WorkingWindow.h"

class DateBox;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class ReportPreviewWindow;

// "GStatement": its object name and registry key.
class LedgerStatementWindow : public WorkingWindow {
    Q_OBJECT
public:
    LedgerStatementWindow(Session& session, WindowHost* frame = nullptr);

    // The groups, and the dates of the current year.
    void LoadWindow() override;

    void TxtGroup_Click();
    // A search text with an apostrophe or "[" is refused with a message.
    void TxtSearch_Change();
    void CmdSend_Click();
    void CmdSendAll_Click();
    void CmdBack_Click();
    void CmdBackAll_Click();
    // The preview of the statement; nullptr when a check refused it.
    ReportPreviewWindow* CmdPreview_Click();
    void CmdExport_Click();
    // The statement as the export hands it over; none when the request is refused (the message
    // says why).
    std::optional<ExportTable> Exported();

    // The accounts of the selected list, in its order.
    std::vector<AccountChoice> SelectedAccounts() const;

    QComboBox* TxtGroup;
    QLineEdit* TxtSearch;
    QListWidget* LstText;
    QListWidget* LstSend;
    QPushButton* CmdSend;
    QPushButton* CmdSendAll;
    QPushButton* CmdBack;
    QPushButton* CmdBackAll;
    QCheckBox* ChRemarks;
    QCheckBox* Check1;
    DateBox* txtdate;
    DateBox* txtdate1;
    QPushButton* CmdPreview;
    QPushButton* CmdExport;
    QPushButton* CmdClose;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The checks of Preview and "Send to Excel", then the request; empty when refused.
    std::optional<LedgerStatementRequest> Request();
    LedgerStatement Build(const LedgerStatementRequest& request, LedgerStatementForm form);
    void LoadAccounts(const QString& text);
    // Appends a source entry unless its text is in the selected list already.
    void Send(int sourceRow);
};
