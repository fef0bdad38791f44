/*
 * Turns integers, floats and texts into one exact decimal form held as digit strings, so no digit
 * is lost to floating point. Parse reads a text and Placed applies its exponent and trims needless
 * zeros. Both exits rest on that form: PlainNumber writes it back out through Written, and the
 * collation callback compares two of them by value. Nothing is shared between calls, and input
 * that is not wholly a number gives an empty optional, not an exception.
 */
#include "StoredNumbers.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace scribant::tds {

namespace {

// A number as whole digits without leading zeros and fraction digits
// without trailing zeros; zero is never negative.
struct Number {
    bool negative = false;
    std::string whole;
    std::string fraction;
};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string TakeDigits(std::string_view text, size_t& at)
{
    size_t first = at;
    while (at < text.size() && IsDigit(text[at])) ++at;
    return std::string(text.substr(first, at - first));
}

// "e-3", "E+12", or nothing; fails on a marker without digits.
bool TakeExponent(std::string_view text, size_t& at, long& exponent)
{
    if (at == text.size() || (text[at] != 'e' && text[at] != 'E')) return true;
    bool negative = ++at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
    std::string digits = TakeDigits(text, at);
    // The limit of four digits, leading zeros counted, keeps std::stol in range and bounds the
    // zeros Placed may have to add.
    if (digits.empty() || digits.size() > 4) return false;
    exponent = negative ? -std::stol(digits) : std::stol(digits);
    return true;
}

// The digits `all` with the point `point` places from their start.
Number Placed(bool negative, std::string all, long point)
{
    if (point < 0) {
        all.insert(0, static_cast<size_t>(-point), '0');
        point = 0;
    }
    if (static_cast<size_t>(point) > all.size()) all.append(static_cast<size_t>(point) - all.size(), '0');
    Number number;
    number.whole = all.substr(0, static_cast<size_t>(point));
    number.fraction = all.substr(static_cast<size_t>(point));
    number.whole.erase(0, std::min(number.whole.find_first_not_of('0'), number.whole.size()));
    // For all zeros find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole fraction is
    // erased.
    number.fraction.erase(number.fraction.find_last_not_of('0') + 1);
    number.negative = negative && !(number.whole.empty() && number.fraction.empty());
    return number;
}

std::optional<Number> Parse(std::string_view text)
{
    size_t at = 0;
    bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
    std::string whole = TakeDigits(text, at);
    std::string fraction;
    if (at < text.size() && text[at] == '.') fraction = TakeDigits(text, ++at);
    long exponent = 0;
    // TakeExponent moves `at`, so the check for leftover characters must come after it. "5." and
    // ".5" pass, a lone "." does not.
    if ((whole.empty() && fraction.empty()) || !TakeExponent(text, at, exponent) || at != text.size()) return std::nullopt;
    return Placed(negative, whole + fraction, static_cast<long>(whole.size()) + exponent);
}

int Sign(int comparison)
{
    return comparison < 0 ? -1 : comparison > 0 ? 1 : 0;
}

int Compare(const Number& a, const Number& b)
{
    if (a.negative != b.negative) return a.negative ? -1 : 1;
    // Without leading zeros the longer whole part is the larger. Fractions compare as text, "25"
    // before "3", and trimmed trailing zeros make equal fractions identical.
    int magnitude = a.whole.size() != b.whole.size() ? (a.whole.size() < b.whole.size() ? -1 : 1)
                    : a.whole != b.whole             ? Sign(a.whole.compare(b.whole))
                                                     : Sign(a.fraction.compare(b.fraction));
    return a.negative ? -magnitude : magnitude;
}

int CompareTexts(void*, int sizeA, const void* a, int sizeB, const void* b)
{
    std::string_view textA(static_cast<const char*>(a), static_cast<size_t>(sizeA));
    std::string_view textB(static_cast<const char*>(b), static_cast<size_t>(sizeB));
    std::optional<Number> numberA = Parse(textA), numberB = Parse(textB);
    if (numberA && numberB) return Compare(*numberA, *numberB);
    // Numbers sort before other texts, which keeps the order consistent when a column mixes both.
    if (numberA || numberB) return numberA ? -1 : 1;
    return Sign(textA.compare(textB));
}

std::string Written(const Number& number)
{
    std::string text = number.negative ? "-" : "";
    text += number.whole.empty() ? "0" : number.whole;
    return number.fraction.empty() ? text : text + "." + number.fraction;
}

}  // namespace

void AddExactCollation(sqlite3* db)
{
    if (sqlite3_create_collation_v2(db, std::string(kExactCollation).c_str(), SQLITE_UTF8, nullptr, CompareTexts,
                                    nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("cannot add the collation: ") + sqlite3_errmsg(db));
}

std::optional<std::string> PlainNumber(const SqlValue& value)
{
    if (const auto* whole = std::get_if<int64_t>(&value)) return std::to_string(*whole);
    std::optional<Number> number;
    if (const auto* real = std::get_if<double>(&value)) {
        char text[64];
        // to_chars may write an exponent, as in "1e+20", which Parse expands into plain digits;
        // "inf" and "nan" fail there and give nothing.
        number = Parse(std::string_view(text, std::to_chars(std::begin(text), std::end(text), *real).ptr));
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        number = Parse(*text);
    }
    if (!number) return std::nullopt;
    return Written(*number);
}

}  // namespace scribant::tds
