#include "DelphiLimits.h"

#include <cctype>

namespace scribant::testing {
namespace {

// The comment a line ends inside, which the next line continues; // comments
// end with their line.
enum class Comment { None, Brace, ParenStar };

// Length of the #nn or #$hh code at line[at], 0 when there is none.
std::size_t CharCodeLength(std::string_view line, std::size_t at) {
  std::size_t end = at + 1;
  const bool hex = end < line.size() && line[end] == '$';
  if (hex) ++end;
  const std::size_t digits = end;
  while (end < line.size() && (hex ? std::isxdigit(static_cast<unsigned char>(line[end]))
                                   : std::isdigit(static_cast<unsigned char>(line[end]))))
    ++end;
  return end == digits ? 0 : end - at;
}

// Counts the elements of the literal starting at line[at] and moves at past it.
// A quoted piece left open at the end of the line ends there (the compiler
// reports that itself).
std::size_t ScanLiteral(std::string_view line, std::size_t& at) {
  std::size_t elements = 0;
  while (at < line.size()) {
    if (line[at] == '#') {
      const std::size_t code = CharCodeLength(line, at);
      if (code == 0) break;
      at += code;
      ++elements;
    } else if (line[at] == '\'') {
      for (++at; at < line.size(); ++at, ++elements) {
        if (line[at] != '\'') continue;
        if (at + 1 == line.size() || line[at + 1] != '\'') break;
        ++at;  // '' is one element
      }
      if (at < line.size()) ++at;  // the closing quote
    } else {
      break;
    }
  }
  return elements;
}

// Finds the end of a comment that started earlier; returns the position after
// it, or npos when it runs past this line.
std::size_t CommentEnd(std::string_view line, std::size_t from, Comment comment) {
  const std::size_t close = line.find(comment == Comment::Brace ? "}" : "*)", from);
  if (close == std::string_view::npos) return close;
  return close + (comment == Comment::Brace ? 1 : 2);
}

void CheckLiterals(std::string_view line, Comment& comment, const std::string& where, std::string& faults) {
  std::size_t at = 0;
  while (at < line.size()) {
    if (comment != Comment::None) {
      at = CommentEnd(line, at, comment);
      if (at == std::string_view::npos) return;
      comment = Comment::None;
      continue;
    }
    const char c = line[at];
    const char next = at + 1 < line.size() ? line[at + 1] : '\0';
    if (c == '{' || (c == '(' && next == '*')) {
      comment = c == '{' ? Comment::Brace : Comment::ParenStar;
      at += c == '{' ? 1 : 2;
    } else if (c == '/' && next == '/') {
      return;
    } else if (c == '\'' || (c == '#' && CharCodeLength(line, at) > 0)) {
      const std::size_t elements = ScanLiteral(line, at);
      if (elements > kDelphiMaxLiteral)
        faults += where + "String literals may have at most " + std::to_string(kDelphiMaxLiteral) +
                  " elements: this one has " + std::to_string(elements) + "\n";
    } else {
      ++at;
    }
  }
}

}  // namespace

std::string DelphiLimitFaults(const std::string& fileName, std::string_view text) {
  std::string faults;
  Comment comment = Comment::None;
  std::size_t number = 0;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    start = end + 1;

    const std::string where = fileName + "(" + std::to_string(++number) + "): ";
    if (line.size() > kDelphiMaxLine)
      faults += where + "Line too long: " + std::to_string(line.size()) + " characters (at most " +
                std::to_string(kDelphiMaxLine) + ")\n";
    CheckLiterals(line, comment, where, faults);
  }
  return faults;
}

}  // namespace scribant::testing
