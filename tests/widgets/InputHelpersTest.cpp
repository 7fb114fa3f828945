// The input helpers on real widgets (offscreen): Enter as Tab and Escape, the date box's check
// and repair, the key filters, the pop-up look-up list and the pickers' lists.
#include "support/DisplayClicks.h"
#include "support/RecordingPrompt.h"
#include "support/TypedFigureCases.h"
#include "text/BsCalendar.h"
#include "text/LegacyText.h"
#include "widgets/DateBox.h"
#include "widgets/EmptyFieldMarker.h"
#include "widgets/EnterAsTab.h"
#include "widgets/FigureBoxes.h"
#include "widgets/NumericKeyFilter.h"
#include "widgets/PickerList.h"
#include "widgets/PopupLookupList.h"
#include "widgets/QuoteKeyMapping.h"
#include "widgets/SelectOnFocus.h"

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <utility>

namespace {

QString D(const char* text)
{
    return QString::fromLatin1(text).replace('/', BsDateSeparator);
}

// A window with a column of line edits, shown and active.
struct Form {
    explicit Form(int boxes)
    {
        auto* layout = new QVBoxLayout(&Window);
        for (int i = 0; i < boxes; ++i) {
            Boxes.push_back(new QLineEdit(&Window));
            layout->addWidget(Boxes.back());
        }
    }
    void Show()
    {
        Window.show();
        Window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Window));
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QCoreApplication::processEvents();
    }
    QWidget Window;
    std::vector<QLineEdit*> Boxes;
};

} // namespace

