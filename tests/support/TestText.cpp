/*
 * Converts UTF-8 test text to code-page bytes and builds CR LF file text; no lines give an empty
 * text.
 */
#include "tests/support/TestText.h"

#include "core/CodePage.h"

namespace scribant::testing {

std::string Cp(const std::string& utf8) { return Utf8ToCodePage(utf8); }

std::string CrLfLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return text;
}

}  // namespace scribant::testing
