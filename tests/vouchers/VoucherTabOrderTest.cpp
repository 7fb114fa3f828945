// Tab moves through a voucher window's boxes in the order a clerk fills them in; building the
// windows' shared rows must not reorder them.
#include "inventory/windows/InventoryVoucherWindow.h"
#include "inventory/windows/PurchaseOrderWindow.h"
#include "support/OfficeFixture.h"
#include "support/RecordingPrompt.h"
#include "vouchers/windows/JournalWindow.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// The named controls Tab reaches, in order (the edit boxes inside combo boxes left out).
QStringList TabChain(QWidget& window)
{
    QStringList names;
    // The focus chain is circular, so starting at the window's successor and stopping when it
    // returns to the window visits each widget once; widgets without Tab focus, hidden within the
    // window, or without an object name are skipped.
    for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&window) &&
            !w->objectName().isEmpty())
            names << w->objectName();
    return names;
}

// Builds a fresh window of the given type on the session, loads and shows it, and reads its chain
// before the window is destroyed at the end of this scope.
template <typename Window> QStringList ChainOf(Session& session)
{
    Window window(session);
    window.LoadWindow();
    window.show();
    return TabChain(window);
}

} // namespace

TEST(VoucherTabOrder, FollowsTheEntryOrder)
{
    OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
    RecordingPrompt prompt;
    // Each chain is joined with single spaces into one std::string, so a failure prints the whole
    // expected and actual order at once; all three windows start with Option1 Option2 and differ
    // after that.
    EXPECT_EQ(ChainOf<JournalWindow>(office.session()).join(' ').toStdString(),
              "Option1 Option2 txtvtype1 TxtDate TxtVno TxtAccountOf txtCode txtParticulars "
              "TxtRemarks TxtCareOf txtBill TxtCBill txtDebit txtCredit ListView1 TxtCheckno "
              "TxtCID txtbid txtremarks1 TxtPaid txtinwords Fdate TxtVtype cmbSN cmbVoucher "
              "cmdvPrint CmdCancel CmdSave");
    EXPECT_EQ(ChainOf<InventoryVoucherWindow>(office.session()).join(' ').toStdString(),
              "Option1 Option2 txtvtype1 txtdate TxtPONo TxtBillNo TxtBillDate TxtCustomer "
              "TxtVType VDate cmbVoucher txtParticulars TxtLhead txtBill txtUnit TxtQty TxtRate "
              "txtDebit txtCredit DataGrid1 txtinwords TxtRemarks1 TxtCheckno TxtDarta CmdSave "
              "CmdCancel CmdPrint CmdBill CmdStatement");
    EXPECT_EQ(ChainOf<PurchaseOrderWindow>(office.session()).join(' ').toStdString(),
              "Option1 Option2 TxtDate Text1 txtParticulars TxtLhead txtUnit TxtQty TxtRate "
              "txtDebit DataGrid1 TxtRemarks VDate cmbVoucher CmdSave TxtPONo CmdPrint CmdCancel");
}
