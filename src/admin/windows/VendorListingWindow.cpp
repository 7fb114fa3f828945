// The vendor listing window.
#include "admin/windows/VendorListingWindow.h"

#include "admin/VendorListing.h"
#include "db/OfficeSchema.h"
#include "db/Session.h"
#include "text/BsCalendar.h"
#include "text/TextScript.h"
#include "widgets/Commands.h"
#include "widgets/ExcelPasteExport.h"
#include "widgets/FormControls.h"
#include "widgets/NumericKeyFilter.h"
#include "widgets/QuoteKeyMapping.h"
#include "widgets/ReportPreviewWindow.h"
#include "widgets/SelectOnFocus.h"
#include "widgets/WindowHost.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Builds the vendor listing window. The fiscal-year picker and the search box feed LoadListing,
// which fills List1 with the matching vendors of fyear_. Clicking a vendor stores its id in
// vendorId_, loads its boxes through LoadDetails and tells buttons_ that an entry is chosen.
// buttons_ holds the Browse, Adding or Editing mode, and CmdDelete_Click reads that mode to
// delete, add or update. fyear_ is also the year that printing and export use. TxtFor's objectives
// are loaded again when the window comes back to the front after another child window of the
// frame.
const char* const kTable = "CustomerListing";
// The search box takes the width of the widest field it searches.
constexpr int kSearchWidth = 255;
} // namespace

