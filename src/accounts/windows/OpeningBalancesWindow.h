// The opening balances window ("Set Opening Balance"): the balance-sheet accounts with their
// opening debit or credit (or, for a stock item, quantity and purchase rate), the totals and
// their difference, Update, Apply (the opening voucher) and the two previews.
#pragma once

#include "accounts/ItemUnits.h"
#include "accounts/OpeningBalances.h"
#include "layout/ReportTexts.h"
#include "widgets/WorkingWindow.h"

#include <QRadioButton>
#include <QString>

#include <vector>

struct FigureBox;

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenuBar;
class QPushButton;
class QWidget;

class DateBox;
class WindowHost;
struct OpeningAccount;
struct Session;

// The status bar's confirmation once the opening voucher is written; the ordinary font shows
// the date with "/".
inline QString OpeningAppliedText(const QString& date)
{
    return "Opening balances applied, dated " + PrintedDate(date) + ".";
}

// The question before Apply: it names the date the opening voucher will carry, the Current Date
// of the window (which starts as the date of the voucher applied before, or the working date).
inline QString OpeningApplyQuestion(const QString& date)
{
    return "Are you sure to set Opening Balance ?\nThe opening voucher will be dated " +
           PrintedDate(date) + ", the Current Date.";
}

// The word after each Update: saved figures wait on the account rows, out of every report,
// until the opening voucher is written from them. A print preview leaves Apply disabled until
// the window is opened again, and the word says so.
inline QString OpeningSavedText(bool previewed)
{
    QString text = QStringLiteral("Saved. The opening figures reach the reports once they are "
                                  "applied: Setup > \"Apply Opening Balance\"");
    if (previewed)
        text += QStringLiteral(", which a print preview leaves disabled until this window is "
                               "opened again");
    return text + '.';
}

// "Opening_Balance": its object name and registry key.
class OpeningBalancesWindow : public WorkingWindow {
    Q_OBJECT
public:
    OpeningBalancesWindow(Session& session, WindowHost* frame = nullptr);

    // The account code of a List1 item.
    static constexpr int CodeRole = Qt::UserRole;

    void LoadWindow() override;
    void LoadAcName(bool stock, const QString& group);
    void GetLedgerName(bool stock);
    void LoadBlank();
    void GetTotal();
    void Opening_Data(int code);
    void LoadUnit(int code);
    void OptionClicked(bool stock);
    void SearchChanged();
    void AccountChosen(QListWidgetItem* item);
    void UpdateClicked();
    void ApplyClicked();
    void PreviewClicked(bool stockOnly);
    bool IsLocked() const { return locked_; }

    QRadioButton* Option1;
    QRadioButton* Option2;
    QComboBox* TxtLedger;
    QListWidget* List1;
    QLabel* LblRecords;
    QLineEdit* TxtSearch;
    DateBox* txtdate;
    QLabel* lblacCode;
    QLabel* lblLcode;
    QLineEdit* LblName;
    QLabel* lblType;
    QGroupBox* FrameStock;
    QLabel* lblbu;
    QLineEdit* TxtQty;
    QLabel* lblsu;
    QLineEdit* txtsqty;
    QLineEdit* TxtRate;
    QLineEdit* txtamt;
    QGroupBox* FrameGeneral;
    QLineEdit* txtopendr;
    QLineEdit* txtopencr;
    QLineEdit* TxtRemarks;
    QLineEdit* txtUnit;
    QLineEdit* txtoptdr;
    QLineEdit* txtoptcr;
    QLabel* lbldifference;
    QLabel* LblApplyNote; // OpeningSavedText after an Update, until the figures are applied
    QPushButton* CmdUpdate;
    QPushButton* CmdClose;
    QMenuBar* menuBar;
    QAction* mnuapply;
    QAction* mnuallaccount;
    QAction* mnustockonly;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillList(const std::vector<OpeningAccount>& accounts, int count);
    void StockAmountChanged(QLineEdit* box);
    // Leaving a number box: a figure typed rounded to two decimals, and a stock box's amount
    // follows it; a stored figure the box holds as loaded stays as it is, and so does the amount.
    void NumberBoxLeft(QLineEdit* box);
    // txtamt and txtopendr from the quantity and rate boxes, while each holds a figure.
    void ShowStockAmount();
    // One side at a time: the other side open while the box holds no amount above 0.
    void SideChanged(const QLineEdit* box, QLineEdit* other);
    // The rules of a number box, what it holds (its text, and the stored figure while the text
    // is the one it was shown with, also again after a change taken back), and the figure it
    // holds (0 for a text it refuses): a figure stored as it was loaded, a typed one as
    // OpeningFigure reads it.
    const FigureBox& FigureOf(const QLineEdit* box) const;
    HeldFigure Held(const QLineEdit* box) const;
    double Figure(const QLineEdit* box) const;
    // The quantity and rate boxes show the texts they showed at load.
    bool StockFiguresAsShown() const;
    // The quantity in big units: the stored quantity while both boxes hold it as loaded.
    double CombinedQty(const UnitPair& pair) const;
    bool StockMode() const { return Option1->isChecked(); }

    bool locked_ = false;
    bool previewed_ = false;
    UnitPair pair_; // the item's units, by which the small-unit box counts
    // The account's figures as the window showed them at its pick (none before one).
    std::optional<OpeningFigures> shown_;
};
