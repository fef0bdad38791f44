#include "core/NumberedText.h"

#include <charconv>

namespace scribant {

NumberedText::NumberedText(std::string stem, std::string_view tail)
    : text_(std::move(stem)), stem_(text_.size()), tail_(tail)
{
}

std::string_view NumberedText::For(int number)
{
    text_.resize(stem_);
    char digits[16];
    text_.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
    text_ += tail_;
    return text_;
}

}  // namespace scribant
