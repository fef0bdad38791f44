#pragma once

// The Mandarin readings behind PinyinOf. The table is written at build time by
// PinyinTableGen from Unihan's kMandarin field (the first reading of each
// character, toneless, "ü" as "v"). Each entry packs a code point and the index
// of its syllable, (code point << kSyllableBits) | index, and the entries are
// sorted, so ordering entries orders code points and a binary search finds one.

#include <cstdint>
#include <span>
#include <string_view>

namespace scribant::pinyin_table {

// Mandarin has about 410 toneless syllables; 9 bits leave room to grow, and a
// code point (21 bits) still fits beside them in 32.
inline constexpr unsigned kSyllableBits = 9;
inline constexpr std::uint32_t kSyllableMask = (1u << kSyllableBits) - 1;
inline constexpr char32_t kLastCodePoint = 0x10FFFF;

extern const std::span<const std::uint32_t> kEntries;
extern const std::span<const std::string_view> kSyllables;

}  // namespace scribant::pinyin_table
