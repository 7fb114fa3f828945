// The pad issue window ("FRMISSUE", "Bill Issue"): the pads of a type in stock, ticked into the
// issue list and saved to a counter; an issue loaded in the edit frame is changed or deleted,
// its pads going back to stock.
#pragma once

#include "bills/PadIssue.h"
#include "widgets/WorkingWindow.h"

#include <optional>

class DateBox;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// "FRMISSUE": its object name and registry key.
class PadIssueWindow : public WorkingWindow {
    Q_OBJECT
public:
    PadIssueWindow(Session& session, WindowHost* frame = nullptr);

    void LoadWindow() override;
    // A type chosen, or Enter in a filter box: its pads in stock, none ticked.
    void ShowBill();
    // A tick changed: its row's colours, then the issue list.
    void ListView2_ItemCheck(QTreeWidgetItem* item);
    // A header clicked: the first column's ticks or unticks every pad; then the issue list.
    void ListView2_HeaderClick(int column);
    void BuildIssueList();
    void cmbuser_Chosen(int index);
    void cmdSave_Click();
    void Check1_Click();
    void cmbTid_Chosen(int index);
    void cmdDelete_Click();
    // New: the window afresh.
    void cmdNew_Click();

    bool Editing() const { return loaded_.has_value(); }
    const std::vector<BillPad>& Lines() const { return lines_; }
    QColor EditCaptionColour() const;

    QComboBox* cmbBt;
    QLineEdit* txtFrom;
    QLineEdit* txtTo;
    QLabel* lblmes;
    QTreeWidget* ListView2;
    QComboBox* cmbuser;
    DateBox* txtDate;
    QLineEdit* txtRemarks;
    QTreeWidget* ListView1;
    QLabel* txtAtbp;
    QPushButton* cmdNew;
    QPushButton* cmdSave;
    QPushButton* cmdCancel;
    QCheckBox* Check1;
    QComboBox* cmbTid;
    QPushButton* cmdDelete;

private:
    void ShowStock(const std::vector<StockPad>& pads, bool ticked);
    void PaintRow(QTreeWidgetItem* item);
    int Counter() const;
    void LeaveEditMode();
    void ShowEditCaption();

    std::vector<StockPad> stock_; // the rows of ListView2
    std::vector<BillPad> lines_;  // the rows of ListView1
    bool allTicked_ = false;      // the header's toggle mark
    std::optional<LoadedIssue> loaded_;
    int listYear_ = 0; // the year whose issues the number list holds
};
