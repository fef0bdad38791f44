#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace scribant {

inline constexpr std::string_view kCrLf = "\r\n";

// Removes every byte of value 32 or less from both ends, and nothing else:
// inner blanks and double-byte characters (the full-width space included) stay.
std::string Trim(std::string_view text);

// Removes blanks and tabs, and nothing else, from both ends: how the
// settings file and the link file read their names and values.
std::string_view TrimBlanks(std::string_view text);

// Whether the byte may quote a value in the settings file or the link file.
inline bool IsQuote(char c) { return c == '"' || c == '\''; }

// Turns every line break (CR LF, lone CR, lone LF) into CR LF.
std::string ToCrLf(std::string_view text);

// Compares two texts, folding only the ASCII letters.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

// Whether every byte is below 128.
bool IsAscii(std::string_view text);

// Decimal text of an integer, with a minus sign when negative.
std::string DecimalText(long long value);

}  // namespace scribant
