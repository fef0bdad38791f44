// The spin edit: what can be typed, what leaving the field does to the text,
// what it reads as, and stepping.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "ui/SpinEdit.h"

namespace scribant::testing {
namespace {

// A spin edit and an edit to leave it for, in an active window.
class SpinEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.show();
        host.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
        spin->setFocus();
    }
    void Leave() { other->setFocus(); }

    QWidget host;
    ui::SpinEdit* spin = new ui::SpinEdit(50, &host);
    QLineEdit* other = new QLineEdit(&host);
    QSignalSpy refused{spin, &ui::SpinEdit::Refused};
};

struct TypingCase {
    const char* typed;
    const char* shown;    // after typing
    int refusals;         // beeps
    const char* left;     // after leaving the field
    int value;            // read after leaving
};

const TypingCase kTypingCases[] = {
    {"12", "12", 0, "12", 12},
    {"12345", "1234", 0, "1234", 1234},    // four characters at most
    {"1a2", "12", 1, "12", 12},            // a letter is refused
    {"3 x!", "3", 3, "3", 3},              // so are a blank and punctuation
    {"+7", "+7", 0, "+7", 7},
    {"-5", "-5", 0, "0", 0},               // below the range: the nearer bound
    {"-", "-", 0, "-", 0},                 // not a number: kept, reads 0
    {"1.5", "1.5", 0, "1.5", 0},           // the decimal separator can be typed
    {"", "", 0, "", 0},
};

void PrintTo(const TypingCase& c, std::ostream* out) { *out << '"' << c.typed << '"'; }

class Typing : public SpinEditTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(Typing, TypesLeavesAndReads)
{
    const TypingCase& c = GetParam();
    spin->clear();
    QTest::keyClicks(spin, QString::fromLatin1(c.typed));
    EXPECT_EQ(spin->text(), c.shown);
    EXPECT_EQ(refused.count(), c.refusals);
    Leave();
    EXPECT_EQ(spin->text(), c.left);
    EXPECT_EQ(spin->value(), c.value);
}

INSTANTIATE_TEST_SUITE_P(SpinEdit, Typing, ::testing::ValuesIn(kTypingCases));

TEST_F(SpinEditTest, EnterIsRefusedAndControlKeysPass)
{
    QTest::keyClick(spin, Qt::Key_Return);
    QTest::keyClick(spin, Qt::Key_Enter);
    EXPECT_EQ(refused.count(), 2);
    EXPECT_TRUE(spin->hasFocus());
    QTest::keyClick(spin, Qt::Key_Backspace);
    EXPECT_EQ(spin->text(), "5");
    EXPECT_EQ(refused.count(), 2);
}

struct StepCase {
    const char* start;
    int steps;  // up when positive, by key and by arrow button
    const char* shown;
};

const StepCase kStepCases[] = {
    {"50", 1, "51"}, {"50", -1, "49"}, {"9999", 1, "9999"}, {"0", -1, "0"}, {"-", 1, "1"}, {"abc", 2, "2"},
};

void PrintTo(const StepCase& c, std::ostream* out) { *out << '"' << c.start << "\" by " << c.steps; }

class Stepping : public SpinEditTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(Stepping, StaysWithinTheRange)
{
    const StepCase& c = GetParam();
    const Qt::ArrowType arrow = c.steps > 0 ? Qt::UpArrow : Qt::DownArrow;
    QToolButton* button = nullptr;
    for (QToolButton* b : spin->findChildren<QToolButton*>())
        if (b->arrowType() == arrow) button = b;
    ASSERT_NE(button, nullptr);
    for (bool byButton : {false, true}) {
        spin->setText(QString::fromLatin1(c.start));
        for (int i = 0; i < std::abs(c.steps); ++i) {
            if (byButton)
                button->click();
            else
                QTest::keyClick(spin, c.steps > 0 ? Qt::Key_Up : Qt::Key_Down);
        }
        EXPECT_EQ(spin->text(), c.shown) << (byButton ? "button" : "key");
    }
}

INSTANTIATE_TEST_SUITE_P(SpinEdit, Stepping, ::testing::ValuesIn(kStepCases));

}  // namespace
}  // namespace scribant::testing
