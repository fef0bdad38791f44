#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/NumberedText.h"

namespace scribant {

// The form-file string literal of a code-page text: printable ASCII in
// apostrophe-quoted runs (an apostrophe doubled), every other UTF-16 code
// unit, control characters (DEL included), as "#" and its decimal value.
//   Param1 -> 'Param1'     设置1 -> #35774#32622'1'     it's -> 'it''s'
// An empty text gives an empty literal.
std::string DfmLiteral(std::string_view text);

// A complete property value: the literal, or '' for an empty text, so a
// property line is never left without a value.
std::string DfmStringValue(std::string_view text);

// A long text as the form designer writes it: the literals of its pieces of
// at most `piece` characters, each a whole literal, which the form file
// joins with " +" at line ends. A short text is one piece.
std::vector<std::string> DfmStringPieces(std::string_view text, size_t piece = 64);

// The literals of one text followed by 1, 2, 3, ...: the text is encoded
// once, and each number joins its last quoted run.
//   Param -> 'Param1', 'Param2'     设置 -> #35774#32622'1'
NumberedText NumberedDfmLiteral(std::string_view text);

}  // namespace scribant
