/*
 * Keeps an INI text as a list of lines, each with its own line break, so that joining them again
 * in Text gives back the bytes of every untouched line. Get and Set share one lookup: FindSection
 * finds the header, and FindKey scans from there to SectionEnd. Set therefore rewrites the very
 * line that Get reads. Nothing is indexed, so each call scans the lines afresh, and a line index
 * holds only until the next insertion.
 */
#include "core/IniDocument.h"

#include "core/Text.h"

namespace scribant {

namespace {

// "[name]" (blanks allowed around) gives name.
std::optional<std::string_view> SectionName(std::string_view line)
{
    line = TrimBlanks(line);
    // A "[" without a "]" is no header. Whatever follows the first "]" is ignored, so "[a] x"
    // names section "a".
    if (line.size() < 2 || line.front() != '[') return std::nullopt;
    size_t close = line.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return TrimBlanks(line.substr(1, close - 1));
}

struct KeyValue {
    std::string_view key;
    std::string_view value;
};

std::optional<KeyValue> ParseKeyLine(std::string_view line)
{
    std::string_view trimmed = TrimBlanks(line);
    if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '[') return std::nullopt;
    // The first "=" splits the line, so "a=b=c" gives key "a" and value "b=c".
    size_t eq = line.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    return KeyValue{TrimBlanks(line.substr(0, eq)), TrimBlanks(line.substr(eq + 1))};
}

// Mirrors what Get takes away: outer blanks and one matching pair of quotes. A value already in
// quotes gets a second pair, of which Get strips only the outer one.
bool NeedsQuotes(std::string_view value)
{
    bool outerBlank = TrimBlanks(value).size() != value.size();
    bool outerQuotes = value.size() >= 2 && IsQuote(value.front()) && value.front() == value.back();
    return outerBlank || outerQuotes;
}

std::string KeyLine(std::string_view key, std::string_view value)
{
    std::string line(key);
    line += '=';
    if (NeedsQuotes(value)) {
        line += '"';
        line += value;
        line += '"';
    } else {
        line += value;
    }
    return line;
}

}  // namespace

IniDocument::IniDocument(std::string_view text)
{
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) {
            lines_.push_back({std::string(text.substr(pos)), ""});
            break;
        }
        // CR LF counts as one break: in "a\r\nb" the break at 1 is two bytes long and the next
        // line starts at 3.
        size_t eolLength = (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1;
        lines_.push_back({std::string(text.substr(pos, end - pos)), std::string(text.substr(end, eolLength))});
        pos = end + eolLength;
    }
}

std::optional<size_t> IniDocument::FindSection(std::string_view section) const
{
    for (size_t i = 0; i < lines_.size(); ++i) {
        auto name = SectionName(lines_[i].text);
        if (name && EqualsIgnoringAsciiCase(*name, section)) return i;
    }
    return std::nullopt;
}

size_t IniDocument::SectionEnd(size_t header) const
{
    size_t i = header + 1;
    while (i < lines_.size() && !SectionName(lines_[i].text)) ++i;
    return i;
}

std::optional<size_t> IniDocument::FindKey(size_t header, std::string_view key) const
{
    size_t end = SectionEnd(header);
    for (size_t i = header + 1; i < end; ++i) {
        auto kv = ParseKeyLine(lines_[i].text);
        if (kv && EqualsIgnoringAsciiCase(kv->key, key)) return i;
    }
    return std::nullopt;
}

std::optional<std::string> IniDocument::Get(std::string_view section, std::string_view key) const
{
    auto header = FindSection(section);
    if (!header) return std::nullopt;
    auto index = FindKey(*header, key);
    if (!index) return std::nullopt;
    // FindKey returns only lines that ParseKeyLine accepts, so the result can be dereferenced
    // unchecked.
    std::string_view value = ParseKeyLine(lines_[*index].text)->value;
    if (value.size() >= 2 && IsQuote(value.front()) && value.front() == value.back())
        value = value.substr(1, value.size() - 2);
    return std::string(value);
}

void IniDocument::Set(std::string_view section, std::string_view key, std::string_view value)
{
    const std::string line = KeyLine(key, value);
    auto header = FindSection(section);
    if (!header) {
        // Without a break here the new header would run on from the last line's text.
        if (!lines_.empty() && lines_.back().eol.empty()) lines_.back().eol = std::string(kCrLf);
        lines_.push_back({"[" + std::string(section) + "]", std::string(kCrLf)});
        lines_.push_back({line, std::string(kCrLf)});
        return;
    }
    if (auto index = FindKey(*header, key)) {
        // Only the text changes; the line keeps its own break.
        lines_[*index].text = line;
        return;
    }
    // After the section's last non-blank line, so blank lines that separate
    // it from the next section stay below.
    size_t insertAt = SectionEnd(*header);
    while (insertAt > *header + 1 && TrimBlanks(lines_[insertAt - 1].text).empty()) --insertAt;
    // insertAt is at least header + 1, so the line before it exists, if only the header itself.
    if (lines_[insertAt - 1].eol.empty()) lines_[insertAt - 1].eol = std::string(kCrLf);
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), Line{line, std::string(kCrLf)});
}

std::string IniDocument::Text() const
{
    std::string text;
    for (const Line& line : lines_) {
        text += line.text;
        text += line.eol;
    }
    return text;
}

}  // namespace scribant
