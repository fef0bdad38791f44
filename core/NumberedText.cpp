#include "core/NumberedText.h"

#include <charconv>
#include <limits>

#include "core/CopyBytes.h"

namespace scribant {

namespace {

// The most characters an int takes: its digits and a sign.
constexpr size_t kIntChars = std::numeric_limits<int>::digits10 + 2;

}  // namespace

NumberedText::NumberedText(std::string stem, std::string_view tail)
    : text_(std::move(stem)), stem_(text_.size()), tail_(tail)
{
    // Room for the longest number and the tail, written in place each time.
    text_.resize(stem_ + kIntChars + tail_.size());
}

std::string_view NumberedText::For(int number)
{
    char* const digits = text_.data() + stem_;
    char* end = std::to_chars(digits, digits + kIntChars, number).ptr;
    end = CopyBytes(end, tail_.data(), tail_.size());
    return {text_.data(), static_cast<size_t>(end - text_.data())};
}

}  // namespace scribant
