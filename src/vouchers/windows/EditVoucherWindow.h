// "EditVoucher": changes the texts of a posted voucher of the current year (class serial,
// cheque number, paid-to name, narration, counter) on every line, and prints the voucher.
#pragma once

#include "vouchers/RowsFingerprint.h"
#include "vouchers/VoucherTextEditing.h"
#include "widgets/WorkingWindow.h"

class PopupLookupList;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

inline const QString kEditVoucherWindowName = QStringLiteral("EditVoucher");

class EditVoucherWindow : public WorkingWindow {
    Q_OBJECT
public:
    EditVoucherWindow(Session& session, WindowHost* frame, QWidget* parent = nullptr);
    void LoadWindow() override;

    // The window's handlers, public for tests.
    void LoadDate();
    void TxtDate_Click();
    void txtSN_Click();
    void LstVno_Click();
    void LoadData(int voucherNo);
    void CmdUpdate_Click();
    void CmdPreview_Click();

    QComboBox* TxtDate;
    QComboBox* txtSN;
    QComboBox* LstVno;
    QLineEdit* TxtVno;
    QLineEdit* TxtChqNo;
    QLineEdit* Txtapaidto;
    QLineEdit* TxtNarration;
    QLineEdit* TxtCID;
    PopupLookupList* LstCID;
    QLabel* LblCID;
    QTreeWidget* ListView1;
    QPushButton* CmdPreview;
    QPushButton* CmdUpdate;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void MakeColumn();
    // The voucher whose number txtSN shows; 0 when none.
    int ChosenVoucherNo() const;
    // Leaving the counter box: it takes a counter's name and LblCID that counter's number.
    void CounterLeft();

    int shownVoucherNo_ = 0;
    RowsFingerprint shownRows_; // the shown voucher's rows as loaded
    VoucherTexts shownTexts_;   // its texts as loaded: only what differs from them is written
};
