#pragma once

#include <string>
#include <string_view>

namespace scribant::cli {

// A unified diff of two texts, line by line, as `diff -u` writes it: the
// "---"/"+++" headers with the given labels, then hunks with `context` lines
// around each change and "@@ -a,b +c,d @@" ranges. A line keeps its bytes (a
// CR before the LF included); a last line without LF is followed by
// "\ No newline at end of file". Empty when the texts are equal.
std::string UnifiedDiff(std::string_view oldText, std::string_view newText, std::string_view oldLabel,
                        std::string_view newLabel, int context = 3);

}  // namespace scribant::cli
