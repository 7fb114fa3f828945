// Printing a posted inventory voucher through the layout preview.
#include "inventory/windows/InventoryVoucherPrinting.h"

#include "core/Prompt.h"
#include "db/Session.h"
#include "money/TypedFigure.h"
#include "widgets/ReportPreviewWindow.h"

InventoryPrintShown ShowInventoryPrint(const Session& session, InventoryPrintKind kind,
                                       const InventoryWindowTexts& window, QWidget* parent)
{
    const bool receipt = kind == InventoryPrintKind::GoodsReceipt;
    // A goods receipt reads the voucher-number label and a voucher print reads the combo's text;
    // only the combo is tested for empty text here, and an empty label is refused by the
    // whole-number test below.
    const QString& numberText = receipt ? window.VoucherNo : window.VoucherChoice;
    if (!receipt && numberText.isEmpty()) {
        ShowMessage(kNoVoucherMessage, PromptIcon::Information);
        return {};
    }
    const std::optional<qint64> typed = WholeNumberIn(numberText, kVoucherNumberBox);
    if (!typed) {
        // When the text is no whole number, CheckFigure on the same text and box name gives the
        // message shown.
        ShowMessage(CheckFigure(numberText, kVoucherNumberBox).Message, PromptIcon::Critical);
        return {};
    }
    const int voucherNo = int(*typed);
    if (receipt && voucherNo == 0) {
        ShowMessage(kVoucherNotMatchedMessage.arg(numberText), PromptIcon::Critical);
        return {};
    }
    // Each builder reads the voucher's lines into memory and gives none when it finds no line,
    // which is what the message below reports.
    std::optional<InventoryPrintout> print =
        receipt ? BuildGoodsReceiptPrintout(session, voucherNo, window.Party)
                : BuildInventoryVoucherPrintout(session, voucherNo, window);
    if (!print) {
        ShowMessage(kVoucherLinesNotFoundMessage, PromptIcon::Information);
        return {};
    }
    InventoryPrintShown shown;
    shown.Preview = ReportPreviewWindow::Show(print->Layout, print->Records, session, parent);
    // Only a goods receipt sends its date back, so for a voucher print VoucherDate stays null and
    // the caller's isNull test skips the date box.
    if (receipt)
        shown.VoucherDate = print->Date;
    return shown;
}
