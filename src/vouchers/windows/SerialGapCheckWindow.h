// The voucher checking window ("Voucher Checking"): checks the serials of class A or B for
// holes, or lists every serial, in the scope where the journal numbers them, and hands the
// list to the spreadsheet program.
#pragma once

#include "widgets/WorkingWindow.h"

#include <QChar>

class QPushButton;
class QRadioButton;
class QTreeWidget;

// "VoucherChecked": its object name and registry key.
class SerialGapCheckWindow : public WorkingWindow {
    Q_OBJECT
public:
    SerialGapCheckWindow(Session& session, WindowHost* frame = nullptr);

    void LoadWindow() override;

    void CmdShow_Click();
    void CmdShowAll_Click();
    void CmdExport_Click();

    QRadioButton* Option1; // "Journal - A"
    QRadioButton* Option2; // "Journal - B"
    QPushButton* CmdShow;
    QPushButton* CmdShowAll;
    QPushButton* CmdExport;
    QTreeWidget* ListView1;

private:
    QChar ClassLetter() const;
    void MakeColumn();
    void AddLines(const QList<QStringList>& lines);
};
