// The code memos' texts: the engine's CR LF code-page bytes shown as lines
// and given back byte for byte, also when a long text's lines are gathered
// into fewer paragraphs, and after edits inside such a paragraph.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <string>
#include <vector>

#include "tests/support/TestText.h"
#include "ui/MemoText.h"
#include "ui/QtText.h"

namespace scribant::testing {
namespace {

using ui::kMemoParagraphs;

// Lines as a form file has them, with Chinese and a character beyond the
// BMP, enough for many conversion slices.
std::vector<std::string> FormLines(qsizetype count)
{
    std::vector<std::string> lines;
    for (qsizetype i = 0; i < count; ++i)
        lines.push_back("    Caption = '" + Cp("表") + std::to_string(i) + Cp("𠀀") + "'");
    return lines;
}

void Show(QPlainTextEdit& memo, const std::string& bytes) { memo.setPlainText(ui::MemoTextFromCodePage(bytes)); }

struct MemoCase {
    const char* what;
    std::string bytes;
    std::string saved;  // what the memo gives back
};

void PrintTo(const MemoCase& c, std::ostream* out) { *out << c.what; }

const std::string kGathered = CrLfLines(FormLines(3 * kMemoParagraphs));

const MemoCase kCases[] = {
    {"empty", "", ""},
    {"one line without a break", "program Project1;", "program Project1;"},
    {"a last line break", "a\r\nb\r\n", "a\r\nb\r\n"},
    {"empty lines only", "\r\n\r\n\r\n", "\r\n\r\n\r\n"},
    {"Chinese, a no-break space, beyond the BMP", Cp("表 \u00a0x𠀀\r\n；"), Cp("表 \u00a0x𠀀\r\n；")},
    {"a lone LF or CR breaks a line saved with CR LF", "a\nb\rc", "a\r\nb\r\nc"},
    {"a line separator breaks a line saved with CR LF", Cp("a\u2028b"), "a\r\nb"},
    {"a byte that starts no character before a CR LF", "x\x81\r\ny", Cp("x\uFFFD\r\ny")},
    {"lines enough to be gathered", kGathered, kGathered},
};

class MemoText : public ::testing::TestWithParam<MemoCase> {};

TEST_P(MemoText, ShowsTheLinesAndGivesTheBytesBack)
{
    const MemoCase& c = GetParam();
    QPlainTextEdit memo;
    Show(memo, c.bytes);
    // toPlainText gives a no-break space as a space.
    const QString lines = ui::CrLfToLines(ui::FromCodePage(c.saved)).replace(QChar::Nbsp, QLatin1Char(' '));
    EXPECT_TRUE(memo.toPlainText() == lines);
    EXPECT_TRUE(ui::CodePageFromMemo(*memo.document()) == c.saved);
}

INSTANTIATE_TEST_SUITE_P(CodeMemo, MemoText, ::testing::ValuesIn(kCases));

// A text of up to kMemoParagraphs lines keeps a paragraph per line; the
// largest form file (334,000 lines) gets no more paragraphs than that.
TEST(MemoParagraphs, ShortTextsKeepOneLineEachLongOnesStayFew)
{
    QPlainTextEdit memo;
    Show(memo, CrLfLines(FormLines(kMemoParagraphs - 1)));
    EXPECT_EQ(memo.document()->blockCount(), kMemoParagraphs);  // the last, empty line after the final break
    Show(memo, CrLfLines(FormLines(334'000)));
    EXPECT_LE(memo.document()->blockCount(), kMemoParagraphs + 1);
    EXPECT_EQ(memo.toPlainText().count(QLatin1Char('\n')), 334'000);
}

// Typing, Enter, Delete and Backspace inside gathered paragraphs.
TEST(MemoParagraphs, EditsInsideAGatheredParagraphSaveAsTyped)
{
    std::vector<std::string> lines = FormLines(3 * kMemoParagraphs);
    QPlainTextEdit memo;
    Show(memo, CrLfLines(lines));
    ASSERT_LT(memo.document()->blockCount(), 3 * kMemoParagraphs / 2);
    const auto startOfLine = [&](int line) {
        const QString shown = memo.toPlainText();
        int at = 0;
        for (int i = 0; i < line; ++i) at = static_cast<int>(shown.indexOf(QLatin1Char('\n'), at)) + 1;
        QTextCursor cursor(memo.document());
        cursor.setPosition(at);
        memo.setTextCursor(cursor);
    };

    startOfLine(5001);
    QTest::keyClicks(&memo, "x");
    QTest::keyClick(&memo, Qt::Key_Return);
    lines.insert(lines.begin() + 5001, "x");
    startOfLine(9001);
    QTest::keyClick(&memo, Qt::Key_Backspace);
    lines[9000] += lines[9001];
    lines.erase(lines.begin() + 9001);
    startOfLine(12001);
    memo.moveCursor(QTextCursor::Left);
    QTest::keyClicks(&memo, "y");
    QTest::keyClick(&memo, Qt::Key_Delete);
    lines[12000] += "y" + lines[12001];
    lines.erase(lines.begin() + 12001);

    EXPECT_TRUE(ui::CodePageFromMemo(*memo.document()) == CrLfLines(lines));
}

}  // namespace
}  // namespace scribant::testing