// buttons_ calls this with whether the mode is Browse. While browsing, the list is usable and the
// name box is locked; while adding or editing it is the other way round, so no other vendor can be
// clicked in the middle of an edit.
VendorListingWindow::VendorListingWindow(Session& session, WindowHost* frame)
    : WorkingWindow(session, frame), buttons_(this, [this](bool browsing) {
          List1->setEnabled(browsing);
          TxtName->setEnabled(!browsing);
      })
{
    setObjectName("CustomerListing");
    setWindowTitle("Vendor Listing");
    const QFont legacy = FontFor(TextScript::Legacy, 12);

    TxtFyear = new QComboBox(this);
    TxtFyear->setObjectName("TxtFyear");
    TxtFyear->setFont(FontFor(TextScript::Legacy)); // as the fiscal years window: "÷" as a slash
    LblCount = NamedLabel(this, "0 Record(s)", "LblCount");
    List1 = new QListWidget(this);
    List1->setObjectName("List1");
    List1->setFont(legacy);
    TxtSearch = NamedBox(this, "TxtSearch");
    TxtSearch->setToolTip("Search in: Name, ContactPerson, ContactNumber, PAN");
    LimitSearchBox(TxtSearch, kSearchWidth);
    // Each detail box is sized by ColumnWidth for its column of kTable, takes the legacy font and
    // selects its text on focus.
    const auto box = [&](const char* name, const char* column) {
        QLineEdit* b = NamedBox(this, name, ColumnWidth(kTable, column));
        b->setFont(legacy);
        SelectOnFocus::Install(b);
        return b;
    };
    TxtName = box("TxtName", "Name");
    // The window opens in Browse, so the name box starts locked; only the buttons_ callback
    // unlocks it.
    TxtName->setEnabled(false);
    TxtAddress = box("TxtAddress", "Address");
    TxtDartaNo = box("TxtDartaNo", "Regd");
    TxtPan = box("TxtPan", "PAN");
    TxtContactPerson = box("TxtContactPerson", "ContactPerson");
    TxtContactNumber = box("TxtContactNumber", "ContactNumber");
    TxtRemarks = box("TxtRemarks", "Remarks");
    TxtFileDarta = box("TxtFileDarta", "FileDarta");
    TxtSearch->setFont(legacy);
    SelectOnFocus::Install(TxtSearch);
    TxtFor = new QComboBox(this);
    TxtFor->setObjectName("TxtFor");
    TxtFor->setEditable(true);
    // Text typed into TxtFor that matches no entry is never added as an item, so ObjectiveId gives
    // 0 for it.
    TxtFor->setInsertPolicy(QComboBox::NoInsert);
    TxtFor->setFont(legacy);
    SelectOnFocus::Install(TxtFor);
    LblAdd = NamedLabel(this, "<a href=\"objectives\">Add</a>", "LblAdd");
    // The three mode buttons come from buttons_. This window only forwards Add and Edit to it and
    // handles the third button in CmdDelete_Click by reading buttons_.Current().
    CmdAdd = buttons_.Add();
    CmdEdit = buttons_.Edit();
    CmdDelete = buttons_.Delete();
    CmdPrint = NamedButton(this, "&Print", "CmdPrint");
    CmdExport = NamedButton(this, "E&xport", "CmdExport");

    // Quote keys map to their legacy letters in the free-text boxes; the PAN takes digits.
    NumericKeyFilter::Install(TxtPan, NumericBox::Digits);
    for (QWidget* w : std::initializer_list<QWidget*>{TxtSearch, TxtName, TxtAddress, TxtDartaNo,
                                                      TxtContactPerson, TxtContactNumber, TxtFor,
                                                      TxtRemarks, TxtFileDarta})
        QuoteKeyMapping::Install(w);

    auto* menu = new QMenuBar(this);
    QMenu* data = menu->addMenu("Data");
    data->setObjectName("MnuData");
    MnuObjectives = data->addAction("Objectives of Listed Vendor");

    const auto caption = [&](const QString& text) {
        QLabel* label = NamedLabel(this, text);
        label->setFont(legacy);
        return label;
    };
    auto* list = new QVBoxLayout;
    list->addWidget(NamedLabel(this, "Fiscal Year"));
    list->addWidget(TxtFyear);
    list->addWidget(caption("vf]hL ug{]"));
    list->addWidget(TxtSearch);
    // The stretch of 1 gives List1 the spare height of the left column; the list and details
    // columns below share the width 2 to 3.
    list->addWidget(List1, 1);
    list->addWidget(LblCount);
    auto* objective = new QHBoxLayout;
    objective->addWidget(TxtFor, 1);
    objective->addWidget(LblAdd);
    auto* form = new QFormLayout;
    form->addRow(caption("kmd{ jf sDkgLsf] gfd"), TxtName);
    form->addRow(caption("kmd{ jf sDkgLsf] &]ufgf"), TxtAddress);
    form->addRow(caption("btf{ g{["), TxtDartaNo);
    form->addRow(caption("kfg g+="), TxtPan);
    form->addRow(caption(";Dks{ JolQmsf] gfd"), TxtContactPerson);
    form->addRow(caption(";Dks{ gDa/"), TxtContactNumber);
    form->addRow(caption("sf/f]af/ p@]Zo"), objective);
    form->addRow(caption("s}lkmot"), TxtRemarks);
    form->addRow(caption(";'lr btf{ g+="), TxtFileDarta);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {CmdAdd, CmdEdit, CmdDelete, CmdPrint, CmdExport})
        buttons->addWidget(b);
    auto* details = new QVBoxLayout;
    details->addLayout(form);
    details->addStretch(1);
    details->addLayout(buttons);
    auto* columns = new QHBoxLayout;
    columns->addLayout(list, 2);
    columns->addLayout(details, 3);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addLayout(columns);

    InstallKeys();
    connect(TxtFyear, &QComboBox::activated, this, [this] { TxtFyear_Click(); });
    // Every keystroke reloads the list from the database, filtered by ListVendors for the search
    // text within fyear_.
    connect(TxtSearch, &QLineEdit::textChanged, this, [this] { Run([this] { LoadListing(); }); });
    connect(List1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { List1_Click(item); });
    connect(CmdAdd, &QPushButton::clicked, this, [this] { CmdAdd_Click(); });
    connect(CmdEdit, &QPushButton::clicked, this, [this] { CmdEdit_Click(); });
    connect(CmdDelete, &QPushButton::clicked, this, [this] { CmdDelete_Click(); });
    connect(CmdPrint, &QPushButton::clicked, this, [this] { CmdPrint_Click(); });
    connect(CmdExport, &QPushButton::clicked, this, [this] { CmdExport_Click(); });
    connect(LblAdd, &QLabel::linkActivated, this, [this] { ShowObjectives(); });
    connect(MnuObjectives, &QAction::triggered, this, [this] { ShowObjectives(); });
    // Back in front after another window of the frame (the objectives window): the
    // objectives may have changed.
    if (frame_ && frame_->MdiArea())
        connect(frame_->MdiArea(), &QMdiArea::subWindowActivated, this,
                [this](QMdiSubWindow* active) {
                    if (!active)
                        return; // the frame itself lost the focus
                    // away_ turns true when another child window becomes active. When this window
                    // comes back with away_ true, the objectives are reloaded and away_ is
                    // cleared. Example: activating the objectives window sets away_ true;
                    // returning here reloads TxtFor. Activating this window twice in a row reloads
                    // only once, and a null activation leaves away_ as it was.
                    const bool mine = active->widget() == this;
                    if (mine && away_)
                        Run([this] { LoadOB(); });
                    away_ = !mine;
                });
}

