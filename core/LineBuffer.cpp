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
    starts_.push_back(text_.size());
    return text_;
}

void LineBuffer::pop_back()
{
    text_.resize(starts_.back() - kBreak.size());
    starts_.pop_back();
}

void LineBuffer::clear()
{
    text_.clear();
    starts_.clear();
}

void LineBuffer::reserve(size_t lines, size_t bytes)
{
    // At least twofold, so that many small reservations stay linear.
    const auto grow = [](auto& container, size_t needed) {
        if (needed > container.capacity()) container.reserve(std::max(needed, 2 * container.capacity()));
    };
    grow(starts_, starts_.size() + lines);
    grow(text_, text_.size() + bytes + lines * kBreak.size());
}

std::string_view LineBuffer::operator[](size_t i) const
{
    const size_t end = i + 1 < starts_.size() ? starts_[i + 1] - kBreak.size() : text_.size();
    return std::string_view(text_).substr(starts_[i], end - starts_[i]);
}

bool operator==(const LineBuffer& a, const std::vector<std::string>& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

}  // namespace scribant
