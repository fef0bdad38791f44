/*
 * Pins the output of the unified diff and of the three-way merge. Fixed cases compare whole diffs
 * character by character; random and long texts go through UnifiedDiff and then Apply, which
 * rebuilds both sides from the diff's lines and counts its changes. The merge cases share one base
 * text and check the merged text together with the number of conflicts.
 */
#include "generate/TextMerge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace scribant {
namespace {

std::string Lines(int from, int to)  // "from\n" .. "to\n"
{
    std::string text;
    for (int i = from; i <= to; ++i) text += std::to_string(i) + "\n";
    return text;
}

TEST(UnifiedDiff, WritesHunksAsDiffDoes)
{
    struct Case { const char* name; std::string oldText, newText, expected; } cases[] = {
        {"equal texts", "a\nb\n", "a\nb\n", ""},
        {"from nothing", "", "a\r\nb\r\n", "--- old\n+++ new\n@@ -0,0 +1,2 @@\n+a\r\n+b\r\n"},
        {"to nothing", "a\n", "", "--- old\n+++ new\n@@ -1 +0,0 @@\n-a\n"},
        {"one changed line amid context", Lines(1, 9), Lines(1, 4) + "five\n" + Lines(6, 9),
         "--- old\n+++ new\n@@ -2,7 +2,7 @@\n 2\n 3\n 4\n-5\n+five\n 6\n 7\n 8\n"},
        {"deletions before insertions", "x\na\nb\ny\n", "x\nc\ny\n",
         "--- old\n+++ new\n@@ -1,4 +1,3 @@\n x\n-a\n-b\n+c\n y\n"},
        {"changes six lines apart share a hunk", Lines(1, 9), "one\n" + Lines(2, 7) + "eight\n9\n",
         "--- old\n+++ new\n@@ -1,9 +1,9 @@\n-1\n+one\n 2\n 3\n 4\n 5\n 6\n 7\n-8\n+eight\n 9\n"},
        {"changes seven lines apart do not", Lines(1, 10), "one\n" + Lines(2, 8) + "nine\n10\n",
         "--- old\n+++ new\n@@ -1,4 +1,4 @@\n-1\n+one\n 2\n 3\n 4\n@@ -6,5 +6,5 @@\n 6\n 7\n 8\n-9\n+nine\n 10\n"},
        {"insertion at the end", "a\nb\n", "a\nb\nc\n", "--- old\n+++ new\n@@ -1,2 +1,3 @@\n a\n b\n+c\n"},
        {"last line without a line break", "a\nb", "a\nc",
         "--- old\n+++ new\n@@ -1,2 +1,2 @@\n a\n-b\n\\ No newline at end of file\n+c\n\\ No newline at end of file\n"},
        {"only the final line break differs", "a\nb", "a\nb\n",
         "--- old\n+++ new\n@@ -1,2 +1,2 @@\n a\n-b\n\\ No newline at end of file\n+b\n"},
        {"nothing in common", "a\nb\n", "c\n", "--- old\n+++ new\n@@ -1,2 +1 @@\n-a\n-b\n+c\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(UnifiedDiff(c.oldText, c.newText, "old", "new"), c.expected) << c.name;
}

// Lines of a diff with context enough to hold every line: the old text is the
// " " and "-" lines, the new text the " " and "+" lines.
struct Applied {
    std::string oldText, newText;
    size_t changes = 0;
};

// Expects a single hunk whose lines all end in a line break; a second header or a no-newline
// marker would be taken for text. An empty diff gives empty texts.
Applied Apply(const std::string& diff)
{
    Applied applied;
    size_t pos = diff.find("@@", diff.find("+++"));
    pos = diff.find('\n', pos) + 1;
    while (pos < diff.size()) {
        size_t end = diff.find('\n', pos) + 1;
        const std::string line = diff.substr(pos + 1, end - pos - 1);
        if (diff[pos] != '+') applied.oldText += line;
        if (diff[pos] != '-') applied.newText += line;
        // A replaced line counts twice, once as - and once as +.
        applied.changes += diff[pos] != ' ';
        pos = end;
    }
    return applied;
}

// Random texts over few distinct lines, where lines repeat most: the diff
// gives back both texts.
TEST(UnifiedDiff, RandomTextsGiveDiffsThatReproduceBothTexts)
{
    std::mt19937 random(20240611);
    for (int round = 0; round < 2000; ++round) {
        // Odd rounds draw from three letters and even ones from six; a length of 0 covers empty
        // texts.
        std::uniform_int_distribution<int> length(0, 14), letter(0, round % 2 ? 2 : 5);
        std::vector<char> a(length(random)), b(length(random));
        for (char& c : a) c = static_cast<char>('a' + letter(random));
        for (char& c : b) c = static_cast<char>('a' + letter(random));
        std::string oldText, newText;
        for (char c : a) oldText += std::string(1, c) + "\n";
        for (char c : b) newText += std::string(1, c) + "\n";

        // A context of 100 exceeds the 14 lines a text can have, so the diff is one hunk, as Apply
        // needs.
        const std::string diff = UnifiedDiff(oldText, newText, "old", "new", 100);
        // Equal texts give an empty diff, from which Apply could not rebuild them.
        if (a == b) {
            EXPECT_EQ(diff, "");
            continue;
        }
        Applied applied = Apply(diff);
        ASSERT_EQ(applied.oldText, oldText) << diff;
        ASSERT_EQ(applied.newText, newText) << diff;
    }
}

// Two long texts with nothing in common finish quickly and whole.
TEST(UnifiedDiff, LongTextsWithoutCommonLines)
{
    std::string oldText, newText;
    for (int i = 0; i < 3000; ++i) {
        oldText += "old " + std::to_string(i) + "\n";
        newText += "new " + std::to_string(i) + "\n";
    }
    // Without common lines there is no context to split hunks, so the default suffices for Apply:
    // 3000 deletions and 3000 insertions.
    Applied applied = Apply(UnifiedDiff(oldText, newText, "old", "new"));
    EXPECT_EQ(applied.changes, 6000u);
}

// Each side's changes land when they touch different lines; where both
// change the same lines the region is marked and counted.
TEST(MergeTexts, AppliesBothSidesAndCountsTheConflicts)
{
    const std::string base = Lines(1, 12);
    struct Case {
        const char* name;
        std::string yours, generated, merged;
        int conflicts;
    } cases[] = {
        {"apart", "one\n" + Lines(2, 12), Lines(1, 11) + "twelve\n", "one\n" + Lines(2, 11) + "twelve\n", 0},
        {"the same change on both sides", "one\n" + Lines(2, 12), "one\n" + Lines(2, 12), "one\n" + Lines(2, 12), 0},
        {"only the generator changed", base, Lines(1, 6) + Lines(8, 12), Lines(1, 6) + Lines(8, 12), 0},
        {"two overlaps", "x\n" + Lines(2, 11) + "y\n", "p\n" + Lines(2, 11) + "q\n",
         "<<<<<<< F (yours)\nx\n=======\np\n>>>>>>> F (generated)\n" + Lines(2, 11) +
             "<<<<<<< F (yours)\ny\n=======\nq\n>>>>>>> F (generated)\n",
         2},
    };
    for (const auto& c : cases) {
        const auto merged = MergeTexts(base, c.yours, c.generated, "F");
        ASSERT_TRUE(merged) << c.name;
        EXPECT_EQ(merged->text, c.merged) << c.name;
        EXPECT_EQ(merged->conflicts, c.conflicts) << c.name;
    }
}

}  // namespace
}  // namespace scribant
