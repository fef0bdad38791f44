#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/FragmentBuffers.h"
#include "fragments/LineTemplate.h"

namespace scribant {

// A piece of the Pascal the generator writes, kept in the source tree as
// Pascal text with named holes ({{query}}), so that a reader sees the code
// the product writes as code. A file of them (dataaccess/pascal/*.pas,
// compiled into the program) holds one snippet after each line
// "//@ name": every line up to the next line that starts with "//" (a
// comment on the next snippet, or its mark), a trailing blank included where
// the generated code has one. Read once, a snippet is filled as fast as a
// prepared line template.
class PascalSnippet {
public:
    // The snippet `name` of the snippet file `file`. Throws std::logic_error
    // when the file has no such snippet, or its text holds a "?" or "%",
    // which line templates reserve.
    PascalSnippet(std::string_view file, std::string_view name);

    // Each hole, in the order of the text, filled by the argument of its name.
    using Args = std::initializer_list<std::pair<std::string_view, TemplateArg>>;
    friend void AddSnippet(LineBuffer& out, const PascalSnippet& snippet, Args args);

    const std::vector<std::string>& Holes() const { return holes_; }

private:
    static std::string TemplateText(std::string_view file, std::string_view name, std::vector<std::string>& holes);
    std::vector<std::string> holes_;
    PreparedTemplate prepared_;
};

// Appends the snippet's lines, its holes filled. Throws std::logic_error
// when a hole has no argument.
void AddSnippet(LineBuffer& out, const PascalSnippet& snippet, PascalSnippet::Args args);

}  // namespace scribant
