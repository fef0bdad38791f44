#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace scribant::tds {

// Why text is no value of the type: its form, or a value too large for it.
enum class NumberFailure { Syntax, Overflow };

// Reads text as SQL Server converts a string to money (or smallmoney):
// blanks around it, a sign and a currency symbol ($, £, ¥, € ...) in either
// order before it, and commas anywhere before the decimal point, which are
// dropped: '1,234.5' is 1234.5 and '1234,5' is 12345. An empty string is 0.
// Rounds half away from zero to four decimals. Gives ten-thousandths.
std::variant<int64_t, NumberFailure> ReadMoney(std::string_view text, bool small);

// Ten-thousandths as money text with its four decimals: "-1234.5000".
std::string MoneyText(int64_t units);

// Reads text as SQL Server converts a string to decimal(precision, scale) or
// numeric: blanks around it, a sign, digits with at most one decimal point,
// nothing else (no comma, currency symbol or exponent; not empty). Rounds
// half away from zero to `scale` decimals. Gives the number with exactly
// `scale` decimals, e.g. "-12.30".
std::variant<std::string, NumberFailure> ReadDecimal(std::string_view text, int precision, int scale);

}  // namespace scribant::tds
