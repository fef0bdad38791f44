#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace scribant {

// Lines as separate strings, for lists small enough not to need a buffer.
using LineList = std::vector<std::string>;

// An ordered list of text lines kept as one text, a CR LF before every line:
// the form in which a buffer fills its placeholder. Appending a line costs
// no allocation of its own, so a generate of 400,000 lines grows a few
// texts instead of making 400,000 strings. Lines hold no line break, so the
// text alone tells where each one starts.
class LineBuffer {
public:
    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;

        const_iterator() = default;
        const_iterator(const LineBuffer* buffer, size_t index) : buffer_(buffer), index_(index) {}
        std::string_view operator*() const { return (*buffer_)[index_]; }
        std::string_view operator[](difference_type n) const { return (*buffer_)[index_ + n]; }
        const_iterator& operator++() { ++index_; return *this; }
        const_iterator operator++(int) { auto old = *this; ++index_; return old; }
        const_iterator& operator--() { --index_; return *this; }
        const_iterator operator--(int) { auto old = *this; --index_; return old; }
        const_iterator& operator+=(difference_type n) { index_ += n; return *this; }
        const_iterator& operator-=(difference_type n) { index_ -= n; return *this; }
        friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
        friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
        friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b)
        {
            return static_cast<difference_type>(a.index_) - static_cast<difference_type>(b.index_);
        }
        friend auto operator<=>(const const_iterator& a, const const_iterator& b) { return a.index_ <=> b.index_; }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.index_ == b.index_; }

    private:
        const LineBuffer* buffer_ = nullptr;
        size_t index_ = 0;
    };
    using iterator = const_iterator;
    using value_type = std::string_view;
    using size_type = size_t;

    LineBuffer() = default;
    LineBuffer(std::initializer_list<std::string_view> lines);

    // Counts `lines` new lines and returns where to write their `bytes`
    // bytes, each line's leading CR LF included: for writers that know a
    // block's size and copy it in place, with no zero-filling per block.
    // Extending may move the text, so a writer whose input may be the
    // buffer's own text writes through Append instead.
    char* Extend(size_t bytes, size_t lines)
    {
        if (bytes_ + bytes > text_.size()) MakeRoom(bytes_ + bytes);
        char* at = text_.data() + bytes_;
        bytes_ += bytes;
        lines_ += lines;
        return at;
    }
    // Calls write(at) to write the `bytes` bytes of `lines` new lines. When
    // what write copies from lies in the buffer's own text (see Holds), which
    // extending may move, write works on a copy first.
    template <typename Write>
    void Append(size_t bytes, size_t lines, bool fromOwnText, Write&& write)
    {
        if (!fromOwnText) {
            write(Extend(bytes, lines));
            return;
        }
        std::string copy(bytes, '\0');
        write(copy.data());
        copy.copy(Extend(bytes, lines), bytes);
    }
    // Whether `text` lies in the buffer's storage.
    bool Holds(std::string_view text) const;
    void push_back(std::string_view line);
    // A line made of `parts`, one after another.
    void PushJoined(std::initializer_list<std::string_view> parts);
    void emplace_back() { push_back({}); }

    // Empties the buffer, its head included.
    void clear();
    // Room for `lines` more lines of `bytes` bytes in all.
    void reserve(size_t lines, size_t bytes);
    // Empties the buffer and keeps `bytes` bytes of room before its text,
    // for whoever takes the text to write what goes before it there.
    void ReserveHead(size_t bytes);
    // Moves the text out, `offset` bytes into the returned string, whose
    // first bytes are left for the caller to write; the buffer is left
    // empty. When the head reserved is `offset` bytes long no byte moves: a
    // fill whose result is mostly this buffer need not copy it.
    std::string TakeTextAt(size_t offset);
    size_t capacity() const { return text_.capacity(); }

    size_t size() const { return lines_; }
    bool empty() const { return lines_ == 0; }
    // Finds the line by walking the text: meant for tests and short buffers.
    std::string_view operator[](size_t i) const;
    std::string_view front() const { return (*this)[0]; }
    std::string_view back() const { return (*this)[size() - 1]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    // CR LF before every line, nothing after the last; empty for no lines.
    std::string_view Text() const { return {text_.data() + head_, bytes_ - head_}; }

    friend bool operator==(const LineBuffer& a, const LineBuffer& b) { return a.Text() == b.Text(); }
    friend bool operator==(const LineBuffer& a, const std::vector<std::string>& b);

private:
    // Capacity for `bytes` bytes of text_; MakeRoom also makes them room.
    void Grow(size_t bytes);
    void MakeRoom(size_t bytes);

    // The text is text_ from head_ to bytes_; the bytes after it are room
    // already made, zero-filled in steps rather than at every write.
    std::string text_;
    size_t head_ = 0;
    size_t bytes_ = 0;
    size_t lines_ = 0;
};

}  // namespace scribant
