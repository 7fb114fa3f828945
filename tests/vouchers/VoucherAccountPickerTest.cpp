// The voucher windows' account picker over a fixed source: what a typed text and the keys after
// it choose (the entry as data, with the step that chose it) or why nothing was chosen, for the
// two ways of listing and the two ways of leaving the box.
#include "vouchers/windows/VoucherAccountPicker.h"

#include "text/TextMatch.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using Listing = VoucherAccountPicker::Listing;
using Leaving = VoucherAccountPicker::Leaving;

// The side marks and the locked message are kept as values so the expected event strings in the
// cases are built from the same texts that the picker and the callbacks produce.
const QString kDr = kDebitMark;
const QString kCr = kCreditMark;
const QString kLocked = QStringLiteral("Voucher not loaded...!");

// The entries whose text begins with the typed text, as the windows' sources give them.
std::vector<PickerEntry> Offered(const QString& typed)
{
    // Two entries share code 1001 and differ only in their side mark, so "ca" begins both of them;
    // "Rice" and "Rita" both begin with "ri". The cases lean on these pairs to test Down and the
    // choice of side.
    const std::vector<PickerEntry> all = {{"Cash" + kDr, 1001, LineSide::Debit},
                                          {"Cash" + kCr, 1001, LineSide::Credit},
                                          {"Rice" + kDr, 1101, LineSide::Debit},
                                          {"Rita" + kCr, 1003, LineSide::Credit}};
    // Matches keep the source's order, so "ca" offers Cash Dr first and Cash Cr second. The cases
    // type "ca" and "ri" in lower case and still reach Cash and Rice, so the match ignores case.
    std::vector<PickerEntry> found;
    for (const PickerEntry& e : all)
        if (StartsWithNoCase(e.Text, typed))
            found.push_back(e);
    return found;
}

// Turns the step into the word used in the expected events; any step other than Enter reads as
// "Leave".
QString StepName(PickerStep step)
{
    return step == PickerStep::Enter ? "Enter" : "Leave";
}

} // namespace

