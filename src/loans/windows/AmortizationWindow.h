// The loan set-up window ("Amortization"): the terms of one member loan, the proposal of its
// scheduled payment, its repayment schedule listed and saved, the rebuild of every stored
// schedule, and the way to the loan's disbursement.
#pragma once

#include "loans/LoanSetup.h"
#include "loans/ScheduleAgeing.h"
#include "loans/windows/DisbursementSource.h"
#include "loans/windows/LoanNameLookup.h"
#include "widgets/ReportPreviewWindow.h"
#include "widgets/WorkingWindow.h"

#include <QPointer>

#include <memory>
#include <optional>
#include <vector>

class DateBox;
class KeyTable;
class PopupLookupList;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QTreeWidget;

// "Amortization": its object name and registry key.
class AmortizationWindow : public WorkingWindow, public DisbursementSource {
    Q_OBJECT
public:
    AmortizationWindow(Session& session, WindowHost* frame = nullptr);
    ~AmortizationWindow() override;

    void LoadWindow() override;

    // The name box: typed, Enter (takes the selected name and loads its terms), left.
    void NameTyped(const QString& text);
    void NameEntered();
    void NameLeft();
    // The rate box left: a refused rate is told (kInvalidRateMessage) and not kept.
    void RateLeft();
    // Loads the terms of the account (LoadLData).
    void LoadLoan(int code);

    void ProcessClicked();
    void ShowClicked();
    void SaveClicked();
    void RebuildClicked();
    // "Ageing Details": the listing again, each instalment coloured by how far the repayments
    // reach on the as-of date, and the ageing figures kept for the print.
    void AgeingClicked();
    // "&Print": the schedule through the layout AmortReport, with the ageing figures after
    // "Ageing Details".
    void PrintClicked();
    // The schedule's preview printed last (null when none was).
    ReportPreviewWindow* PrintShown() const { return printed_; }
    // "&Disbursement": the disbursement window for the loan shown, this window its caller.
    void DisbursementClicked();
    LoanToDisburse LoanShown() const override;

    // The terms as the boxes hold them; a box of typed figures that holds no figure reads 0.
    LoanSetupTerms Terms() const;

    QMenuBar* menuBar;
    QAction* MnuSchedule;
    QLineEdit* TxtName;
    PopupLookupList* LstName;
    QLabel* LblCode;
    QComboBox* cmbLT;
    QComboBox* cmbFixed;
    QLineEdit* txtLoan;
    QLineEdit* txtRate;
    QLineEdit* txtYear;
    QComboBox* txtNOPPY;
    DateBox* txtDate;
    QLineEdit* txtKista;
    QLineEdit* txtNKista;
    QLineEdit* txtTotalInterest;
    QLabel* lblLP;
    QLabel* lblLPP;
    QTreeWidget* ListView1;
    QPushButton* cmdCalc;
    QPushButton* CmdView;
    QPushButton* CmdSave;
    QPushButton* CmdPrint;
    QPushButton* CmdAgeing;
    QPushButton* CmdDisbursement;
    DateBox* TxtCDate;
    QLineEdit* txtBhakaNagheko;
    DateBox* txtDiscontinued;
    QLineEdit* txt03;
    QLineEdit* txt36;
    QLineEdit* txt612;
    QLineEdit* txt1ormore;

private:
    // The first box of typed figures whose text is no figure it takes: of the boxes Process
    // reads, and of those and the Kista amount, which Show, Save and Print read.
    InputCheck CheckTermFigures() const;
    InputCheck CheckFigures() const;
    void ShowTerms(const LoanSetupTerms& terms);
    void LoanTypeChosen();
    void LoanTypeLeft();
    // Show: the listing rebuilt from the boxes; false when a check stopped it.
    bool ListSchedule();
    void ClearListing();

    std::unique_ptr<LoanNameLookup> lookup_;
    KeyTable* keys_;
    // Which button produced the rows listed: "Show" or "Ageing".
    QString listingMode_;
    std::vector<ScheduleRow> listed_;
    // The figures of the last "Ageing Details".
    std::optional<ScheduleAgeing> ageing_;
    QPointer<ReportPreviewWindow> printed_;
};
