#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/FragmentBuffers.h"

namespace scribant {

// A line template is a format text in which every output line is closed by
// the marker "?". Directives: "%d" (an integer) and "%s" (a text inserted
// unchanged), filled from the arguments in order.
inline constexpr char kMarker = '?';

class TemplateArg {
public:
    TemplateArg() = default;  // an empty text
    TemplateArg(long long number);
    TemplateArg(int number);  // formatted in 32 bits, which is faster
    TemplateArg(std::string_view text) : text_(text) {}
    TemplateArg(const std::string& text) : text_(text) {}
    TemplateArg(const char* text) : text_(text) {}

    // The text the directive becomes: the text, or the number's decimal digits.
    std::string_view Text() const { return digitCount_ ? std::string_view(digits_, digitCount_) : text_; }
    void AppendTo(std::string& out) const { out += Text(); }

private:
    template <typename Number>
    void Format(Number number);
    std::string_view text_;
    char digits_[24];
    unsigned char digitCount_ = 0;
};

// Fills the directives without cutting anything: markers stay in the text.
std::string FormatTemplate(std::string_view format, std::initializer_list<TemplateArg> args);

// Fills the template and appends each segment that the template's own markers
// close as one line of `buffer`. A "?" that an argument brings in is an
// ordinary character; bytes after the template's last marker are dropped.
void AddLineTemplate(LineBuffer& buffer, std::string_view lineTemplate, std::initializer_list<TemplateArg> args);

// A line template read once, for templates filled many times: its literal
// pieces, each line's CR LF included, and where its arguments go. Filling it
// gives exactly what filling its text gives.
class PreparedTemplate {
public:
    explicit PreparedTemplate(std::string_view lineTemplate);

private:
    friend void AddLineTemplate(LineBuffer& buffer, const PreparedTemplate& prepared,
                                std::initializer_list<TemplateArg> args);
    friend void AddLineTemplate(LineBuffer& buffer, const PreparedTemplate& prepared, const TemplateArg* args,
                                size_t count);
    struct Piece {
        size_t offset, length;  // a literal in text_; an argument when length is 0
    };
    std::string source_;
    std::string text_;
    std::vector<Piece> pieces_;
    size_t lines_ = 0;
    size_t directives_ = 0;
};

void AddLineTemplate(LineBuffer& buffer, const PreparedTemplate& prepared, std::initializer_list<TemplateArg> args);
// The same with `count` arguments from `args`.
void AddLineTemplate(LineBuffer& buffer, const PreparedTemplate& prepared, const TemplateArg* args, size_t count);

// Byte operations on "?"-separated texts; positions count from 1, marker 0
// stands for the start of the text.

// Position of marker n; 0 when n <= 0 or the text has fewer markers.
size_t MarkerPos(std::string_view text, long long n);
// The bytes strictly between markers a and b (a < b); empty when marker b is missing.
std::string TemplateLine(std::string_view text, long long a, long long b);
// How many bytes of `text` equal `character`, which must be one byte long (else 0).
size_t CountChar(std::string_view text, std::string_view character);

}  // namespace scribant
