#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace scribant {

inline constexpr std::string_view kCrLf = "\r\n";

// Removes every byte of value 32 or less from both ends, and nothing else:
// inner blanks and double-byte characters (the full-width space included) stay.
std::string Trim(std::string_view text);

// Turns every line break (CR LF, lone CR, lone LF) into CR LF.
std::string ToCrLf(std::string_view text);

// Compares two texts, folding only the ASCII letters.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

// Whether every byte is below 128.
bool IsAscii(std::string_view text);

// Decimal text of an integer, with a minus sign when negative.
std::string DecimalText(long long value);

}  // namespace scribant
