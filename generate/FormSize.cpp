#include "generate/FormSize.h"

#include <algorithm>
#include <charconv>

namespace scribant {

namespace {

struct Frame {
    int width;
    int height;
};

// Delphi 7's sizeable window on Windows XP: a 4-pixel border on each side and
// a 26-pixel title bar.
Frame FrameOf(OutputProfile profile) { return profile == OutputProfile::Lazarus ? Frame{0, 0} : Frame{8, 34}; }

// The least value of the form's property `name`, or 0 when it is none of the size properties.
int Needed(std::string_view name, int clientWidth, int clientHeight, Frame frame)
{
    if (name == "Width") return clientWidth + frame.width;
    if (name == "Height") return clientHeight + frame.height;
    if (name == "ClientWidth") return clientWidth;
    if (name == "ClientHeight") return clientHeight;
    return 0;
}

// Whether a line of the form's block starts what is no longer the form's
// own properties: a child object, the form's end, or a placeholder where
// generated components go.
bool EndsFormProperties(std::string_view line)
{
    return line.starts_with("  object ") || line.starts_with("  inherited ") || line.starts_with("  inline ") ||
           line.starts_with("end") || line.find("<#") != std::string_view::npos;
}

// "  Width = 696" with a larger value, or nothing when the line keeps its value.
bool RaiseSize(std::string& out, std::string_view line, int clientWidth, int clientHeight, Frame frame)
{
    if (!line.starts_with("  ") || line.size() < 3 || line[2] == ' ') return false;
    const size_t equals = line.find(" = ");
    if (equals == std::string_view::npos) return false;
    const int needed = Needed(line.substr(2, equals - 2), clientWidth, clientHeight, frame);
    const std::string_view rest = line.substr(equals + 3);
    int value = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (needed == 0 || error != std::errc() || value >= needed) return false;
    out.append(line.substr(0, equals + 3)).append(std::to_string(needed)).append(end, rest.data() + rest.size());
    return true;
}

}  // namespace

std::string FormSizedToHold(std::string_view form, int clientWidth, int clientHeight, OutputProfile profile)
{
    const Frame frame = FrameOf(profile);
    std::string out;
    out.reserve(form.size() + 8);
    size_t at = form.find('\n');
    if (at == std::string_view::npos) return std::string(form);
    out.append(form.substr(0, ++at));
    while (at < form.size()) {
        size_t next = form.find('\n', at);
        next = next == std::string_view::npos ? form.size() : next + 1;
        std::string_view line = form.substr(at, next - at);
        std::string_view body = line;
        while (!body.empty() && (body.back() == '\n' || body.back() == '\r')) body.remove_suffix(1);
        if (EndsFormProperties(body)) {
            out.append(form.substr(at));
            return out;
        }
        if (RaiseSize(out, body, clientWidth, clientHeight, frame))
            out.append(line.substr(body.size()));
        else
            out.append(line);
        at = next;
    }
    return out;
}

}  // namespace scribant
