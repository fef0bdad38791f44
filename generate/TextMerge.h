#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace scribant {

// A three-way merge of texts by lines: the changes from `base` to `yours`
// applied onto `generated`.
struct MergedLines {
    std::string text;
    // The regions where both sides changed the same lines. Each stands in the
    // text between "<<<<<<< <label> (yours)" and ">>>>>>> <label>
    // (generated)" lines, the two versions parted by "=======", with the
    // line breaks of the text around it.
    int conflicts = 0;
};

// Nothing when the texts cannot be merged as lines (one holds a NUL byte).
std::optional<MergedLines> MergeTexts(std::string_view base, std::string_view yours, std::string_view generated,
                                     std::string_view label);

// A unified diff of two texts, line by line, as `diff -u` writes it: the
// "---"/"+++" headers with the given labels, then hunks with `context` lines
// around each change and "@@ -a,b +c,d @@" ranges. A line keeps its bytes (a
// CR before the LF included); a last line without LF is followed by
// "\ No newline at end of file". Empty when the texts are equal.
std::string UnifiedDiff(std::string_view oldText, std::string_view newText, std::string_view oldLabel,
                        std::string_view newLabel, int context = 3);

}  // namespace scribant
