/*
 * Scans the text once from left to right, adding each # code or quoted run to one result; an empty
 * text gives an empty value, not a failure.
 */
#include "tests/support/DfmString.h"

namespace scribant::testing {

std::optional<std::u16string> ParseDfmString(std::string_view text)
{
    std::u16string value;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '#') {
            size_t start = ++i;
            unsigned long code = 0;
            while (i < text.size() && text[i] >= '0' && text[i] <= '9' && i - start < 6) code = code * 10 + (text[i++] - '0');
            // Six digits at most are read, so the sum cannot overflow; a seventh is then refused
            // as a stray character.
            if (i == start || code > 0xFFFF) return std::nullopt;
            value += static_cast<char16_t>(code);
        } else if (text[i] == '\'') {
            ++i;
            for (;;) {
                if (i >= text.size()) return std::nullopt;
                char c = text[i++];
                if (c != '\'') {
                    // Without the unsigned step, a byte above 127 could be sign-extended to
                    // 0xFFxx.
                    value += static_cast<char16_t>(static_cast<unsigned char>(c));
                } else if (i < text.size() && text[i] == '\'') {
                    // A doubled apostrophe stays inside the run: 'it''s' gives it's.
                    value += u'\'';
                    ++i;
                } else {
                    break;
                }
            }
        } else {
            return std::nullopt;
        }
    }
    return value;
}

}  // namespace scribant::testing
