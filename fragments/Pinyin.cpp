#include "fragments/Pinyin.h"

#include <algorithm>

#include "fragments/PinyinTable.h"

namespace scribant {

std::string_view PinyinOf(char32_t codePoint)
{
    using namespace pinyin_table;
    if (codePoint > kLastCodePoint) return {};
    // The first entry at or after (codePoint, syllable 0) is codePoint's, if it has one.
    const std::uint32_t lowest = static_cast<std::uint32_t>(codePoint) << kSyllableBits;
    const auto entry = std::lower_bound(kEntries.begin(), kEntries.end(), lowest);
    if (entry == kEntries.end() || (*entry >> kSyllableBits) != codePoint) return {};
    return kSyllables[*entry & kSyllableMask];
}

}  // namespace scribant
