// The loan dues window ("PaymentSchedule"): the loans due as of a date, and a clicked loan's
// overdue instalments, interest and penalty, with the reminder text and the print of its dues.
#pragma once

#include "loans/DueLoans.h"
#include "widgets/ReportWindow.h"

#include <optional>

class DateBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QTableView;
class ReportModel;

// "PaymentSchedule": its object name and registry key.
class PaymentScheduleWindow : public ReportWindow {
    Q_OBJECT
public:
    PaymentScheduleWindow(Session& session, WindowHost* frame = nullptr);

    // Today's date and the columns of both lists.
    void LoadWindow() override;
    void CmdShow_Click();
    // A click on a loan of the list: its mobile number and its dues, every figure as of the date
    // the date box holds at the click (shown or not); a loan with nothing due then shows none
    // (kNothingDueMessage).
    void ListView1_ItemClick(int row);
    // The preview of the clicked loan's dues, headed by the date they are of; nullptr (after the
    // message) without one.
    ReportPreviewWindow* CmdPrintDetails_Click();

    const Report& Dues() const { return dues_; }
    const QString& Reminder() const { return dues_.Note; }

    QLabel* Label1;
    DateBox* TxtDate;
    QCheckBox* Check1;
    QLabel* LblMobile;
    QLineEdit* TxtMobile;
    QPushButton* CmdSend;
    QCheckBox* ChAll;
    QPushButton* CmdSendAll;
    QPushButton* CmdShow;
    QTableView* ListView1;
    QPushButton* CmdPrintList;
    QPushButton* CmdPrintDetails;
    QTableView* ListView2;

protected:
    void ShowPressed() override { CmdShow_Click(); }
    void PrintPressed() override { CmdPrintDetails_Click(); }
    void RowsShown() override {}

private:
    std::optional<DueLoan> clicked_; // kept over a new Show
    QString clickedDate_;            // the date its dues are of
    Report dues_;
    ReportModel* duesModel_;
};
