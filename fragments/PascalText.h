#pragma once

#include <string>
#include <string_view>

#include "core/FragmentBuffers.h"

namespace scribant {

// Delphi 7 refuses a string literal of more than 255 elements and a source
// line of more than 1023 characters; generated code stays within both.
inline constexpr size_t kMaxLiteralElements = 255;
inline constexpr size_t kMaxSourceLine = 1023;

// The Pascal string literal of code-page text: an apostrophe doubled, a
// control character as its "#" code, every other byte as it is.
//   it's -> 'it''s'     a<CR>b -> 'a'#13'b'     (empty) -> ''
std::string PascalLiteral(std::string_view text);

// Appends the declaration `<indent><name> = '<text>'; ` to `out`. A text
// whose literal would pass 255 elements is written as pieces joined by "+",
// one piece per line, each cut after ", " where it can be:
//   voSql_InsertX = 'insert into X(A, B, ' +
//     'C) values( %d,  %s,  %s); '; 
void AddStringConst(LineBuffer& out, std::string_view indent, std::string_view name, std::string_view text);

// Appends `line` to `out`; a line longer than 1023 characters is broken
// after "; " or ", " (never inside a comment) into lines of about 100
// characters, the later ones starting with `indent`.
void AddSourceLine(LineBuffer& out, std::string_view line, std::string_view indent);

}  // namespace scribant
