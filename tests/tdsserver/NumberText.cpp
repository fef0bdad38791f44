/*
 * Converts number text to money units or fixed-scale decimal text, and money units back to text,
 * using digit strings and integers so that no binary floating point loses a digit. ReadMoney and
 * ReadDecimal share one path: trim, take the sign, split the digits, round, then check the range.
 * The range therefore applies to the rounded number.
 */
#include "NumberText.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace scribant::tds {

namespace {

constexpr std::string_view kCurrencySymbols[] = {"$", "\xC2\xA2", "\xC2\xA3", "\xC2\xA4", "\xC2\xA5", "\xE2\x82\xAC"};

std::string_view Trimmed(std::string_view text)
{
    // Only the space character counts as blank; a tab stays and makes ReadDigits fail.
    size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Takes one sign at most and leaves `negative` alone when there is none. A second sign is left for
// ReadDigits to reject.
bool TakeSign(std::string_view& text, bool& negative)
{
    if (text.empty() || (text[0] != '-' && text[0] != '+')) return false;
    negative = text[0] == '-';
    text.remove_prefix(1);
    return true;
}

bool TakeCurrencySymbol(std::string_view& text)
{
    for (std::string_view symbol : kCurrencySymbols) {
        if (!text.starts_with(symbol)) continue;
        text.remove_prefix(symbol.size());
        return true;
    }
    return false;
}

// A number's digits: those before the point and those after it.
struct Digits {
    std::string whole;
    std::string fraction;
};

// Digits with at most one point and at least one digit; commas before the
// point are dropped when allowed.
std::optional<Digits> ReadDigits(std::string_view text, bool commas)
{
    Digits digits;
    bool point = false;
    for (char c : text) {
        if (c == '.' && !point)
            point = true;
        else if (c >= '0' && c <= '9')
            (point ? digits.fraction : digits.whole) += c;
        else if (!(c == ',' && commas && !point))
            return std::nullopt;
    }
    // "5." and ".5" pass, while "." or a lone comma has no digit and fails.
    if (digits.whole.empty() && digits.fraction.empty()) return std::nullopt;
    return digits;
}

// The digits rounded half away from zero to `scale` decimals, as one string
// of whole and fraction digits, leading zeros dropped.
std::string Rounded(const Digits& digits, int scale)
{
    // The scale + 1 extra zeros guarantee that the rounding digit at index `scale` exists, even
    // with no fraction.
    std::string fraction = digits.fraction + std::string(static_cast<size_t>(scale) + 1, '0');
    bool up = fraction[static_cast<size_t>(scale)] >= '5';
    // The leading zero gives a carry somewhere to go: 9.995 at scale 2 is "0999", which rounds up
    // to "1000".
    std::string all = "0" + digits.whole + fraction.substr(0, static_cast<size_t>(scale));
    for (size_t i = all.size(); up && i-- > 0;) {
        up = all[i] == '9';
        all[i] = up ? '0' : static_cast<char>(all[i] + 1);
    }
    size_t first = all.find_first_not_of('0');
    // Zero comes back as an empty string; ReadMoney's loop then leaves 0 and ReadDecimal pads it.
    return first == std::string::npos ? "" : all.substr(first);
}

}  // namespace

std::variant<int64_t, NumberFailure> ReadMoney(std::string_view text, bool small)
{
    text = Trimmed(text);
    if (text.empty()) return int64_t{0};
    bool negative = false;
    bool signFirst = TakeSign(text, negative);
    // "-$5" and "$-5" both work. In "-$-5" the second sign is not taken, so it is a syntax
    // failure.
    if (TakeCurrencySymbol(text) && !signFirst) TakeSign(text, negative);
    std::optional<Digits> digits = ReadDigits(text, true);
    if (!digits) return NumberFailure::Syntax;
    std::string units = Rounded(*digits, 4);
    // The largest money is 922,337,203,685,477.5807, the smallest one unit
    // further from zero; smallmoney's 214,748.3647 and -214,748.3648.
    uint64_t limit = small ? 2'147'483'647 : std::numeric_limits<int64_t>::max();
    if (negative) ++limit;
    uint64_t value = 0;
    for (char c : units) {
        // Tested before multiplying, so value * 10 cannot wrap. For smallmoney, 214748364 followed
        // by 8 exceeds (2147483647 - 8) / 10 = 214748363 and overflows; with a minus the limit is
        // one higher and it fits.
        if (value > (limit - static_cast<uint64_t>(c - '0')) / 10) return NumberFailure::Overflow;
        value = value * 10 + static_cast<uint64_t>(c - '0');
    }
    return negative ? static_cast<int64_t>(0 - value) : static_cast<int64_t>(value);
}

std::string MoneyText(int64_t units)
{
    // Negating as unsigned keeps the smallest int64_t defined, as its magnitude has no signed
    // counterpart.
    uint64_t magnitude = units < 0 ? 0 - static_cast<uint64_t>(units) : static_cast<uint64_t>(units);
    std::string fraction = std::to_string(magnitude % 10'000);
    fraction.insert(0, 4 - fraction.size(), '0');
    return (units < 0 ? "-" : "") + std::to_string(magnitude / 10'000) + "." + fraction;
}

std::variant<std::string, NumberFailure> ReadDecimal(std::string_view text, int precision, int scale)
{
    text = Trimmed(text);
    bool negative = false;
    TakeSign(text, negative);
    std::optional<Digits> digits = ReadDigits(text, false);
    if (!digits) return NumberFailure::Syntax;
    std::string all = Rounded(*digits, scale);
    // Leading zeros are already gone, so only significant digits count. 9.996 as decimal(3, 2)
    // rounds to "1000", four digits, and overflows.
    if (all.size() > static_cast<size_t>(precision)) return NumberFailure::Overflow;
    // Pads to at least scale + 1 digits so that a digit stands before the point: "5" at scale 2
    // becomes "005", then "0.05". The min keeps the unsigned subtraction from wrapping.
    all.insert(0, static_cast<size_t>(scale) + 1 - std::min(all.size(), static_cast<size_t>(scale) + 1), '0');
    std::string whole = all.substr(0, all.size() - static_cast<size_t>(scale));
    std::string value = scale > 0 ? whole + "." + all.substr(whole.size()) : whole;
    // A negative number that rounds to zero loses its sign: "-0.001" at scale 2 gives "0.00".
    bool zero = value.find_first_not_of("0.") == std::string::npos;
    return negative && !zero ? "-" + value : value;
}

}  // namespace scribant::tds
