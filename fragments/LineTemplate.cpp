#include "fragments/LineTemplate.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace scribant {

void TemplateArg::AppendTo(std::string& out) const
{
    if (!isNumber_) {
        out += text_;
        return;
    }
    char digits[24];
    auto result = std::to_chars(digits, digits + sizeof digits, number_);
    out.append(digits, result.ptr);
}

namespace {

// Walks the template once, handing runs of literal bytes, filled directives
// and the template's own markers to `sink`.
template <typename Sink>
void WalkTemplate(std::string_view format, std::initializer_list<TemplateArg> args, Sink&& sink)
{
    auto next = args.begin();
    size_t runStart = 0;
    for (size_t i = format.find_first_of("%?"); i != std::string_view::npos; i = format.find_first_of("%?", i)) {
        const bool directive = format[i] == '%' && i + 1 < format.size() &&
                               (format[i + 1] == 'd' || format[i + 1] == 's') && next != args.end();
        if (!directive && format[i] != kMarker) {
            ++i;
            continue;
        }
        if (i > runStart) sink.Bytes(format.substr(runStart, i - runStart));
        if (directive) {
            sink.Argument(*next++);
            i += 2;
        } else {
            sink.Marker();
            ++i;
        }
        runStart = i;
    }
    if (runStart < format.size()) sink.Bytes(format.substr(runStart));
}

}  // namespace

std::string FormatTemplate(std::string_view format, std::initializer_list<TemplateArg> args)
{
    struct {
        std::string text;
        void Argument(const TemplateArg& arg) { arg.AppendTo(text); }
        void Marker() { text += kMarker; }
        void Bytes(std::string_view bytes) { text += bytes; }
    } sink;
    WalkTemplate(format, args, sink);
    return std::move(sink.text);
}

// Writes each segment straight onto a new line of the buffer; a segment no
// marker closes (bytes after the last one) is taken back at the end.
void AddLineTemplate(LineBuffer& buffer, std::string_view lineTemplate, std::initializer_list<TemplateArg> args)
{
    struct {
        LineBuffer& buffer;
        std::string* line = nullptr;
        std::string& Line() { return line ? *line : *(line = &buffer.NewLine()); }
        void Argument(const TemplateArg& arg) { arg.AppendTo(Line()); }
        void Marker()
        {
            Line();
            line = nullptr;
        }
        void Bytes(std::string_view bytes) { Line() += bytes; }
    } sink{buffer};
    WalkTemplate(lineTemplate, args, sink);
    if (sink.line) buffer.pop_back();
}

size_t MarkerPos(std::string_view text, long long n)
{
    if (n <= 0) return 0;
    long long count = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == kMarker && ++count == n) return i + 1;
    return 0;
}

std::string TemplateLine(std::string_view text, long long a, long long b)
{
    size_t p = MarkerPos(text, a);
    size_t q = MarkerPos(text, b);
    if (q <= p) return {};
    return std::string(text.substr(p, q - p - 1));
}

size_t CountChar(std::string_view text, std::string_view character)
{
    if (character.size() != 1) return 0;
    return static_cast<size_t>(std::count(text.begin(), text.end(), character.front()));
}

}  // namespace scribant
