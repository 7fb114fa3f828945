// The accounts editor's checks before a save: each refusal with its message and box, in the
// order the editor asks them, and what passes.
#include "accounts/ChartInputChecks.h"
#include "accounts/MergeTransactions.h"

#include <gtest/gtest.h>

namespace {

struct Expected {
    QString Message;
    QString Box;
};

void ExpectCheck(const InputCheck& check, const Expected& expected, const char* what)
{
    SCOPED_TRACE(what);
    EXPECT_EQ(check.Message, expected.Message);
    EXPECT_EQ(check.Box, expected.Box);
    EXPECT_EQ(check.Passed(), expected.Message.isEmpty());
}

AccountRow PersonalAccount()
{
    AccountRow row;
    row.Name = "ram";
    row.SubCode = 7;
    row.AcType = "BS";
    row.PInfo = true;
    row.Title = "ram";
    row.Address = "===";
    row.Phone = "===";
    row.Remarks = "===";
    return row;
}

} // namespace

TEST(ChartInputChecks, ALedgerNeedsANameAndTheTypePlOrBs)
{
    const struct {
        const char* what;
        LedgerRow row;
        Expected expected;
    } cases[] = {
        {"passes", {0, 3, "fees", "PL", 0}, {}},
        {"balance sheet", {0, 3, "fees", "BS", 0}, {}},
        {"empty name", {0, 3, "", "PL", 0}, {"Enter valid name", "TxtName"}},
        {"spaces", {0, 3, "   ", "PL", 0}, {"Enter valid name", "TxtName"}},
        {"empty-field mark", {0, 3, " === ", "PL", 0}, {"Enter valid name", "TxtName"}},
        {"name before type", {0, 3, "===", "", 0}, {"Enter valid name", "TxtName"}},
        {"no type", {0, 3, "fees", "", 0}, {"Select Final Account Type.", "TxtType"}},
        {"other type", {0, 3, "fees", "XX", 0}, {"Select Final Account Type.", "TxtType"}},
        {"mark as type", {0, 3, "fees", "===", 0}, {"Select Final Account Type.", "TxtType"}},
    };
    for (const auto& c : cases)
        ExpectCheck(CheckLedgerInput(c.row), c.expected, c.what);
}

TEST(ChartInputChecks, ASubLedgerNeedsANameAndAType)
{
    const struct {
        const char* what;
        QString name;
        QString type;
        Expected expected;
    } cases[] = {
        {"passes", "form fees", "PL", {}},
        {"any type", "form fees", "===", {}},
        {"empty name", "", "PL", {"Please enter valid name", "txtSname"}},
        {"empty-field mark", "===", "", {"Please enter valid name", "txtSname"}},
        {"no type", "form fees", "  ", {"Select Final Account Type.", "cmbLtype"}},
    };
    for (const auto& c : cases) {
        SubLedgerRow row;
        row.Name = c.name;
        row.Type = c.type;
        ExpectCheck(CheckSubLedgerInput(row), c.expected, c.what);
    }
}

TEST(ChartInputChecks, AnAccountNeedsANameAndWithPersonalInformationItsDetailsAndType)
{
    const struct {
        const char* what;
        void (*change)(AccountRow&);
        Expected expected;
    } cases[] = {
        {"passes", [](AccountRow&) {}, {}},
        {"blank name",
         [](AccountRow& r) { r.Name = "==="; },
         {"Invalid account name.", "txtNameA"}},
        {"no contact person",
         [](AccountRow& r) { r.Title = " "; },
         {"Enter Name for personal Info.", "txtsecondname"}},
        {"no address",
         [](AccountRow& r) { r.Address.clear(); },
         {"Enter Address for personal info.", "TxtAddress"}},
        {"no phone", [](AccountRow& r) { r.Phone.clear(); }, {"Enter phone.", "txtPhone"}},
        {"no remarks", [](AccountRow& r) { r.Remarks.clear(); }, {"Enter remarks.", "TxtRemarks"}},
        {"address before phone",
         [](AccountRow& r) {
             r.Address.clear();
             r.Phone.clear();
         },
         {"Enter Address for personal info.", "TxtAddress"}},
        {"no type", [](AccountRow& r) { r.AcType = " "; }, {"Final Account not defined.", ""}},
        {"details unasked without personal information",
         [](AccountRow& r) {
             r.PInfo = false;
             r.Title.clear();
             r.AcType.clear();
         },
         {}},
    };
    for (const auto& c : cases) {
        AccountRow row = PersonalAccount();
        c.change(row);
        ExpectCheck(CheckAccountInput(row), c.expected, c.what);
    }
}

TEST(ChartInputChecks, AnAccountNeedsItsGroupAndInAStockGroupItsUnit)
{
    AccountRow row = PersonalAccount();
    ExpectCheck(CheckAccountGroup(row), {}, "group");
    row.SubCode = 0;
    ExpectCheck(CheckAccountGroup(row), {"Select Account Groun from the list.", "TxtLhead"},
                "no group");

    const struct {
        const char* what;
        QString unit;
        bool stock;
        Expected expected;
    } cases[] = {
        {"unit", "kg", true, {}},
        {"no unit outside stock", "===", false, {}},
        {"no unit", "", true, {"Select Unit from the list.", "txtbigunit"}},
        {"empty-field mark", "===", true, {"Select Unit from the list.", "txtbigunit"}},
    };
    for (const auto& c : cases) {
        row.BigUnit = c.unit;
        ExpectCheck(CheckAccountUnit(row, c.stock), c.expected, c.what);
    }
}

TEST(MergeChecks, BothAccountsThenAReadableListWhenOnlyListedVouchersMerge)
{
    const struct {
        int source, target;
        bool listed;
        QString list, message, box;
    } cases[] = {
        {0, 5, false, "", "Source acname is not selected properly.", "TxtSearch"},
        {4, 0, false, "", "Target acname is not selected properly.", "Txtsearch1"},
        {4, 5, true, "1,99999999999", "Enter valid voucher numbers.", "Text1"},
        {4, 5, true, "", "Enter the voucher numbers to merge.", "Text1"},
        {4, 5, true, "1,2", "", ""},
        {4, 5, false, "x", "", ""},
    };
    for (const auto& c : cases) {
        const InputCheck check = CheckMergeInput(c.source, c.target, c.listed, c.list);
        EXPECT_EQ(check.Message, c.message) << c.list.toStdString();
        EXPECT_EQ(check.Box, c.box);
    }
}
