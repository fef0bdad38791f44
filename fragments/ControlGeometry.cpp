#include "fragments/ControlGeometry.h"

#include <algorithm>

#include "core/CodePage.h"

namespace scribant {

bool ControlBox::Overlaps(const ControlBox& other) const
{
    return !Empty() && !other.Empty() && left < other.Right() && other.left < Right() && top < other.Bottom() &&
           other.top < Bottom();
}

void ControlBox::Include(const ControlBox& other)
{
    if (other.Empty()) return;
    if (Empty()) {
        *this = other;
        return;
    }
    const int right = std::max(Right(), other.Right());
    const int bottom = std::max(Bottom(), other.Bottom());
    left = std::min(left, other.left);
    top = std::min(top, other.top);
    width = right - left;
    height = bottom - top;
}

const ControlMetrics& MetricsOf(OutputProfile profile)
{
    // MS Sans Serif at 8 points; GTK 2's default Sans at 10 points, whose
    // edits are about 26 pixels high.
    static constexpr ControlMetrics kVcl{13, 21, 7, 12};
    static constexpr ControlMetrics kLcl{17, 26, 8, 14};
    return profile == OutputProfile::Lazarus ? kLcl : kVcl;
}

int CaptionWidth(std::string_view caption, OutputProfile profile)
{
    const ControlMetrics& metrics = MetricsOf(profile);
    int width = 0;
    for (size_t at = 0; at < caption.size();) {
        // Names are mostly ASCII: one byte, one narrow character.
        if (static_cast<unsigned char>(caption[at]) < 0x80) {
            width += metrics.narrowCharWidth;
            ++at;
            continue;
        }
        const size_t length = CodePageCharLength(caption, at);
        width += length == 1 ? metrics.narrowCharWidth : metrics.wideCharWidth;
        at += std::max<size_t>(length, 1);
    }
    return width;
}

}  // namespace scribant
