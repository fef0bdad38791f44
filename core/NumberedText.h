#pragma once

#include <string>
#include <string_view>

namespace scribant {

// A text, a number and a fixed tail, remade for each number in one reused
// text: for the names and captions of many numbered components.
//   stem "btn", tail ""         -> btn1, btn2, ...
//   stem "'Param", tail "'"     -> 'Param1', 'Param2', ...
class NumberedText {
public:
    NumberedText(std::string stem, std::string_view tail);
    // Valid until the next call.
    std::string_view For(int number);

private:
    std::string text_;
    size_t stem_;
    std::string tail_;
};

}  // namespace scribant
