#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/FilePath.h"
#include "generate/FileText.h"

namespace scribant {

// A three-way merge of a saved file: the user's changes since the base
// applied onto the new text.
struct MergedText {
    AnyFileText text;
    // Where both sides changed the same thing, each named: "edtName.Caption"
    // in a form, "TForm1.FormCreate" in a unit, "line 12" elsewhere. Each
    // stands in the text between "<<<<<<< <file> (yours)" and ">>>>>>> <file>
    // (generated)" lines, the two versions parted by "=======", so neither
    // the IDE nor the compiler takes the file until it is resolved.
    std::vector<std::string> conflicts;
};

// Merges the three texts of the file named `fileName`: a form by its objects
// and properties, a unit by its declarations, anything else (or a form or
// unit not understood) by lines. Nothing when the texts cannot be merged (one
// holds a NUL byte).
std::optional<MergedText> MergeFile(const FilePath& fileName, const AnyFileText& base, const AnyFileText& yours,
                                    const AnyFileText& generated);

// A unified diff of two texts of a file, in UTF-8 for a terminal (UnifiedDiff).
std::string FileDiff(const AnyFileText& oldText, const AnyFileText& newText, std::string_view oldLabel,
                     std::string_view newLabel);

}  // namespace scribant
