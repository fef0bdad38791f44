// Keys: Enter through the project edits, Esc, and the Alt letters of the
// tabs and buttons.
#include <QAbstractButton>
#include <QPlainTextEdit>

#include <algorithm>

#include "tests/ui/WindowFixture.h"

namespace scribant::testing {
namespace {

// Sends key events to whichever widget holds the focus and checks where the focus, the current
// tab, the window's visibility and the recorded boxes end up. Each test shows the window first.
// Plain keys go through PressOnFocus; keys that may press a button go through PressButtonKey,
// whose wait lets the delayed click happen before anything is checked.
QString FocusName() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

void PressOnFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// A button pressed by its shortcut shows itself down for 100 ms, then
// clicks: the key has done its work once no button is down, however busy
// the machine is.
void PressButtonKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    PressOnFocus(key, modifiers);
    const auto noneDown = [] {
        const auto widgets = QApplication::allWidgets();
        return std::none_of(widgets.begin(), widgets.end(), [](QWidget* widget) {
            const auto* button = qobject_cast<QAbstractButton*>(widget);
            return button && button->isDown();
        });
    };
    // Waiting runs the event loop, which the delayed click needs. If the key pressed no button,
    // the condition already holds and the wait ends at once.
    EXPECT_TRUE(QTest::qWaitFor(noneDown, 10000)) << "a button stayed down";
}

class WindowKeyboard : public WindowTest {
protected:
    void FocusOn(const char* name)
    {
        QWidget* control = Find<QWidget>(name);
        control->setFocus();
        // A failed assert leaves only this method; the calling test goes on. The control takes the
        // focus only while it is visible, so its tab has to be current before the call.
        ASSERT_EQ(FocusName(), name);
    }
    int CurrentTab() { return Find<QTabWidget>("pgc1")->currentIndex(); }
};

TEST_F(WindowKeyboard, EnterWalksTheProjectEditsToThePathEdit)
{
    ShownWindow();
    FocusOn("edtPrgName");
    QStringList walked;
    // Each Enter goes to the edit that the one before it reached, so one wrong step also changes
    // the names recorded after it.
    for (int i = 0; i < 6; ++i) {
        PressOnFocus(Qt::Key_Return);
        walked << FocusName();
    }
    EXPECT_EQ(walked, QStringList({"edtUnitName", "edtFormName", "edtFormCaption", "edtAddUseGlobal", "edtAddUseLocal",
                                   "edtFileSavePath"}));
    EXPECT_EQ(Find<QLineEdit>("edtPrgName")->text(), "Project1");  // nothing inserted
    EXPECT_EQ(Find<QLineEdit>("edtAddUseLocal")->text(), "");
}

struct EscapeCase {
    const char* control;
    int tab;  // shown while Esc is pressed
    bool closes;
};

void PrintTo(const EscapeCase& c, std::ostream* out) { *out << c.control; }

class Escape : public WindowKeyboard, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(Escape, ClosesTheWindowExceptInTheMemos)
{
    const EscapeCase& c = GetParam();
    ShownWindow();
    // Comes before FocusOn, because a control on a hidden page would not get the focus.
    Find<QTabWidget>("pgc1")->setCurrentIndex(c.tab);
    FocusOn(c.control);
    PressButtonKey(Qt::Key_Escape);
    EXPECT_EQ(window->isVisible(), !c.closes);
    EXPECT_TRUE(shown.empty());  // no unsaved texts: no question
}

// No name function is given, so the cases are numbered 0 to 7, and PrintTo adds the control's name
// to the test output.
INSTANTIATE_TEST_SUITE_P(Window, Escape,
                         ::testing::Values(EscapeCase{"edtPrgName", 0, true}, EscapeCase{"lbTable", 0, true},
                                           EscapeCase{"seTLabelNum", 1, true}, EscapeCase{"btnLinkDB", 2, true},
                                           EscapeCase{"edtFileSavePath", 3, true}, EscapeCase{"mmoDpr", 3, false},
                                           EscapeCase{"mmoPas", 4, false}, EscapeCase{"mmoDfm", 5, false}));

TEST_F(WindowKeyboard, TabLettersSelectTheirTabsAndAltCIsNotTheCloseButton)
{
    ShownWindow();
    FocusOn("edtPrgName");
    // Waits although a tab change is expected: a press of the close button would act only after
    // its delay, and the visibility check below would pass too early.
    PressButtonKey(Qt::Key_C, Qt::AltModifier);  // the close button's letter too
    EXPECT_EQ(CurrentTab(), 1);
    EXPECT_TRUE(window->isVisible());
    PressOnFocus(Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(CurrentTab(), 2);
    PressOnFocus(Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(CurrentTab(), 0);
}

// Alt+K and Alt+L reach their buttons only while the database tab is shown.
TEST_F(WindowKeyboard, DatabaseLettersActOnlyOnTheDatabaseTab)
{
    ShownWindow();
    FocusOn("edtPrgName");
    PressButtonKey(Qt::Key_K, Qt::AltModifier);
    PressButtonKey(Qt::Key_L, Qt::AltModifier);
    EXPECT_TRUE(shown.empty());
    Find<QTabWidget>("pgc1")->setCurrentIndex(2);
    PressButtonKey(Qt::Key_K, Qt::AltModifier);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, "link editor");
    PressButtonKey(Qt::Key_L, Qt::AltModifier);  // a connect without a link file fails
    // One entry from Alt+K, then two from the failed connect: its message at index 1 and the link
    // editor at index 2.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1].text, "连接失败");
}

TEST_F(WindowKeyboard, CommandLettersActFromEveryTab)
{
    ShownWindow();
    for (int tab = 0; tab < 6; ++tab) {
        Find<QTabWidget>("pgc1")->setCurrentIndex(tab);
        PressButtonKey(Qt::Key_H, Qt::AltModifier);
        // The log is never cleared here, so each tab adds one about box: 1 entry after tab 0, 6
        // after tab 5.
        ASSERT_EQ(shown.size(), static_cast<size_t>(tab + 1));
        EXPECT_EQ(shown.back().kind, "about") << "tab " << tab;
    }
    PressButtonKey(Qt::Key_G, Qt::AltModifier);
    EXPECT_FALSE(Find<QPlainTextEdit>("mmoDpr")->toPlainText().isEmpty());
    Find<QLineEdit>("edtFileSavePath")->setText(QString::fromStdString(dir.path()));
    PressButtonKey(Qt::Key_S, Qt::AltModifier);
    // Looks at the last entry, since the six about boxes still precede it.
    EXPECT_EQ(shown.back().kind, "information");
}

}  // namespace
}  // namespace scribant::testing
