#pragma once

#include <string_view>

#include "core/OutputProfile.h"

namespace scribant {

// A rectangle of a form's client area, in pixels.
struct ControlBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int Right() const { return left + width; }
    int Bottom() const { return top + height; }
    bool Empty() const { return width <= 0 || height <= 0; }
    // Whether the two share a pixel; boxes that only touch do not.
    bool Overlaps(const ControlBox& other) const;
    // Grows to cover `other` too (an empty box covers nothing).
    void Include(const ControlBox& other);
};

// What controls measure on a running form of the profile. The form file
// stores a label's and an edit's height, but both size themselves: a VCL
// label to its 8-point font (13 pixels), an LCL label and edit on GTK 2 to
// its larger default font. Labels are auto-sized to their captions too, so
// a caption's width is estimated from its characters, generously, so that
// no estimate falls short of a real caption.
struct ControlMetrics {
    int labelHeight;
    int editHeight;
    int narrowCharWidth;  // an ASCII character of a caption
    int wideCharWidth;    // any other (a Chinese character)
};

const ControlMetrics& MetricsOf(OutputProfile profile);

// The width an auto-sized label takes for `caption` (code-page text).
int CaptionWidth(std::string_view caption, OutputProfile profile);

}  // namespace scribant