TEST(EnterAsTab, EnterMovesOnAndEscapeClosesTheWindow)
{
    Form form(4);
    auto* button = new QPushButton("OK", &form.Window);
    form.Window.layout()->addWidget(button);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    form.Boxes[2]->setEnabled(false);
    EnterAsTab::KeepEnter(form.Boxes[3]);
    EnterAsTab::Install(&form.Window);
    form.Show();

    form.Boxes[0]->setFocus();
    form.Key(Qt::Key_Return);
    EXPECT_TRUE(form.Boxes[1]->hasFocus());
    form.Key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(form.Boxes[3]->hasFocus()) << "a disabled box is passed over";
    form.Key(Qt::Key_Return);
    EXPECT_TRUE(form.Boxes[3]->hasFocus()) << "a box that keeps Enter keeps the focus";
    form.Boxes[1]->setFocus();
    form.Key(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_TRUE(form.Boxes[0]->hasFocus());

    button->setFocus();
    form.Key(Qt::Key_Return);
    EXPECT_EQ(clicks, 1);

    form.Key(Qt::Key_Escape);
    EXPECT_FALSE(form.Window.isVisible());
}

TEST(EnterAsTab, OptionsForOneKeyAndForAnEscapeAction)
{
    Form form(2);
    EnterAsTab::Install(&form.Window, EnterAsTab::EscapeKey);
    form.Show();
    form.Boxes[0]->setFocus();
    form.Key(Qt::Key_Return);
    EXPECT_TRUE(form.Boxes[0]->hasFocus());

    Form other(2);
    bool escaped = false;
    EnterAsTab::Install(&other.Window, EnterAsTab::EnterKey);
    EnterAsTab::Install(&other.Window, EnterAsTab::EscapeKey)->SetEscapeAction([&] {
        escaped = true;
    });
    other.Show();
    other.Boxes[0]->setFocus();
    other.Key(Qt::Key_Escape);
    EXPECT_TRUE(escaped);
    EXPECT_TRUE(other.Window.isVisible());
    other.Key(Qt::Key_Return);
    EXPECT_TRUE(other.Boxes[1]->hasFocus());
}

TEST(DateBox, TypedDigitsFillTheMaskAndTheBoxSelectsOnEntry)
{
    Form form(1);
    auto* box = new DateBox(&form.Window);
    form.Window.layout()->addWidget(box);
    EnterAsTab::Install(&form.Window);
    form.Show();
    EXPECT_EQ(box->Date(), BlankDateMask);

    form.Boxes[0]->setFocus();
    form.Key(Qt::Key_Return);
    ASSERT_TRUE(box->hasFocus());
    QTest::keyClicks(box, "20810132");
    EXPECT_EQ(box->Date(), D("2081/01/32"));

    form.Boxes[0]->setFocus();
    form.Key(Qt::Key_Return);
    EXPECT_EQ(box->selectedText(), box->text()) << "the whole date is selected on entry";
    QTest::keyClicks(box, "2070");
    EXPECT_EQ(box->Date(), D("2070/==/=="));
}

// However the box is entered, its whole text is selected and typing replaces it: by Tab, by a
// click whose press and release come at once or with the event queue run between them (as a
// hand clicks), by a click during which the mouse trembles, by the program, and by the first
// click into a box that got the focus from the keyboard, also after its window was inactive
// (as a real display delivers those clicks).
TEST(SelectOnFocus, TheWholeTextIsSelectedHoweverTheBoxIsEntered)
{
    enum class Way { Tab, Click, SlowClick, TremblingClick, Program, IntoEntered, AfterActivation };
    const std::pair<const char*, Way> ways[] = {
        {"Tab", Way::Tab},
        {"click", Way::Click},
        {"slow click", Way::SlowClick},
        {"trembling click", Way::TremblingClick},
        {"program", Way::Program},
        {DisplayClickName(DisplayClick::IntoEnteredBox), Way::IntoEntered},
        {DisplayClickName(DisplayClick::AfterActivation), Way::AfterActivation}};
    for (const auto& [name, way] : ways) {
        Form form(2);
        QLineEdit* box = form.Boxes[1];
        box->setAlignment(Qt::AlignRight); // a click in the middle lands before the text
        box->setText("1500.50");
        SelectOnFocus::Install(box);
        form.Show();
        form.Boxes[0]->setFocus();
        const QPoint middle = box->rect().center();
        switch (way) {
        case Way::Tab:
            form.Key(Qt::Key_Tab);
            break;
        case Way::Click:
            QTest::mouseClick(box, Qt::LeftButton, {}, middle);
            break;
        case Way::SlowClick:
        case Way::TremblingClick: {
            const QPoint release = way == Way::TremblingClick ? middle + QPoint(1, 1) : middle;
            QTest::mousePress(box, Qt::LeftButton, {}, middle);
            QCoreApplication::processEvents();
            if (way == Way::TremblingClick)
                QTest::mouseMove(box, release);
            QTest::mouseRelease(box, Qt::LeftButton, {}, release);
            break;
        }
        case Way::Program:
            box->setFocus();
            break;
        case Way::IntoEntered:
            ClickAsOnADisplay(box, DisplayClick::IntoEnteredBox, nullptr);
            break;
        case Way::AfterActivation:
            ClickAsOnADisplay(box, DisplayClick::AfterActivation, nullptr);
            break;
        }
        QCoreApplication::processEvents();
        ASSERT_TRUE(box->hasFocus()) << name;
        EXPECT_EQ(box->selectedText(), "1500.50") << name;
        QTest::keyClicks(box, "1000");
        EXPECT_EQ(box->text(), "1000") << name;
    }
}

TEST(SelectOnFocus, LaterClicksPlaceTheCursorAndADragSelectsWhatItCovers)
{
    Form form(2);
    QLineEdit* box = form.Boxes[1];
    box->setText("1500.50");
    SelectOnFocus::Install(box);
    form.Show();
    const QPoint start(box->contentsRect().left() + 1, box->height() / 2);
    const QPoint end = start + QPoint(box->fontMetrics().horizontalAdvance("1500"), 0);

    // A drag that enters the box keeps the part it selected.
    form.Boxes[0]->setFocus();
    QTest::mousePress(box, Qt::LeftButton, {}, start);
    QTest::mouseMove(box, end);
    QTest::mouseRelease(box, Qt::LeftButton, {}, end);
    QCoreApplication::processEvents();
    ASSERT_TRUE(box->hasFocus());
    EXPECT_TRUE(box->hasSelectedText());
    EXPECT_NE(box->selectedText(), box->text());

    // Once the box has the focus, a click places the cursor.
    form.Boxes[0]->setFocus();
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    QCoreApplication::processEvents();
    ASSERT_EQ(box->selectedText(), "1500.50");
    QTest::mouseClick(box, Qt::LeftButton, {}, start);
    QCoreApplication::processEvents();
    EXPECT_FALSE(box->hasSelectedText());
    EXPECT_EQ(box->cursorPosition(), 0);

    // Entered by Tab, the first click selects; the next places the cursor, as does a click
    // after a key.
    form.Boxes[0]->setFocus();
    ClickAsOnADisplay(box, DisplayClick::IntoEnteredBox, nullptr);
    ASSERT_EQ(box->selectedText(), "1500.50");
    QTest::mouseClick(box, Qt::LeftButton, {}, start);
    QCoreApplication::processEvents();
    EXPECT_FALSE(box->hasSelectedText());
    form.Boxes[0]->setFocus();
    box->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QTest::keyClick(box, Qt::Key_End);
    QTest::mouseClick(box, Qt::LeftButton, {}, start);
    QCoreApplication::processEvents();
    EXPECT_FALSE(box->hasSelectedText());
    EXPECT_EQ(box->cursorPosition(), 0);
}

// Another window in front for a while: the box comes back as it was left, the cursor where it
// stood, and what is typed goes on from there.
TEST(SelectOnFocus, ABoxKeepsItsCursorWhileAnotherWindowIsInFront)
{
    Form form(2);
    QLineEdit* box = form.Boxes[1];
    box->setText("1500");
    SelectOnFocus::Install(box);
    form.Show();
    box->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, '.');
    AnotherWindowInFront(&form.Window);
    ASSERT_TRUE(box->hasFocus());
    EXPECT_FALSE(box->hasSelectedText());
    QTest::keyClicks(box, "50");
    EXPECT_EQ(box->text(), "1500.50");
}

