// The units and stores window ("Info Setting"): keeps the units of measure that the accounts
// editor offers for items and the stores that the stock reports offer. The six main-menu items
// are disabled while it is open.
#pragma once

#include "inventory/UnitsAndStores.h"
#include "widgets/WorkingWindow.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

struct Session;

// "frmSetting": its object name and registry key.
class UnitsAndStoresWindow : public WorkingWindow {
    Q_OBJECT
public:
    UnitsAndStoresWindow(Session& session, WindowHost* frame = nullptr);

    void LoadWindow() override;
    void ShowUnits();  // "Unit"
    void ShowStores(); // "Stores & Location"
    void LoadList();
    void LineClicked(QListWidgetItem* item);
    void AddClicked();   // Add, or Save while adding
    void EditClicked();  // Edit, or Update while editing
    void CloseClicked(); // Close, or Cancel while adding or editing
    void DeleteClicked();

    // The list shown.
    StockList List() const { return list_; }

    QPushButton* Option1;
    QPushButton* Option3;
    QListWidget* lstData;
    QLabel* LblCaption;
    QLineEdit* txtName;
    QPushButton* cmdAdd;
    QPushButton* cmdEdit;
    QPushButton* cmdDelete;
    QPushButton* cmdclose;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Closing() override;

private:
    // Browsing the list, adding a name or editing the chosen one.
    enum class Mode { Browse, Adding, Editing };
    // Captions and the states that follow from the mode; Edit and Delete apply on the way back
    // to Browse only while a line is chosen.
    void ApplyMode(Mode mode);
    void Show(StockList list);
    int SelectedSn() const;
    QString SelectedName() const;
    // A refusal of the name box: the message, and the box keeps the focus.
    void RefuseName(const QString& message);

    StockList list_ = StockList::Units;
    Mode mode_ = Mode::Browse;
};
