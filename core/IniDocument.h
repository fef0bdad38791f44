#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scribant {

// An INI text in the Windows profile-file format, edited in place: setting a
// key rewrites only that key's line (or adds one), so every other line,
// comment, key and section keeps its bytes. Section and key names compare
// without regard to ASCII case; the first of duplicate sections or keys wins.
class IniDocument {
public:
    IniDocument() = default;
    explicit IniDocument(std::string_view text);

    // The value with surrounding blanks removed and one pair of matching
    // quotes stripped, as the Windows profile functions read it.
    std::optional<std::string> Get(std::string_view section, std::string_view key) const;

    // Updates the key in place or adds it at the end of its section; adds the
    // section at the end when missing. Values that Get would otherwise alter
    // (surrounding blanks, matching quotes) are written in double quotes so
    // they read back whole. A value must not hold CR or LF.
    void Set(std::string_view section, std::string_view key, std::string_view value);

    std::string Text() const;

private:
    struct Line {
        std::string text;  // without its line break
        std::string eol;   // "\r\n", "\n", "\r" or "" for a last line without one
    };
    std::optional<size_t> FindSection(std::string_view section) const;
    size_t SectionEnd(size_t header) const;
    std::optional<size_t> FindKey(size_t header, std::string_view key) const;

    std::vector<Line> lines_;
};

}  // namespace scribant
