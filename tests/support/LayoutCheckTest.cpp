// The fit check of printed forms on small layouts: each kind of fault found, and neighbours
// that meet without touching left alone.
#include "support/LayoutCheck.h"

#include "layout/ReportLayout.h"
#include "layout/ReportRecordSet.h"

#include <QImage>

#include <gtest/gtest.h>

#include <vector>

namespace {

LayoutItem Label(const QString& name, const QString& text, int left, int width,
                 LayoutAlign align = LayoutAlign::Left)
{
    // Every label is 300 high at top 0, so labels in a case share one row and can only overlap
    // sideways.
    LayoutItem item = LayoutItem::MakeLabel(name, text, left, 0, width, 300, align);
    item.Font.Family = QStringLiteral("Arial");
    return item;
}

LayoutItem Logo()
{
    // The 100x30 image has the box's proportions, so its ink is the whole box from 0 to 1000.
    LayoutItem logo = LayoutItem::MakePicture("Logo", 0, 0, 1000, 300);
    logo.Picture = QImage(100, 30, QImage::Format_RGB32);
    return logo;
}

} // namespace

TEST(LayoutCheck, FindsItemsOutsideTheirPageOverOthersAndWiderThanTheirBox)
{
    // In the cases, "neighbours" meet at 1000 with a rule on that edge. The centred "Cash" sits
    // near 4500, clear of the logo. The left-aligned one starts at 0 inside the logo. A rule at x
    // 300 runs through text starting at 0.
    const struct {
        const char* Case;
        std::vector<LayoutItem> Items;
        QString Fault; // a piece of the one fault expected; empty for none
    } cases[] = {
        {"neighbours",
         {Label("A", "Cash", 0, 1000), Label("B", "Bank", 1000, 1000, LayoutAlign::Right),
          LayoutItem::MakeLine("Rule", 1000, 0, 0, 300)},
         {}},
        {"centred beside a picture",
         {Logo(), Label("A", "Cash", 0, 9000, LayoutAlign::Centre)},
         {}},
        {"left over a picture", {Logo(), Label("A", "Cash", 0, 9000)}, "Logo overlaps A"},
        {"outside", {Label("A", "Cash", 10000, 1000)}, "A \"Cash\" reaches outside the page"},
        {"too wide", {Label("A", "Cash and bank balances", 0, 600)}, "needs"},
        {"over another",
         {Label("A", "Cash", 0, 2000), Label("B", "Bank", 200, 2000)},
         "A \"Cash\" overlaps B \"Bank\""},
        {"through a rule",
         {Label("A", "Cash and bank", 0, 3000), LayoutItem::MakeLine("Rule", 300, 0, 0, 300)},
         "crossed by the rule Rule"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        // A 400-high detail band with one record places every item once, on one page.
        ReportLayout layout("Check");
        layout.AddBand(LayoutBandKind::Detail, "Detail", 400).Items = c.Items;
        ReportRecordSet records;
        records.AddRow();
        // The office details are empty.
        const QStringList faults = LayoutFaults(PageAsPrinted(layout, records, {}));
        if (c.Fault.isEmpty()) {
            // The joined faults are compared with an empty text, so a failure prints every fault.
            EXPECT_EQ(faults.join('\n').toStdString(), "");
        } else {
            // Exactly one fault is expected, and it must contain the case's piece.
            ASSERT_EQ(faults.size(), 1) << faults.join('\n').toStdString();
            EXPECT_TRUE(faults[0].contains(c.Fault)) << faults[0].toStdString();
        }
    }
}