void VendorListingWindow::LoadWindow()
{
    Run([this] {
        // The years and the objectives must be filled before the current year is chosen in the
        // combo and before any vendor's objective is looked up.
        LoadFyear();
        LoadOB();
        TxtFyear->setCurrentIndex(TxtFyear->findData(session_.CurrentFyear));
        // fyear_ comes from the session, not from the combo. If the session's year is not in the
        // list, findData gives -1 and the combo shows nothing, but the listing still uses that
        // year.
        fyear_ = session_.CurrentFyear;
        LoadListing();
    });
}

void VendorListingWindow::LoadFyear()
{
    TxtFyear->clear();
    // Each entry carries its Id as item data, which SelectedFyear reads back.
    for (const PickEntry& year : LoadFyearList(session_.MainConnection()))
        TxtFyear->addItem(year.Name, year.Id);
}

void VendorListingWindow::LoadOB()
{
    TxtFor->clear();
    for (const PickEntry& objective : LoadObjectives(session_.MainConnection()))
        TxtFor->addItem(objective.Name, objective.Id);
    // After the refill nothing is chosen and the edit text is blank, so ObjectiveId gives 0 until
    // a vendor is loaded or an objective is picked.
    TxtFor->setCurrentIndex(-1);
    TxtFor->setEditText({});
}

void VendorListingWindow::LoadListing()
{
    List1->clear();
    const std::vector<PickEntry> vendors =
        ListVendors(session_.MainConnection(), fyear_, TxtSearch->text());
    for (const PickEntry& vendor : vendors) {
        // The vendor's Id is kept under Qt::UserRole so that List1_Click can read it back. The
        // count follows the vector's size: for example, 3 vendors show "3 Record(s)".
        auto* item = new QListWidgetItem(VendorEntryText(vendor), List1);
        item->setData(Qt::UserRole, vendor.Id);
    }
    LblCount->setText(QString::number(vendors.size()) + " Record(s)");
}

void VendorListingWindow::LoadDetails(int sn)
{
    const std::optional<LoadedVendor> loaded = LoadVendor(session_.MainConnection(), sn);
    // If the vendor is not found, the boxes keep whatever they showed before.
    if (!loaded)
        return;
    const Vendor& v = loaded->Fields;
    TxtName->setText(v.Name);
    TxtAddress->setText(v.Address);
    TxtDartaNo->setText(v.Regd);
    TxtPan->setText(v.PAN);
    TxtContactPerson->setText(v.ContactPerson);
    TxtContactNumber->setText(v.ContactNumber);
    TxtRemarks->setText(v.Remarks);
    TxtFileDarta->setText(v.FileDarta);
    // If the vendor's ListID matches an entry, that entry is chosen and its text is shown.
    // Otherwise the index is -1 and the stored objective text is shown on its own; ObjectiveId
    // then gives 0 unless that text exactly matches an entry.
    const int index = TxtFor->findData(v.ListID);
    TxtFor->setCurrentIndex(index);
    TxtFor->setEditText(index >= 0 ? TxtFor->itemText(index) : loaded->Objective);
}

void VendorListingWindow::TxtFyear_Click()
{
    // fyear_ changes only here and in CmdDelete_Click, so printing and export follow the last year
    // picked.
    fyear_ = SelectedFyear();
    Run([this] { LoadListing(); });
}

