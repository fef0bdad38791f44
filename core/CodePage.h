#pragma once

#include <string>
#include <string_view>

namespace scribant {

// Every text of the engine is a byte string in this code page. GB2312 and GBK
// texts are byte-identical in GB18030, and every Unicode character has a code
// in it, so nothing a user types is lost.
inline constexpr const char* kCodePage = "GB18030";

// Decodes code-page bytes into UTF-16 code units (characters outside the BMP
// give their two surrogates). A byte that does not start a valid sequence
// decodes as U+FFFD, one per byte, so bad input neither vanishes nor stops
// the decoding.
std::u16string DecodeToUtf16(std::string_view bytes);

// Encodes UTF-16 code units (a lone surrogate as U+FFFD) in the code page.
std::string Utf16ToCodePage(std::u16string_view units);

// UTF-16 code units as little-endian bytes (the form of the link file and of
// iconv's UTF-16LE), and back; an odd last byte is dropped.
std::string PackUtf16Le(std::u16string_view units);
std::u16string UnpackUtf16Le(std::string_view bytes);

// Conversions at the edges (terminal, file names, the window). Throws
// ScribantError naming the text when UTF-8 input is not valid UTF-8.
std::string Utf8ToCodePage(std::string_view utf8);
// Invalid code-page bytes become U+FFFD.
std::string CodePageToUtf8(std::string_view bytes);
// Bytes from the system (file names, command-line arguments), UTF-8 by
// convention, as code-page text for a message. Bytes that are not UTF-8 are
// kept, so a name written in GBK reads as its characters.
std::string SystemTextToCodePage(std::string_view bytes);

}  // namespace scribant

namespace scribant {

// The length in bytes of the code-page character starting at `pos`: 1, 2 or
// 4. A malformed or cut sequence counts as one byte, so callers never split
// a valid character and never stall on an invalid one.
size_t CodePageCharLength(std::string_view bytes, size_t pos);

}  // namespace scribant
