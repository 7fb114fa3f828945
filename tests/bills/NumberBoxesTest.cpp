// Every box of digits whose number goes to a column refuses, in its window's check, a number
// that does not fit it, with one form of message and the focus on the box: the loan receipt's
// number (BillNo, read back as a 64-bit number), the inventory voucher's purchase-order and
// registration numbers, the journal's bill ranges and the pad registration's (int columns).
#include "bills/PadRegistration.h"
#include "inventory/InventorySaveCheck.h"
#include "loans/LoanReceiptPosting.h"
#include "money/TypedFigure.h"
#include "vouchers/BillFrameChecks.h"

#include <gtest/gtest.h>

#include <functional>

// Each case names a box, a check that runs that box's window check on one text, the largest text
// the check must pass, texts past the column's range, and the one message expected; the refusal
// must also name that same box in InputCheck.Box.
TEST(NumberBoxes, ANumberThatDoesNotFitItsColumnIsRefusedInItsBox)
{
    // Only the code and total are filled, so the receipt number is the one value
    // CheckReceiptBeforeDate can refuse; its column is read back as a 64-bit number, so the limit
    // is 9223372036854775807.
    const auto receipt = [](const QString& number) {
        LoanReceiptVoucher v;
        v.Code = 301;
        v.Total = Money::FromRupeesChecked(100);
        v.ReceiptNo = number;
        return CheckReceiptBeforeDate(v);
    };
    // A two-line purchase dated on the first and last day of its own one-day year; each inventory
    // case sets the other number box to "0", so only the number under test can fail.
    const auto inventory = [](const QString& po, const QString& darta) {
        const QString day = QString::fromUtf8("2081\u00F704\u00F701");
        return CheckInventorySave({.LineCount = 2,
                                   .Date = day,
                                   .FyearFrom = day,
                                   .FyearTo = day,
                                   .Remarks = "Rice bought",
                                   .Vtype = "Purchase",
                                   .TotalDebit = Money(),
                                   .TotalCredit = Money(),
                                   .PONo = po,
                                   .Darta = darta});
    };
    // A pad size of one bill lets any range pass the grid check, so only the size of the number
    // decides.
    const auto pads = [](const QString& from, const QString& to) {
        return CheckPadRange(
            PadRangeInput{.TranId = 1, .Nobpp = 1, .FromText = from, .ToText = to});
    };
    // Twenty digits lie past both the int and the 64-bit range; pastInt is one above the int
    // maximum, the smallest text each int box must refuse.
    const QString twenty = "12345678901234567890";
    const QString intMost = "2147483647", pastInt = "2147483648";
    const QString intMessage = "A bill number may not be above 2147483647.";
    const struct {
        const char* box;
        std::function<InputCheck(const QString&)> check;
        QString fits;
        QStringList tooLarge;
        QString message;
    } cases[] = {
        {"TxtRno",
         receipt,
         "9223372036854775807",
         {"9223372036854775808", twenty},
         "A receipt number may not be above 9223372036854775807."},
        {"TxtPONo",
         [&](const QString& n) { return inventory(n, "0"); },
         intMost,
         {pastInt, twenty},
         "A purchase order number may not be above 2147483647."},
        {"TxtDarta",
         [&](const QString& n) { return inventory("0", n); },
         intMost,
         {pastInt, twenty},
         "A Darta number may not be above 2147483647."},
        {"TxtFrom",
         [](const QString& n) { return EnterBillRange(n, n, "").Check; },
         intMost,
         {pastInt, twenty},
         intMessage},
        {"TxtTo",
         [&](const QString& n) { return EnterBillRange(intMost, n, "").Check; },
         intMost,
         {pastInt, twenty},
         intMessage},
        {"txtF",
         [&](const QString& n) { return pads(n, intMost); },
         "2147483646",
         {pastInt, twenty},
         intMessage},
        {"txtT",
         [&](const QString& n) { return pads("2147483640", n); },
         intMost,
         {pastInt, twenty},
         intMessage},
    };
    // SCOPED_TRACE carries the box name into every failure, and each too-large text is checked on
    // its own, so a failure shows both the box and the text.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        EXPECT_TRUE(c.check(c.fits).Passed());
        for (const QString& number : c.tooLarge) {
            const InputCheck refused = c.check(number);
            EXPECT_EQ(refused.Message, c.message) << number.toStdString();
            EXPECT_EQ(refused.Box, c.box) << number.toStdString();
        }
    }
}
