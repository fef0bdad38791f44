/*
 * Finds the first class header that derives from TForm, then walks the following lines and
 * rewrites the first one that starts with "private". A text without such a header comes back
 * unchanged.
 */
#include "PrivateMadePublic.h"

#include <algorithm>
#include <regex>
#include <string_view>

namespace scribant::testing::detail {

std::string WithPrivateMadePublic(std::string pas) {
  static const std::regex header(R"(\w+\s*=\s*class\s*\(\s*TForm\s*\))", std::regex::icase);
  static const std::regex privateLine(R"(^(\s*)private\b)", std::regex::icase);
  static const std::regex classEnd(R"(^\s*end\b)", std::regex::icase);
  std::smatch m;
  if (!std::regex_search(pas, m, header)) return pas;
  for (std::size_t at = m.position(0) + m.length(0); at < pas.size();) {
    const std::size_t end = std::min(pas.find('\n', at), pas.size());
    const std::string line = pas.substr(at, end - at);
    // Stopping at the class's own "end" leaves the sections of later classes alone.
    if (std::regex_search(line, classEnd)) break;
    if (std::regex_search(line, m, privateLine)) {
      // Group 1 is the indentation, so "  private" is replaced from its third character.
      pas.replace(at + m.length(1), std::string_view("private").size(), "public");
      break;
    }
    at = end + 1;
  }
  return pas;
}

}  // namespace scribant::testing::detail