TEST(DateBox, EnterMovesOnWithoutTheWindowsFilter)
{
    Form form(0);
    auto* box = new DateBox(&form.Window);
    auto* next = new QLineEdit(&form.Window);
    form.Window.layout()->addWidget(box);
    form.Window.layout()->addWidget(next);
    form.Show();
    box->setFocus();
    form.Key(Qt::Key_Return);
    EXPECT_TRUE(next->hasFocus());
}

TEST(DateBox, CheckShowsItsMessagesAndSelectsTheWrongPart)
{
    RecordingPrompt prompt;
    DateBox box;
    EXPECT_FALSE(CheckDateBox(box));
    EXPECT_EQ(box.Date(), NoDate);
    EXPECT_FALSE(CheckDateBox(box));
    EXPECT_TRUE(prompt.Shown.isEmpty());

    const struct {
        const char* Text;
        const char* Message;
        int Start;
        int Length;
    } cases[] = {
        {"2070/13/05", "Not a valid Month [Month must be in between 1 to 12]", 5, 2},
        {"1499/01/01", "Not a valid year [Year must be in between 1500 to 6000]", 0, 4},
        {"6001/01/01", "Not a valid year [Year must be in between 1500 to 6000]", 0, 4},
        {"2070/02/00", "Not a valid day [Day must be in between 1 to 32]", 8, 2},
        {"2070/02/33", "Not a valid day [Day must be in between 1 to 32]", 8, 2},
        {"2070/0=/==", "Not a valid date.", 0, 10},
    };
    for (const auto& c : cases) {
        prompt.Shown.clear();
        box.SetDate(D(c.Text));
        EXPECT_FALSE(CheckDateBox(box)) << c.Text;
        ASSERT_EQ(prompt.Shown.size(), 1) << c.Text;
        EXPECT_EQ(prompt.Shown.front(), c.Message);
        EXPECT_EQ(prompt.LastIcon, PromptIcon::Information);
        EXPECT_EQ(box.selectionStart(), c.Start) << c.Text;
        EXPECT_EQ(box.selectionLength(), c.Length) << c.Text;
        EXPECT_EQ(box.Date(), D(c.Text)) << "the check never changes a typed date";
    }

    prompt.Shown.clear();
    box.SetDate(D("6000/12/32"));
    EXPECT_TRUE(CheckDateBox(box));
    EXPECT_TRUE(prompt.Shown.isEmpty());
    // A date that passes the check but lies beyond the calendar ends in a message.
    prompt.Shown.clear();
    try {
        AddBsDays(box.Date(), 1);
        ADD_FAILURE() << "no error";
    } catch (const std::exception& error) {
        ShowError(error);
    }
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_TRUE(prompt.Shown.front().contains(D("6000/12/32")))
        << prompt.Shown.front().toStdString();
}

