// The vendor listing window ("Vendor Listing"): the vendors of a fiscal year, searched by
// name, contact person, contact number or PAN; one vendor's boxes; Add, Edit and the button
// that deletes, saves or updates by the window's mode; the export to the spreadsheet and the
// printed listing. Its menu "Data" and the link "Add" open the objectives window, and the
// objectives are listed again whenever the window comes back to the front.
#pragma once

#include "admin/windows/EditButtons.h"
#include "layout/ExportTable.h"
#include "widgets/WorkingWindow.h"

struct Vendor;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class ReportPreviewWindow;

// "CustomerListing": its object name and registry key.
class VendorListingWindow : public WorkingWindow {
    Q_OBJECT
public:
    VendorListingWindow(Session& session, WindowHost* frame = nullptr);

    // The years and objectives, the current fiscal year chosen, and its vendors.
    void LoadWindow() override;

    void LoadFyear();
    void LoadOB();
    void LoadListing();
    void LoadDetails(int sn);
    void TxtFyear_Click();
    void List1_Click(QListWidgetItem* item);
    void CmdAdd_Click();    // Add, or Cancel while adding
    void CmdEdit_Click();   // Edit, or Cancel while editing
    void CmdDelete_Click(); // Delete, or Save while adding, or Update while editing
    void CmdExport_Click();
    // The year's vendors as the export hands them over.
    ExportTable Exported();
    // Opens the print's preview; nullptr when there is nothing to print (the message says so)
    // or the print failed.
    ReportPreviewWindow* CmdPrint_Click();
    void ShowObjectives();

    // The window's fiscal year (YearSetting.Sn of the year chosen).
    int Fyear() const { return fyear_; }
    // The objective chosen in TxtFor, by the id its entry carries; 0 when the text names none.
    int ObjectiveId() const;

    QComboBox* TxtFyear;
    QLabel* LblCount;
    QListWidget* List1;
    QLineEdit* TxtSearch;
    QLineEdit* TxtName;
    QLineEdit* TxtAddress;
    QLineEdit* TxtDartaNo;
    QLineEdit* TxtPan;
    QLineEdit* TxtContactPerson;
    QLineEdit* TxtContactNumber;
    QComboBox* TxtFor;
    QLineEdit* TxtRemarks;
    QLineEdit* TxtFileDarta;
    QLabel* LblAdd;
    QPushButton* CmdAdd;
    QPushButton* CmdEdit;
    QPushButton* CmdDelete;
    QPushButton* CmdPrint;
    QPushButton* CmdExport;
    QAction* MnuObjectives;

private:
    Vendor Boxes() const;
    int SelectedFyear() const;

    EditButtons buttons_;
    int vendorId_ = 0;
    int fyear_ = 0;
    // Another window of the frame was in front since this one was.
    bool away_ = false;
};
