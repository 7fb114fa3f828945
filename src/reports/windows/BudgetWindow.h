// The budget sheet window ("Budget"): the accounts of the budgeted sub-ledgers for one side,
// under their sub-ledger headings, whose sort numbers and budgets the user edits in place on
// the grid and saves into the accounts; handed to the spreadsheet program.
#pragma once

#include "reports/BudgetSheet.h"
#include "widgets/ReportWindow.h"

#include <QPersistentModelIndex>

#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

class BudgetWindow : public ReportWindow {
    Q_OBJECT
public:
    BudgetWindow(Session& session, WindowHost* frame = nullptr);

    // The income side in code order, and an empty sheet.
    void LoadWindow() override;

    // The sheet of the side and order chosen, with every heading's total.
    void CmdShow_Click();
    // Saves the sheet's budgets and sort numbers; a failure saves nothing and keeps the edits.
    void CmdUpdate_Click();
    void MnuExport_Click();
    ExportTable Exported() override;

    // The in-place editor on the grid's current cell, when it takes one: with the cell's text
    // selected for a key code of 32 or below (a double click, F2), so that typing replaces it,
    // else with the typed character alone.
    void OpenEditor(int keyCode, bool byDoubleClick = false);
    bool IsEditing() const;

    const BudgetSheet& Sheet() const { return *sheet_; }

    QComboBox* TxtType;
    QComboBox* TxtSort;
    QPushButton* CmdShow;
    QPushButton* CmdUpdate;
    QTableView* MSFlexGrid1;
    QLineEdit* txtNumber;
    QLabel* LblTotal;
    QLineEdit* TxtTotal;
    QAction* MnuExport;
    // In the empty sheet after Show: why it is empty and how an account comes onto it.
    QLabel* LblEmpty;

protected:
    void ShowPressed() override { CmdShow_Click(); }
    void PrintPressed() override {}
    void ExportPressed() override { MnuExport_Click(); }
    void RowsShown() override {}
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowSheet(std::shared_ptr<BudgetSheet> sheet);
    // Writes the editor's text into its cell and hides it; the totals follow. A text that is no
    // figure is refused with a message, the cell keeping its figure: false.
    bool CommitEditor();
    void CloseEditor();
    // The keys of the editor and of the grid; true when handled.
    bool EditorKey(QKeyEvent* key);
    bool GridKey(QKeyEvent* key);
    void MoveCurrent(int rows, int columns);
    void ShowGrandTotal();

    std::shared_ptr<BudgetSheet> sheet_;
    QPersistentModelIndex editing_;
    bool editFlag_ = false; // the editor was opened by a double click
};