TEST(VoucherAccountPicker, TypedTextAndKeysChooseAnEntryOrSayWhyNot)
{
    // Each key is pressed in the box, but Tab, which leaves it.
    struct Case {
        const char* name;
        Listing listing;
        Leaving leaving;
        QString typed;
        // Every key except Tab is clicked in the box. Tab is played by moving focus to the second
        // box, so the picker sees the box lose focus.
        std::vector<Qt::Key> keys;
        QStringList events; // what the picker told, in order
        // When set, Locked returns kLocked, and each step is expected to be refused with that text
        // instead of choosing.
        bool locked = false;
    } cases[] = {
        {"the first Enter lists, the next chooses the entry the text begins",
         Listing::OnEnter,
         Leaving::TakesBeginning,
         "ca",
         {Qt::Key_Return, Qt::Key_Return},
         {"chosen Cash" + kDr + " 1001 Dr by Enter"}},
        {"a typed side mark chooses its side",
         Listing::OnEnter,
         Leaving::TakesBeginning,
         "cash q",
         {Qt::Key_Return, Qt::Key_Return},
         {"chosen Cash" + kCr + " 1001 Cr by Enter"}},
        {"Down moves to the next entry, and stops at the last",
         Listing::OnEnter,
         Leaving::TakesBeginning,
         "ca",
         {Qt::Key_Return, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return},
         {"chosen Cash" + kCr + " 1001 Cr by Enter"}},
        {"a text that finds nothing: the first entry of nothing is refused",
         Listing::OnEnter,
         Leaving::TakesBeginning,
         "zz",
         {Qt::Key_Return, Qt::Key_Return},
         {"refused " + kSelectProperAccountStatus + " on Enter"}},
        {"leaving takes the entry the text begins, from the list",
         Listing::OnEnter,
         Leaving::TakesBeginning,
         "ri",
         {Qt::Key_Return, Qt::Key_Tab},
         {"chosen Rice" + kDr + " 1101 Dr by Leave"}},
        {"leaving before anything was listed names nothing",
         Listing::OnEnter,
         Leaving::TakesBeginning,
         "ri",
         {Qt::Key_Tab},
         {"refused " + kSelectProperAccountStatus + " on Leave"}},
        {"chosen by Enter, then left: the same entry",
         Listing::OnEnter,
         Leaving::TakesBeginning,
         "rita",
         {Qt::Key_Return, Qt::Key_Return, Qt::Key_Tab},
         {"chosen Rita" + kCr + " 1003 Cr by Enter", "chosen Rita" + kCr + " 1003 Cr by Leave"}},
        {"as typed, Enter chooses the entry the text begins",
         Listing::AsTyped,
         Leaving::TakesWhole,
         "ric",
         {Qt::Key_Return},
         {"chosen Rice" + kDr + " 1101 Dr by Enter"}},
        {"as typed, a text that begins no entry selects none",
         Listing::AsTyped,
         Leaving::TakesWhole,
         "x",
         {Qt::Key_Return},
         {"refused " + kSelectProperAccountStatus + " on Enter"}},
        {"leaving with a part of a name takes no whole entry",
         Listing::AsTyped,
         Leaving::TakesWhole,
         "Ric",
         {Qt::Key_Tab},
         {"refused " + kSelectProperAccountStatus + " on Leave"}},
        {"leaving with a whole entry takes it, its side from the entry",
         Listing::AsTyped,
         Leaving::TakesWhole,
         "Cash" + kCr,
         {Qt::Key_Tab},
         {"chosen Cash" + kCr + " 1001 Cr by Leave"}},
        {"leaving takes the first entry the text begins, whatever is selected",
         Listing::AsTyped,
         Leaving::TakesBeginning,
         "cas",
         {Qt::Key_Down, Qt::Key_Tab},
         {"chosen Cash" + kDr + " 1001 Dr by Leave"}},
        {"a locked picker chooses nothing and says why",
         Listing::AsTyped,
         Leaving::TakesWhole,
         "ric",
         {Qt::Key_Return, Qt::Key_Tab},
         {"refused " + kLocked + " on Enter", "refused " + kLocked + " on Leave"},
         true},
    };
    // Each case gets a new window, box and picker, so no list or held entry carries over from one
    // case to the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        auto* box = new QLineEdit(&window);
        // The second box exists only to take focus away from the picker's box.
        auto* next = new QLineEdit(&window);
        auto* column = new QVBoxLayout(&window);
        column->addWidget(box);
        column->addWidget(next);
        VoucherAccountPicker picker(box, c.listing, c.leaving, Offered);
        QStringList events;
        picker.Chosen = [&](const PickerEntry& e, PickerStep step) {
            // arg with two strings fills %3 and %4 together, giving for example "chosen Cash<Cr
            // mark> 1001 Cr by Enter".
            events << QString("chosen %1 %2 %3 by %4")
                          .arg(e.Text)
                          .arg(e.Code)
                          .arg(e.Side == LineSide::Debit ? "Dr" : "Cr", StepName(step));
        };
        picker.Refused = [&](const QString& message, PickerStep step) {
            events << "refused " + message + " on " + StepName(step);
        };
        // Only the locked case returns a message; the other cases return QString().
        picker.Locked = [&] { return c.locked ? kLocked : QString(); };
        window.show();
        window.activateWindow();
        // Focus changes need an active window. The ASSERT ends the whole test, not just this case,
        // so if activation fails the remaining cases do not run.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        box->setFocus();
        // Types the text one character at a time, so the picker sees every edit before the keys
        // are sent.
        QTest::keyClicks(box, c.typed);
        for (const Qt::Key key : c.keys) {
            if (key == Qt::Key_Tab)
                next->setFocus();
            else
                QTest::keyClick(box, key);
        }
        // The whole ordered list is compared, so a missing, extra or reordered callback fails the
        // case.
        EXPECT_EQ(events, c.events);
        // After a choice, the box shows the held entry's text and the list is closed. Appending
        // "x" (e.g. "Rita<Cr mark>x") changes the text, and the entry must no longer be held.
        if (!c.events.isEmpty() && c.events.last().startsWith("chosen")) {
            // The box shows the entry chosen, and holds it until its text changes.
            ASSERT_TRUE(picker.Held());
            EXPECT_EQ(box->text(), picker.Held()->Text);
            EXPECT_FALSE(picker.List()->isVisible());
            box->setText(box->text() + "x");
            EXPECT_FALSE(picker.Held());
        }
    }
}
