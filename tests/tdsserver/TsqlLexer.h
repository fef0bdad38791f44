#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace scribant::tds {

// Splits T-SQL text into tokens so rewrites never touch the inside of string
// literals, quoted names or comments. Joining the tokens' text gives back the
// input exactly.
struct SqlToken {
    enum class Kind {
        Space,       // blanks and line breaks
        Comment,     // -- to end of line, or /* ... */
        String,      // '...' with '' for a quote
        NString,     // N'...'
        QuotedName,  // [...] or "..."
        Word,        // keyword, name, @variable, @@function, #temp
        Number,
        Binary,      // 0x0AFF, or 0x for no bytes
        Symbol,      // any other single character
    };
    Kind kind;
    std::string text;

    bool IsSignificant() const { return kind != Kind::Space && kind != Kind::Comment; }
    bool IsWord(std::string_view word) const;  // a Word equal to `word`, ignoring ASCII case
};

std::vector<SqlToken> LexTsql(std::string_view sql);

std::string JoinTokens(const std::vector<SqlToken>& tokens);

// The name a Word or QuotedName token stands for: brackets or quotes
// removed and doubled closing characters undone ("[a]]b]" is a]b).
std::string NameOf(const SqlToken& token);

}  // namespace scribant::tds
