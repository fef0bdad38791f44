#pragma once

// ASCII character classes and keyword lists searched without regard to case,
// for the identifier rules of Pascal and T-SQL.

#include <algorithm>
#include <span>
#include <string_view>

namespace scribant {

constexpr bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
constexpr bool IsAsciiDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// Orders words as if their ASCII letters were lowercase.
struct LessIgnoringAsciiCase {
    static constexpr char Fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
    constexpr bool operator()(std::string_view a, std::string_view b) const
    {
        return std::ranges::lexicographical_compare(a, b, {}, Fold, Fold);
    }
};

// Whether `word` is in `words` without regard to ASCII case. `words` must be
// sorted by LessIgnoringAsciiCase; each list asserts that where it is written.
constexpr bool InWordList(std::span<const std::string_view> words, std::string_view word)
{
    return std::ranges::binary_search(words, word, LessIgnoringAsciiCase{});
}

}  // namespace scribant
