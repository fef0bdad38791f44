#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace scribant::tds {

// TDS carries text as UTF-16LE (UCS-2 for old servers, but FreeTDS and
// SQL Server both pass surrogate pairs through); SQLite works in UTF-8.
// Broken surrogates and invalid UTF-8 become U+FFFD rather than failing,
// so a bad byte shows up in a test's output instead of killing the session.
std::string Utf16LeToUtf8(std::span<const uint8_t> bytes);
std::u16string Utf8ToUtf16(std::string_view text);

// Single-byte or DBCS text (VARCHAR/CHAR data) in the code page that belongs
// to the given collation, as UTF-8. The collation's locale id picks the code
// page, e.g. 0x0804 (Chinese PRC) means GB18030; unknown locales use CP1252.
std::string CodePageToUtf8(std::span<const uint8_t> bytes, uint32_t localeId);

// The locale of the collation whose code page is the Windows code page
// `codePage` ("CP1252": Latin1_General, 0x0409); nothing for one this
// server has no collation for.
std::optional<uint32_t> CollationLocaleOf(std::string_view codePage);

// UTF-8 text as SQL Server keeps it in char or varchar data of that code
// page: each character the code page lacks becomes '?', one for each of its
// UTF-16 units, so U+20000 becomes "??".
std::string ThroughCodePage(std::string_view utf8, const std::string& codePage);

}  // namespace scribant::tds