// A date that a record stores is a day of the calendar: day 32 of a month of 31 days (Asar 2084)
// is refused in words naming the box, the day selected, while a report's range, checked as ever,
// may end on it as the month's last day. A month of 32 days (Asar 2083) takes its 32nd.
TEST(DateBox, AStoredDateIsADayOfTheCalendar)
{
    RecordingPrompt prompt;
    DateBox box;
    box.SetDate(D("2084/03/32"));
    EXPECT_TRUE(CheckDateBox(box)) << "a report's range";
    EXPECT_TRUE(prompt.Shown.isEmpty());
    EXPECT_FALSE(CheckStoredDateBox(box, "voucher date"));
    EXPECT_EQ(prompt.Shown, QStringList{"The voucher date 2084/03/32 is no day of the calendar: "
                                        "month 03 of 2084 has 31 days."});
    EXPECT_EQ(box.selectionStart(), 8);
    EXPECT_EQ(box.Date(), D("2084/03/32")) << "kept as typed";
    prompt.Shown.clear();
    for (const char* day : {"2084/03/31", "2083/03/32", "5000/12/30"}) {
        box.SetDate(D(day));
        EXPECT_TRUE(CheckStoredDateBox(box, "voucher date")) << day;
    }
    box.SetDate(D("5001/01/01"));
    EXPECT_FALSE(CheckStoredDateBox(box, "voucher date"));
    EXPECT_TRUE(prompt.Shown.value(0).contains("its years run from 1500 to 5000"))
        << prompt.Shown.value(0).toStdString();
    EXPECT_EQ(LastDayOfMonth(2084, 3), D("2084/03/31"));
}

TEST(DateBox, RepairGivesADateOfTheCalendar)
{
    const QString today = TodayBs();
    const struct {
        const char* Typed;
        QString Repaired;
    } cases[] = {
        {"2070/13/45", D("2070/12/30")}, {"2070/00/00", D("2070/01/01")},
        {"2070/7=/5=", D("2070/07/05")}, {"2070/01/32", D("2070/01/31")},
        {"2070/04/32", D("2070/04/32")}, {"5000/12/31", D("5000/12/31")},
        {"1499/12/30", today},           {"5001/01/01", today},
        {"20==/==/==", today},           {"====/==/==", today},
        {"1500/00/05", today},           {"0000/00/00", today},
        {"5000/13/01", today},
    };
    DateBox box;
    for (const auto& c : cases) {
        box.SetDate(D(c.Typed));
        NormalizeDateBox(box);
        EXPECT_EQ(box.Date(), c.Repaired) << c.Typed;
    }
}

TEST(KeyFilters, QuoteKeysNumericKeysAndEmptyFields)
{
    Form form(4);
    QuoteKeyMapping::Install(form.Boxes[0]);
    NumericKeyFilter::Install(form.Boxes[1]);
    NumericKeyFilter::Install(form.Boxes[2], NumericBox::Digits);
    EmptyFieldMarker::Install(form.Boxes[3]);
    form.Show();

    form.Boxes[0]->setFocus();
    QTest::keyClicks(form.Boxes[0], "a'b\"c[d");
    EXPECT_EQ(form.Boxes[0]->text(),
              QString("a") + LegacyChar(210) + "b" + LegacyChar(218) + "c" + LegacyChar(171) + "d");
    EXPECT_EQ(ReplaceQuoteKey(39), 210);
    EXPECT_EQ(ReplaceQuoteKey(34), 218);
    EXPECT_EQ(ReplaceQuoteKey('['), 171);
    EXPECT_EQ(ReplaceQuoteKey('A'), 'A');
    EXPECT_TRUE(IsSafeName(""));
    EXPECT_TRUE(IsSafeName("gub \"vftf\""));
    EXPECT_FALSE(IsSafeName("Ram's"));
    EXPECT_FALSE(IsSafeName("a[1]"));

    // A figure box drops letters and keeps the rest for its check to read.
    form.Boxes[1]->setFocus();
    QTest::keyClicks(form.Boxes[1], "1a2.3.4-");
    EXPECT_EQ(form.Boxes[1]->text(), "12.3.4-");
    QTest::keyClick(form.Boxes[1], Qt::Key_Backspace);
    EXPECT_EQ(form.Boxes[1]->text(), "12.3.4");
    // A code box takes digits only.
    form.Boxes[2]->setFocus();
    QTest::keyClicks(form.Boxes[2], "1a2.3,4-");
    EXPECT_EQ(form.Boxes[2]->text(), "1234");
    EXPECT_EQ(FilterNumericKey('x', NumericBox::Figure), NumericKey::DropWithBeep);
    EXPECT_EQ(FilterNumericKey('=', NumericBox::Figure), NumericKey::DropWithBeep);
    EXPECT_EQ(FilterNumericKey(0x0967, NumericBox::Figure), NumericKey::Keep); // Devanagari 1
    EXPECT_EQ(FilterNumericKey(',', NumericBox::Digits), NumericKey::Drop);
    EXPECT_EQ(FilterNumericKey(8, NumericBox::Figure), NumericKey::Keep);
    EXPECT_EQ(FilterNumericKey(8, NumericBox::Digits), NumericKey::Keep);

    form.Boxes[3]->setText("   ");
    form.Boxes[3]->setFocus();
    form.Boxes[0]->setFocus();
    EXPECT_EQ(form.Boxes[3]->text(), EmptyFieldMark);
    EXPECT_EQ(FieldTextOrMark(" "), EmptyFieldMark);
    EXPECT_EQ(FieldTextOrMark("Kathmandu"), "Kathmandu");
    EXPECT_FALSE(HasFieldValue(EmptyFieldMark));
    EXPECT_TRUE(HasFieldValue("9841"));
}

