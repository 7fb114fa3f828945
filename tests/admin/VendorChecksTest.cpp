// The vendor listing's tests before Save and Update, in their order, on the boxes' texts
// without their blanks.
#include "admin/VendorListing.h"

#include <gtest/gtest.h>

TEST(VendorChecks, EachEmptyBoxIsRefusedInTurnThenTheObjective)
{
    const Vendor whole{1,     "sDkgL",      "sf7df*f}+", "123/80", "301234567",
                       "/fd", "9841000000", 2,           "",       "45"};
    EXPECT_TRUE(CheckVendor(whole).Passed());
    const struct {
        QString Vendor::*Box;
        const char* Message;
        const char* Name;
    } cases[] = {{&Vendor::Name, "Enter Name of Firm/Company.", "TxtName"},
                 {&Vendor::Address, "Enter Addres.", "TxtAddress"},
                 {&Vendor::Regd, "Enter Darta No.", "TxtDartaNo"},
                 {&Vendor::PAN, "Enter PAN Number.", "TxtPan"},
                 {&Vendor::ContactNumber, "Enter Contact Number(s).", "TxtContactNumber"},
                 {&Vendor::ContactPerson, "Enter Contact Person.", "TxtContactPerson"},
                 {&Vendor::FileDarta, "Enter Suchi Darta Number.", "TxtFileDarta"}};
    // All blank: the first box is named; then each box alone, blanks only.
    Vendor blank;
    blank.ListID = 0;
    EXPECT_EQ(CheckVendor(blank).Message, "Enter Name of Firm/Company.");
    for (const auto& c : cases) {
        Vendor v = whole;
        v.*c.Box = "   ";
        const InputCheck check = CheckVendor(v);
        EXPECT_EQ(check.Message, c.Message);
        EXPECT_EQ(check.Box, c.Name);
        EXPECT_EQ(check.Icon, PromptIcon::Critical);
    }
    Vendor noObjective = whole;
    noObjective.ListID = 0;
    EXPECT_EQ(CheckVendor(noObjective).Message, kNoVendorObjectiveMessage);
    EXPECT_EQ(CheckVendor(noObjective).Box, "TxtFor");
}
