/*
 * Writes code-page text as a form-file string: UTF-16 units 32 to 126 stand between apostrophes,
 * each other unit becomes "#" and its decimal code.
 */
#include "fragments/DfmLiteral.h"

#include "core/CodePage.h"
#include "core/Text.h"

namespace scribant {

std::string DfmLiteral(std::string_view text)
{
    std::string literal;
    literal.reserve(text.size() + 2);
    bool inRun = false;
    for (char16_t unit : DecodeToUtf16(text)) {
        bool quoted = unit >= 32 && unit < 127;
        if (quoted != inRun) {
            literal += '\'';
            inRun = quoted;
        }
        if (!quoted) {
            literal += '#';
            literal += DecimalText(unit);
        } else {
            literal += static_cast<char>(unit);
            // Doubled, since a single apostrophe would end the quoted run: it's becomes 'it''s'.
            if (unit == u'\'') literal += '\'';
        }
    }
    if (inRun) literal += '\'';
    return literal;
}

std::string DfmStringValue(std::string_view text)
{
    return text.empty() ? std::string("''") : DfmLiteral(text);
}

}  // namespace scribant
