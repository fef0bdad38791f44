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

// Walks the template once, handing literal bytes, filled directives and the
// template's own markers to `sink`.
template <typename Sink>
void WalkTemplate(std::string_view format, std::initializer_list<TemplateArg> args, Sink&& sink)
{
    auto next = args.begin();
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        bool directive = c == '%' && i + 1 < format.size() && (format[i + 1] == 'd' || format[i + 1] == 's');
        if (directive && next != args.end()) {
            sink.Argument(*next++);
            ++i;
        } else if (c == kMarker) {
            sink.Marker();
        } else {
            sink.Byte(c);
        }
    }
}

}  // namespace

std::string FormatTemplate(std::string_view format, std::initializer_list<TemplateArg> args)
{
    struct {
        std::string text;
        void Argument(const TemplateArg& arg) { arg.AppendTo(text); }
        void Marker() { text += kMarker; }
        void Byte(char c) { text += c; }
    } sink;
    WalkTemplate(format, args, sink);
    return std::move(sink.text);
}

void AddLineTemplate(LineList& buffer, std::string_view lineTemplate, std::initializer_list<TemplateArg> args)
{
    struct {
        LineList& buffer;
        std::string line;
        void Argument(const TemplateArg& arg) { arg.AppendTo(line); }
        void Marker() { buffer.push_back(std::exchange(line, std::string())); }
        void Byte(char c) { line += c; }
    } sink{buffer, {}};
    WalkTemplate(lineTemplate, args, sink);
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
