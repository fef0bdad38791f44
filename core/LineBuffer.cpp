#include "core/LineBuffer.h"

#include <algorithm>
#include <cstring>
#include <cstdint>
#include <functional>

#include <sys/mman.h>

namespace scribant {

namespace {

constexpr std::string_view kBreak = "\r\n";

// Room is made ahead of the text in steps that grow with it up to 16 KiB:
// few calls for a large buffer, and each step small enough to be still in
// the cache when the text is written over it.
size_t RoomStep(size_t made) { return std::clamp<size_t>(made, 64, 16 << 10); }

// A text of megabytes is touched page by page as it grows, and a fault per
// 4 KiB page was most of the time a large generate spent in the buffer:
// huge pages fault 512 times less. Only a hint; the whole 2 MiB pages
// inside the storage are asked for.
void AskHugePages(char* data, size_t size)
{
    constexpr uintptr_t kHuge = 2 << 20;
    if (size < 2 * kHuge) return;
    const uintptr_t begin = (reinterpret_cast<uintptr_t>(data) + kHuge - 1) & ~(kHuge - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(data) + size) & ~(kHuge - 1);
    if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

}  // namespace

LineBuffer::LineBuffer(std::initializer_list<std::string_view> lines)
{
    for (const std::string_view line : lines) push_back(line);
}

void LineBuffer::Grow(size_t bytes)
{
    // At least twofold, so that many small growths stay linear.
    if (bytes <= text_.capacity()) return;
    text_.reserve(std::max(bytes, 2 * text_.capacity()));
    AskHugePages(text_.data(), text_.capacity());
}

void LineBuffer::MakeRoom(size_t bytes)
{
    Grow(bytes);
    text_.resize(std::min(text_.capacity(), std::max(bytes, text_.size() + RoomStep(text_.size()))));
}

void LineBuffer::push_back(std::string_view line) { PushJoined({line}); }

void LineBuffer::PushJoined(std::initializer_list<std::string_view> parts)
{
    size_t bytes = kBreak.size();
    bool fromOwnText = false;
    for (const std::string_view part : parts) {
        bytes += part.size();
        fromOwnText = fromOwnText || Holds(part);
    }
    Append(bytes, 1, fromOwnText, [&](char* at) {
        at += kBreak.copy(at, kBreak.size());
        for (const std::string_view part : parts) at += part.copy(at, part.size());
    });
}

bool LineBuffer::Holds(std::string_view text) const
{
    const std::less<const char*> before;
    return !text.empty() && !before(text.data(), text_.data()) && before(text.data(), text_.data() + text_.size());
}

void LineBuffer::clear()
{
    head_ = 0;
    bytes_ = 0;
    lines_ = 0;
}

void LineBuffer::ReserveHead(size_t bytes)
{
    clear();
    Extend(bytes, 0);
    head_ = bytes;
}

void LineBuffer::reserve(size_t lines, size_t bytes) { Grow(bytes_ + bytes + lines * kBreak.size()); }

std::string LineBuffer::TakeTextAt(size_t offset)
{
    const size_t length = bytes_ - head_;
    if (offset != head_) {
        text_.resize(std::max(bytes_, offset + length));
        std::memmove(text_.data() + offset, text_.data() + head_, length);
    }
    text_.resize(offset + length);
    std::string text = std::move(text_);
    text_ = {};
    clear();
    return text;
}

std::string_view LineBuffer::operator[](size_t i) const
{
    const std::string_view text = Text();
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