void VendorListingWindow::List1_Click(QListWidgetItem* item)
{
    if (!item)
        return;
    // vendorId_ is set before loading, and a later delete or update acts on it.
    vendorId_ = item->data(Qt::UserRole).toInt();
    Run([this] {
        LoadDetails(vendorId_);
        buttons_.EntryChosen();
    });
}

int VendorListingWindow::SelectedFyear() const
{
    return TxtFyear->currentData().toInt();
}

int VendorListingWindow::ObjectiveId() const
{
    const QString text = TxtFor->currentText();
    int index = TxtFor->currentIndex();
    // The current index is trusted only while its item text still equals the edit text. Otherwise
    // an exact text search decides. Example: an entry picked at index 2 and then retyped as "B"
    // fails the check, so findText("B") runs; no match gives 0.
    if (index < 0 || TxtFor->itemText(index) != text)
        index = TxtFor->findText(text, Qt::MatchExactly);
    return index >= 0 ? TxtFor->itemData(index).toInt() : 0;
}

Vendor VendorListingWindow::Boxes() const
{
    // The values follow the order of Vendor's fields, with the fiscal year first.
    return {fyear_,
            TxtName->text(),
            TxtAddress->text(),
            TxtDartaNo->text(),
            TxtPan->text(),
            TxtContactPerson->text(),
            TxtContactNumber->text(),
            ObjectiveId(),
            TxtRemarks->text(),
            TxtFileDarta->text()};
}

void VendorListingWindow::CmdAdd_Click()
{
    buttons_.AddPressed();
}

void VendorListingWindow::CmdEdit_Click()
{
    buttons_.EditPressed();
}

void VendorListingWindow::CmdDelete_Click()
{
    // The year is read again from the combo, so a new or updated vendor goes into the year shown
    // on screen.
    fyear_ = SelectedFyear();
    Run([this] {
        const QSqlDatabase db = session_.MainConnection();
        const EditButtons::Mode mode = buttons_.Current();
        if (mode == EditButtons::Mode::Browse) {
            DeleteVendor(db, vendorId_);
        } else {
            const Vendor vendor = Boxes();
            // If CheckVendor's result is refused, the mode and the boxes stay as they are so the
            // entry can be corrected.
            if (Refused(CheckVendor(vendor)))
                return;
            if (mode == EditButtons::Mode::Adding)
                AddVendor(db, vendor);
            else
                UpdateVendor(db, vendorId_, vendor);
        }
        // Only after a delete, add or update has gone through does the window return to Browse and
        // list the vendors again.
        buttons_.Apply(EditButtons::Mode::Browse);
        LoadListing();
    });
}

ExportTable VendorListingWindow::Exported()
{
    return VendorExport(LoadVendorReport(session_.MainConnection(), fyear_));
}

void VendorListingWindow::CmdExport_Click()
{
    Run([this] { ExcelPasteExport(Exported(), this); });
}

ReportPreviewWindow* VendorListingWindow::CmdPrint_Click()
{
    ReportPreviewWindow* preview = nullptr;
    // The lambda captures preview by reference. preview stays nullptr when there are no rows, and
    // also when Run ends without reaching Show.
    Run([&] {
        const auto rows = LoadVendorReport(session_.MainConnection(), fyear_);
        if (rows.empty()) {
            ShowMessage("Record not found.", PromptIcon::Critical);
            return;
        }
        // The layout takes the combo's shown year text and TodayBs(), while the rows come from
        // fyear_.
        ReportLayout layout = VendorListingLayout(TxtFyear->currentText(), TodayBs());
        preview = ReportPreviewWindow::Show(layout, VendorPrintRecords(rows), session_,
                                            frame_ ? frame_->HostWidget() : nullptr);
    });
    return preview;
}

void VendorListingWindow::ShowObjectives()
{
    // The caller's objectName goes to the command as Caller. Without a frame, nothing opens.
    if (frame_)
        RunCommand(Command::VendorObjectives, *frame_, {.Caller = objectName()});
}
