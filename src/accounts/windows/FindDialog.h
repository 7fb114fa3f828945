// The Find dialog ("Find"): searches the accounts editor's tree for a name, beginning or whole,
// and selects each match in turn. Its opener is its own (not DialogCaller), so searching never
// changes where the editor itself returns when it closes.
#pragma once

#include <QPointer>
#include <QTreeWidget>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class WindowHost;

// "Dialog": its object name and registry key.
class FindDialog : public QWidget {
    Q_OBJECT
public:
    // caller names the opener ("LedgerAc"); tree is the tree searched.
    FindDialog(WindowHost& frame, QTreeWidget* tree, const QString& caller);

    void LoadDialog();
    void FindClicked();

    QLabel* Label1;
    QLineEdit* Text1;
    QCheckBox* Check1;
    QPushButton* CancelButton;
    QPushButton* OKButton;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    WindowHost& frame_;
    QPointer<QTreeWidget> tree_;
    QString caller_;
};
