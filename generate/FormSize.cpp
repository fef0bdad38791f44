#include "generate/FormSize.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace scribant {

namespace {

// What a screen of 1024 x 768 leaves a window above a 40-pixel task bar.
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 728;

// Delphi 7's sizeable window on Windows XP, and a window manager's on Linux:
// a 4-pixel border on each side and a 26-pixel title bar.
constexpr int kFrameWidth = 8;
constexpr int kFrameHeight = 34;

// One of the form's own number properties: "  Width = 696".
struct SizeLine {
    size_t start, valueStart, valueEnd;  // offsets in the form text
    std::string_view name;
    int value;
};

// Whether a line of the form's block starts what is no longer the form's
// own properties: a child object, the form's end, or a placeholder where
// generated components go.
bool EndsFormProperties(std::string_view line)
{
    return line.starts_with("  object ") || line.starts_with("  inherited ") || line.starts_with("  inline ") ||
           line.starts_with("end") || line.find("<#") != std::string_view::npos;
}

// The form's Left, Top, Width, Height, ClientWidth and ClientHeight lines.
std::vector<SizeLine> SizeLines(std::string_view form)
{
    std::vector<SizeLine> lines;
    size_t at = form.find('\n');
    while (at != std::string_view::npos && ++at < form.size()) {
        const size_t end = std::min(form.find('\n', at), form.size());
        const std::string_view line = form.substr(at, end - at);
        if (EndsFormProperties(line)) break;
        const size_t equals = line.find(" = ");
        if (line.starts_with("  ") && line.size() > 2 && line[2] != ' ' && equals != std::string_view::npos) {
            const std::string_view name = line.substr(2, equals - 2);
            const char* first = line.data() + equals + 3;
            int value = 0;
            const auto [last, error] = std::from_chars(first, line.data() + line.size(), value);
            if (error == std::errc() && (name == "Left" || name == "Top" || name.ends_with("Width") ||
                                         name.ends_with("Height")))
                lines.push_back({at, at + equals + 3, static_cast<size_t>(last - form.data()), name, value});
        }
        at = end;
    }
    return lines;
}

}  // namespace

std::string FormSizedToHold(std::string_view form, int clientWidth, int clientHeight, OutputProfile profile)
{
    std::vector<SizeLine> lines = SizeLines(form);
    // A VCL form's Width and Height are its window's; an LCL form's are its
    // client area's, the window manager adding the frame.
    const bool vcl = profile == OutputProfile::Delphi7;
    int windowWidth = 0, windowHeight = 0;
    for (SizeLine& line : lines) {
        if (line.name == "Width") line.value = std::max(line.value, clientWidth + (vcl ? kFrameWidth : 0));
        if (line.name == "Height") line.value = std::max(line.value, clientHeight + (vcl ? kFrameHeight : 0));
        if (line.name == "ClientWidth") line.value = std::max(line.value, clientWidth);
        if (line.name == "ClientHeight") line.value = std::max(line.value, clientHeight);
        if (line.name == "Width" || line.name == "ClientWidth")
            windowWidth = std::max(windowWidth, line.value + (vcl && line.name == "Width" ? 0 : kFrameWidth));
        if (line.name == "Height" || line.name == "ClientHeight")
            windowHeight = std::max(windowHeight, line.value + (vcl && line.name == "Height" ? 0 : kFrameHeight));
    }
    // A form that grew moves up and left as far as it must to stay on the
    // screen, where it can.
    for (SizeLine& line : lines) {
        if (line.name == "Left") line.value = std::clamp(kScreenWidth - windowWidth, 0, std::max(line.value, 0));
        if (line.name == "Top") line.value = std::clamp(kScreenHeight - windowHeight, 0, std::max(line.value, 0));
    }
    std::string out;
    out.reserve(form.size() + 8);
    size_t copied = 0;
    for (const SizeLine& line : lines) {
        out.append(form.substr(copied, line.valueStart - copied)).append(std::to_string(line.value));
        copied = line.valueEnd;
    }
    out.append(form.substr(copied));
    return out;
}

}  // namespace scribant
