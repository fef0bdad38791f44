#include "fragments/LineTemplate.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "core/CopyBytes.h"

namespace scribant {

template <typename Number>
void TemplateArg::Format(Number number)
{
    digitCount_ = static_cast<unsigned char>(std::to_chars(digits_, digits_ + sizeof digits_, number).ptr - digits_);
}

TemplateArg::TemplateArg(long long number) { Format(number); }
TemplateArg::TemplateArg(int number) { Format(number); }

namespace {

// The next "%" or marker at or after `from`. A plain loop: find_first_of
// calls memchr on its two-byte set for every byte of the template.
size_t NextSpecial(std::string_view format, size_t from)
{
    for (size_t i = from; i < format.size(); ++i)
        if (format[i] == '%' || format[i] == kMarker) return i;
    return std::string_view::npos;
}

// Walks the template once, handing runs of literal bytes, the indexes of
// the `argCount` arguments its directives take, and the template's own
// markers to `sink`.
template <typename Sink>
void WalkTemplate(std::string_view format, size_t argCount, Sink&& sink)
{
    size_t next = 0;
    size_t runStart = 0;
    for (size_t i = NextSpecial(format, 0); i != std::string_view::npos; i = NextSpecial(format, i)) {
        const bool directive = format[i] == '%' && i + 1 < format.size() &&
                               (format[i + 1] == 'd' || format[i + 1] == 's') && next < argCount;
        if (!directive && format[i] != kMarker) {
            ++i;
            continue;
        }
        if (i > runStart) sink.Bytes(format.substr(runStart, i - runStart));
        if (directive) {
            sink.Argument(next++);
            i += 2;
        } else {
            sink.Marker();
            ++i;
        }
        runStart = i;
    }
    if (runStart < format.size()) sink.Bytes(format.substr(runStart));
}

constexpr std::string_view kBreak = "\r\n";

}  // namespace

std::string FormatTemplate(std::string_view format, std::initializer_list<TemplateArg> args)
{
    struct {
        const TemplateArg* args;
        std::string text;
        void Argument(size_t i) { args[i].AppendTo(text); }
        void Marker() { text += kMarker; }
        void Bytes(std::string_view bytes) { text += bytes; }
    } sink{args.begin(), {}};
    WalkTemplate(format, args.size(), sink);
    return std::move(sink.text);
}

// Each segment a marker closes becomes a line of the buffer; a segment no
// marker closes (bytes after the last one) is dropped.
void AddLineTemplate(LineBuffer& buffer, std::string_view lineTemplate, std::initializer_list<TemplateArg> args)
{
    struct {
        LineBuffer& buffer;
        const TemplateArg* args;
        std::string segment;
        void Argument(size_t i) { args[i].AppendTo(segment); }
        void Marker()
        {
            buffer.push_back(segment);
            segment.clear();
        }
        void Bytes(std::string_view bytes) { segment += bytes; }
    } sink{buffer, args.begin(), {}};
    WalkTemplate(lineTemplate, args.size(), sink);
}

// Reads the template as if every directive had its argument, each segment
// a marker closes opening with CR LF; what follows the last marker is left
// out.
PreparedTemplate::PreparedTemplate(std::string_view lineTemplate) : source_(lineTemplate)
{
    struct {
        PreparedTemplate& t;
        bool open = false;
        size_t closedText = 0, closedPieces = 0;
        void Open()
        {
            if (!open) Literal(kBreak);
            open = true;
        }
        void Literal(std::string_view bytes)
        {
            if (!t.pieces_.empty() && t.pieces_.back().length > 0 &&
                t.pieces_.back().offset + t.pieces_.back().length == t.text_.size())
                t.pieces_.back().length += bytes.size();
            else
                t.pieces_.push_back({t.text_.size(), bytes.size()});
            t.text_ += bytes;
        }
        void Argument(size_t)
        {
            Open();
            t.pieces_.push_back({0, 0});
            ++t.directives_;
        }
        void Marker()
        {
            Open();
            open = false;
            ++t.lines_;
            closedText = t.text_.size();
            closedPieces = t.pieces_.size();
        }
        void Bytes(std::string_view bytes)
        {
            Open();
            Literal(bytes);
        }
    } sink{*this};
    WalkTemplate(source_, SIZE_MAX, sink);
    text_.resize(sink.closedText);
    pieces_.resize(sink.closedPieces);
    // The last literal may have run on into the dropped part.
    if (!pieces_.empty() && pieces_.back().length > 0)
        pieces_.back().length = text_.size() - pieces_.back().offset;
    directives_ = 0;
    for (const Piece& piece : pieces_) directives_ += piece.length == 0;
}

void AddLineTemplate(LineBuffer& buffer, const PreparedTemplate& prepared, std::initializer_list<TemplateArg> args)
{
    // With fewer arguments than directives, the last directives stay text.
    if (args.size() < prepared.directives_) {
        AddLineTemplate(buffer, prepared.source_, args);
        return;
    }
    AddLineTemplate(buffer, prepared, args.begin(), args.size());
}

void AddLineTemplate(LineBuffer& buffer, const PreparedTemplate& prepared, const TemplateArg* args, size_t count)
{
    if (count < prepared.directives_) throw std::logic_error("a prepared template was given too few arguments");
    // One extension, then plain copies: far cheaper than an append per piece.
    size_t size = prepared.text_.size();
    bool fromOwnText = false;
    for (size_t i = 0; i < prepared.directives_; ++i) {
        size += args[i].Text().size();
        fromOwnText = fromOwnText || buffer.Holds(args[i].Text());
    }
    buffer.Append(size, prepared.lines_, fromOwnText, [&](char* out) {
        const TemplateArg* next = args;
        for (const PreparedTemplate::Piece& piece : prepared.pieces_) {
            const std::string_view bytes = piece.length == 0
                                               ? (next++)->Text()
                                               : std::string_view(prepared.text_.data() + piece.offset, piece.length);
            out = CopyBytes(out, bytes.data(), bytes.size());
        }
    });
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