// Every key of a figure typed with a comma, a second point or a sign reaches a figure box, over a
// selected figure or after it, so that its check reads or refuses the whole text ("1250,50" was
// 125050, "12,5" 125 and "2.50.000,00" 2.50000).
TEST(KeyFilters, AFigureBoxKeepsEveryKeyOfATypedFigure)
{
    Form form(1);
    QLineEdit* box = form.Boxes[0];
    NumericKeyFilter::Install(box);
    form.Show();
    box->setFocus();
    for (const TypedFigureCase& c : kTypedCommaCases)
        for (const char* before : {"", "1250.00"}) {
            SCOPED_TRACE(std::string(c.Text) + " over \"" + before + "\"");
            box->setText(before);
            box->selectAll();
            TypeKeyByKey(c.Text);
            EXPECT_EQ(box->text(), c.Text);
        }
}

// Two figure boxes that both hold a text they refuse (one dropped into while the other had the
// focus): leaving the one for the other refuses once, in words, and the focus goes back to the
// box left; the two no longer take the focus from each other without end (the program crashed).
TEST(KeyFilters, TwoRefusingBoxesDoNotTakeTheFocusFromEachOther)
{
    Form form(2);
    const FigureBox figures[] = {{"quantity", "a"}, {"rate", "b"}};
    for (int i = 0; i < 2; ++i) {
        QLineEdit* box = form.Boxes[size_t(i)];
        NumericKeyFilter::Install(box);
        QObject::connect(box, &QLineEdit::editingFinished, box,
                         [box, figure = figures[i]] { RefuseOnLeaving(box, figure); });
    }
    form.Show();
    RecordingPrompt prompt;
    form.Boxes[1]->setText("1.2.3");
    form.Boxes[0]->setFocus();
    QCoreApplication::processEvents();
    TypeKeyByKey("12,5");
    form.Boxes[1]->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(prompt.Shown.size(), 1);
    EXPECT_TRUE(prompt.Shown[0].startsWith("The quantity \"12,5\""))
        << prompt.Shown[0].toStdString();
    EXPECT_EQ(QApplication::focusWidget(), form.Boxes[0]);
}

