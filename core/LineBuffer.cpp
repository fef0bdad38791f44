#include "core/LineBuffer.h"

#include <algorithm>

namespace scribant {

namespace {

constexpr std::string_view kBreak = "\r\n";

}  // namespace

LineBuffer::LineBuffer(std::initializer_list<std::string_view> lines)
{
    for (const std::string_view line : lines) push_back(line);
}

std::string& LineBuffer::NewLine()
{
    text_ += kBreak;
    ++lines_;
    return text_;
}

std::string& LineBuffer::AppendLines(size_t lines)
{
    lines_ += lines;
    return text_;
}

void LineBuffer::Restore(Mark mark)
{
    text_.resize(mark.bytes);
    lines_ = mark.lines;
}

void LineBuffer::clear()
{
    text_.clear();
    lines_ = 0;
}

void LineBuffer::reserve(size_t lines, size_t bytes)
{
    // At least twofold, so that many small reservations stay linear.
    const auto grow = [](std::string& text, size_t needed) {
        if (needed > text.capacity()) text.reserve(std::max(needed, 2 * text.capacity()));
    };
    grow(text_, text_.size() + bytes + lines * kBreak.size());
}

std::string_view LineBuffer::operator[](size_t i) const
{
    const std::string_view text = text_;
    size_t start = kBreak.size();
    for (; i > 0; --i) start = text.find(kBreak, start) + kBreak.size();
    const size_t end = text.find(kBreak, start);
    return text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

bool operator==(const LineBuffer& a, const std::vector<std::string>& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

}  // namespace scribant
