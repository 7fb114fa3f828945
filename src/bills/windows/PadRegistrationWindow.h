// The pad registration window ("FRMBILLENTRY", "Bill Entry"): a range of bill numbers of a type
// cut into pads and saved into stock under one registration number; a registration loaded in
// the edit frame is replaced or deleted while none of its pads has moved.
#pragma once

#include "bills/PadRegistration.h"
#include "widgets/WorkingWindow.h"

#include <optional>

class DateBox;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// "FRMBILLENTRY": its object name and registry key.
class PadRegistrationWindow : public WorkingWindow {
    Q_OBJECT
public:
    PadRegistrationWindow(Session& session, WindowHost* frame = nullptr);

    void LoadWindow() override;
    void cmbBt_Chosen(int index);
    // From or To typed: the bills and the pads they make.
    void ShowQuantity();
    void cmdOK_Click();
    void cmdSave_Click();
    void Check1_Click();
    void cmbTid_Chosen(int index);
    void cmdDelete_Click();
    // Add: the window afresh, for a new registration.
    void cmdAdd_Click();

    // The registration number shown, the type chosen, and the pads listed.
    int TranId() const { return tranId_; }
    int BillId() const;
    const std::vector<BillPad>& Pads() const { return pads_; }
    bool Editing() const { return loaded_.has_value(); }
    // The caption colour of "&Edit": yellow before a registration is loaded, black when the
    // loaded one may change, dark red when its pads have moved.
    QColor EditCaptionColour() const;

    QComboBox* cmbBt;
    DateBox* txtDate;
    QLineEdit* txtF;
    QLineEdit* txtT;
    QLineEdit* txtQty;
    QLineEdit* txtNop;
    QLineEdit* txtRemarks;
    QPushButton* cmdOK;
    QTreeWidget* ListView1;
    QLineEdit* txtTamt;
    QPushButton* cmdAdd;
    QPushButton* cmdSave;
    QPushButton* cmdCancel;
    QCheckBox* Check1;
    QComboBox* cmbTid;
    QPushButton* cmdDelete;

private:
    void ShowPads(const std::vector<BillPad>& pads);
    void LoadTranIds(int billId);
    void ChooseType(int billId);
    void ShowEditCaption();
    int Nobpp() const;

    int tranId_ = 0;
    std::vector<BillPad> pads_;
    // The registration loaded in the edit frame: the window is in edit mode while it is set.
    std::optional<LoadedRegistration> loaded_;
    int listYear_ = 0; // the year whose registrations the number list holds
};
