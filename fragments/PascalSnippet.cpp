#include "fragments/PascalSnippet.h"

#include <algorithm>
#include <stdexcept>

namespace scribant {

namespace {

constexpr std::string_view kSnippetMark = "//@ ";
constexpr std::string_view kHoleOpen = "{{";
constexpr std::string_view kHoleClose = "}}";
constexpr size_t kMostHoles = 16;

// The snippet's lines in the file: after its mark's line, up to the next
// line that starts with "//" (the next snippet's comment or mark), each
// ended by its line break.
std::string_view SnippetLines(std::string_view file, std::string_view name)
{
    const std::string mark = std::string(kSnippetMark) + std::string(name) + "\n";
    size_t start = 0;
    if (file.starts_with(mark)) {
        start = mark.size();
    } else {
        const size_t found = file.find("\n" + mark);
        if (found == std::string_view::npos) throw std::logic_error("no Pascal snippet " + std::string(name));
        start = found + 1 + mark.size();
    }
    const size_t next = file.find("\n//", start - 1);
    return file.substr(start, next == std::string_view::npos ? std::string_view::npos : next + 1 - start);
}

}  // namespace

std::string PascalSnippet::TemplateText(std::string_view file, std::string_view name, std::vector<std::string>& holes)
{
    const std::string_view lines = SnippetLines(file, name);
    if (lines.find_first_of("?%") != std::string_view::npos)
        throw std::logic_error("Pascal snippet " + std::string(name) + " holds a ? or %");
    std::string text;
    for (size_t at = 0; at < lines.size();) {
        const size_t hole = lines.find(kHoleOpen, at);
        const size_t end = lines.find('\n', at);
        if (hole != std::string_view::npos && (end == std::string_view::npos || hole < end)) {
            const size_t close = lines.find(kHoleClose, hole);
            text.append(lines.substr(at, hole - at)).append("%s");
            holes.emplace_back(lines.substr(hole + kHoleOpen.size(), close - hole - kHoleOpen.size()));
            at = close + kHoleClose.size();
            continue;
        }
        const size_t stop = end == std::string_view::npos ? lines.size() : end;
        text.append(lines.substr(at, stop - at)).push_back(kMarker);
        at = stop + 1;
    }
    if (holes.size() > kMostHoles) throw std::logic_error("Pascal snippet " + std::string(name) + " has too many holes");
    return text;
}

PascalSnippet::PascalSnippet(std::string_view file, std::string_view name)
    : prepared_(TemplateText(file, name, holes_))
{
}

void AddSnippet(LineBuffer& out, const PascalSnippet& snippet, PascalSnippet::Args args)
{
    TemplateArg filled[kMostHoles];
    for (size_t i = 0; i < snippet.holes_.size(); ++i) {
        const auto arg = std::find_if(args.begin(), args.end(), [&](const auto& a) { return a.first == snippet.holes_[i]; });
        if (arg == args.end()) throw std::logic_error("no argument for the hole " + snippet.holes_[i]);
        filled[i] = arg->second;
    }
    AddLineTemplate(out, snippet.prepared_, filled, snippet.holes_.size());
}

}  // namespace scribant
