#pragma once

#include <string_view>

namespace scribant {

// The toneless, lowercase pinyin of a Chinese character: the first Mandarin
// reading Unicode's Unihan database gives it (kMandarin), "ü" written "v".
//   员 -> "yuan"    绿 -> "lv"    𠀀 (U+20000) -> "he"
// Empty for a code point without a reading (letters, symbols, Han characters
// Unihan gives no Mandarin reading). The text is static.
std::string_view PinyinOf(char32_t codePoint);

}  // namespace scribant