TEST(PopupLookupList, TakesANameWithEnter)
{
    Form form(2);
    auto* list = new PopupLookupList(form.Boxes[0]);
    const QStringList names = {"Bank", "Capital", "Cash", "Xyz"};
    const QStringList codes = {"11", "12", "13", "14"};
    int fills = 0;
    QObject::connect(list, &PopupLookupList::Typed, [&](const QString&) {
        ++fills;
        list->SetNames(names, codes);
    });
    EnterAsTab::Install(&form.Window);
    form.Show();
    EXPECT_FALSE(list->isVisible());

    form.Boxes[0]->setFocus();
    QTest::keyClicks(form.Boxes[0], "ca");
    EXPECT_EQ(fills, 2);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->GetListText(), "Capital");
    form.Key(Qt::Key_Down);
    EXPECT_EQ(list->GetListText(), "Cash");
    form.Key(Qt::Key_Return);
    EXPECT_EQ(form.Boxes[0]->text(), "Cash");
    EXPECT_EQ(list->ChosenCode(), "13");
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(form.Boxes[1]->hasFocus());

    // Enter in a box whose list is closed keeps the name and moves on.
    form.Boxes[0]->setFocus();
    form.Key(Qt::Key_Return);
    EXPECT_EQ(form.Boxes[0]->text(), "Cash");
    EXPECT_TRUE(form.Boxes[1]->hasFocus());

    // Up on the first name and Down on the last change nothing but show the list.
    form.Boxes[0]->setFocus();
    form.Boxes[0]->clear();
    QTest::keyClicks(form.Boxes[0], "b");
    form.Key(Qt::Key_Up);
    EXPECT_EQ(list->GetListText(), "Bank");
    form.Boxes[0]->clear();
    QTest::keyClicks(form.Boxes[0], "x");
    list->hide();
    form.Key(Qt::Key_Down);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->GetListText(), "Xyz");

    // Leaving the box takes the name its text names, blanks around aside; a text that names none
    // stays as typed, never the list's first name, and the box's own check refuses it in words.
    form.Boxes[0]->clear();
    QTest::keyClicks(form.Boxes[0], "zz");
    EXPECT_EQ(list->GetListText(), QString());
    form.Boxes[1]->setFocus();
    EXPECT_EQ(form.Boxes[0]->text(), "zz");
    EXPECT_FALSE(list->isVisible());
    const ListedName account{"account"};
    EXPECT_EQ(list->CheckNamed(account).Message,
              "The account \"zz\" is none of the list's names: choose one from the list.");
    form.Boxes[0]->setFocus();
    form.Boxes[0]->clear();
    QTest::keyClicks(form.Boxes[0], "XY ");
    form.Boxes[1]->setFocus();
    EXPECT_EQ(form.Boxes[0]->text(), "Xyz");
    EXPECT_EQ(list->ChosenCode(), "14");
    EXPECT_TRUE(list->CheckNamed(account).Passed());
    form.Boxes[0]->clear();
    EXPECT_EQ(list->CheckNamed(account).Message, "Choose the account from the list.");
    EXPECT_TRUE(list->CheckNamed({"account", true}).Passed()) << "a blank box where allowed";

    EXPECT_EQ(PopupLookupList::FindListPrefix("ab", {"Xyz", "ABC", "abd"}), 1);
    EXPECT_EQ(PopupLookupList::FindListPrefix("", {"Xyz", "ABC"}), -1);
    EXPECT_EQ(PopupLookupList::FindListPrefix("q", {"Xyz", "ABC"}), -1);
}

TEST(PopupLookupList, ExpandTreeNodeOpensEveryMatchAndGivesTheLastKey)
{
    QTreeWidget tree;
    auto* first = new QTreeWidgetItem(&tree, {"Assets"});
    first->setData(0, Qt::UserRole, "A1");
    new QTreeWidgetItem(first, {"Cash"});
    auto* second = new QTreeWidgetItem(&tree, {"ASSETS"});
    second->setData(0, Qt::UserRole, "A2");
    new QTreeWidgetItem(second, {"Bank"});
    auto* other = new QTreeWidgetItem(&tree, {"Liabilities"});
    new QTreeWidgetItem(other, {"Loan"});

    EXPECT_EQ(ExpandTreeNode("assets", &tree), "A2");
    EXPECT_TRUE(first->isExpanded());
    EXPECT_TRUE(second->isExpanded());
    EXPECT_FALSE(other->isExpanded());
    EXPECT_EQ(ExpandTreeNode("  ", &tree), QString());
    EXPECT_EQ(ExpandTreeNode("Nothing", &tree), QString());
}

TEST(PickerList, TheWholeListComesInOneStepWithNoEntryChosen)
{
    QComboBox box;
    box.setEditable(true);
    box.addItem("left over");
    box.setEditText("typed");
    const auto entries = [&box] {
        QStringList texts;
        for (int i = 0; i < box.count(); ++i)
            texts << box.itemText(i);
        return texts;
    };

    SetPickerList(&box, {"0002", "0006B", "7"});
    EXPECT_EQ(entries(), (QStringList{"0002", "0006B", "7"}));
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_EQ(box.currentText(), "");
    // Typing still completes from the list.
    ASSERT_NE(box.completer(), nullptr);
    EXPECT_EQ(box.completer()->model(), box.model());

    // Later lists replace the entries in one reset, never row by row.
    QSignalSpy resets(box.model(), &QAbstractItemModel::modelReset);
    QSignalSpy inserted(box.model(), &QAbstractItemModel::rowsInserted);
    box.setCurrentIndex(1);
    SetPickerNumbers(&box, std::vector<int>{12, 3});
    EXPECT_EQ(entries(), (QStringList{"12", "3"}));
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_EQ(box.currentText(), "");
    SetPickerNumbers(&box, QList<int>{});
    EXPECT_EQ(box.count(), 0);
    EXPECT_EQ(resets.count(), 2);
    EXPECT_EQ(inserted.count(), 0);

    SetPickerNumbers(&box, QList<int>{5});
    box.clear();
    EXPECT_EQ(box.count(), 0);
}
