/*
 * Cuts a unit into consecutive keyed regions, so that versions of it can be matched piece by
 * piece. One cursor, line_, moves forward through the lines, and each step starts where the last
 * one stopped, so the steps in Regions() must keep their order. No line is skipped or repeated:
 * the region texts joined in order give the unit back byte for byte. A unit lacking one of the
 * expected landmarks yields nothing.
 */
#include "generate/UnitParts.h"

#include <algorithm>
#include <map>

#include "core/Text.h"

namespace scribant {

namespace {

// Folds ASCII letters only; other bytes pass unchanged, whatever the locale.
std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// The dot counts as part of a word, so "TForm1.ShowStaff" is one identifier and "end." differs
// from "end".
bool IsIdentChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
}

// The first word of a trimmed line, lower case, and the identifier after it.
std::pair<std::string, std::string> Words(std::string_view line)
{
    // "procedure TForm1.ShowStaff(Sender: TObject);" gives "procedure" and "TForm1.ShowStaff";
    // "edtName: TEdit;" gives "edtname" and an empty identifier, as the colon is no identifier
    // character.
    size_t end = 0;
    while (end < line.size() && IsIdentChar(line[end])) ++end;
    std::string first = Lower(line.substr(0, end));
    size_t start = line.find_first_not_of(' ', end);
    if (first == "class" && start != std::string_view::npos) {  // class procedure / class function
        const auto [word, ident] = Words(line.substr(start));
        return {word, ident};
    }
    if (start == std::string_view::npos) return {first, ""};
    end = start;
    while (end < line.size() && IsIdentChar(line[end])) ++end;
    return {first, std::string(line.substr(start, end - start))};
}

bool IsRoutine(const std::string& word)
{
    return word == "procedure" || word == "function" || word == "constructor" || word == "destructor";
}

// Good for one call of Regions(), which moves its result out. The lines are views of the text,
// which must outlive the parser; the regions own their copies.
class UnitParser {
public:
    explicit UnitParser(std::string_view text)
    {
        for (size_t at = 0; at < text.size();) {
            const size_t end = text.find('\n', at);
            const size_t next = end == std::string_view::npos ? text.size() : end + 1;
            // Each line keeps its break, so mixed line ends and a last line without one survive.
            lines_.push_back(text.substr(at, next - at));
            at = next;
        }
    }

    std::optional<std::vector<UnitRegion>> Regions()
    {
        if (!TextUntil("head", [&](size_t at) { return FirstWord(at) == "uses"; }) || !Uses("uses:interface"))
            return std::nullopt;
        if (!TextThrough("type", [&](size_t at) { return Lower(Trimmed(at)).find("= class(") != std::string::npos; }))
            return std::nullopt;
        while (line_ < lines_.size() && Trimmed(line_) != "end;") Member();
        // The member loop stops before the class's "end;", so that line falls into this region.
        if (!TextThrough("interface end", [&](size_t at) { return Lower(Trimmed(at)) == "implementation"; }))
            return std::nullopt;
        // Found before the routines are cut, as the limit that keeps the last body from taking in
        // the unit's end.
        const size_t tail = TailLine();
        if (tail == 0) return std::nullopt;
        Implementation(tail);
        while (line_ < tail) Body(tail);
        Add(RegionKind::Text, "tail", "the unit's end", lines_.size());
        return std::move(regions_);
    }

private:
    static std::string_view StripBreak(std::string_view line)
    {
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
        return line;
    }
    std::string_view Trimmed(size_t at) const { return TrimBlanks(StripBreak(lines_[at])); }
    std::string FirstWord(size_t at) const { return Words(Trimmed(at)).first; }
    // A routine's heading at the start of a line, as the implementation has them.
    bool IsHeading(size_t at) const
    {
        // Only column 0 counts, so an indented nested routine stays within the body of the routine
        // around it.
        const std::string_view line = lines_[at];
        return !line.empty() && line[0] != ' ' && line[0] != '\t' && IsRoutine(FirstWord(at));
    }

    // The lines from here to `end` as one region.
    void Add(RegionKind kind, std::string key, std::string name, size_t end)
    {
        std::string text;
        for (; line_ < end; ++line_) text += lines_[line_];
        // Keeps keys unique: two overloads of ShowStaff become "member:showstaff" and
        // "member:showstaff#2". Repeats are numbered in file order, so moving one changes which it
        // is matched with.
        const int seen = ++seen_[key];
        if (seen > 1) key += "#" + std::to_string(seen);
        regions_.push_back({kind, std::move(key), std::move(name), std::move(text)});
    }

    template <typename Stop>
    bool TextUntil(const char* key, Stop stop)
    {
        size_t end = line_;
        while (end < lines_.size() && !stop(end)) ++end;
        if (end == lines_.size()) return false;
        // The stopping line is left for the next step; when it is the current line, the region is
        // empty but still added.
        Add(RegionKind::Text, key, key, end);
        return true;
    }

    template <typename Stop>
    bool TextThrough(const char* key, Stop stop)
    {
        if (!TextUntil(key, stop)) return false;
        regions_.back().text += lines_[line_++];
        return true;
    }

    // A uses clause: its lines through the one holding ";".
    bool Uses(const char* key)
    {
        size_t end = line_;
        while (end < lines_.size() && lines_[end].find(';') == std::string_view::npos) ++end;
        if (end == lines_.size()) return false;
        Add(RegionKind::Uses, key, "uses", end + 1);
        return true;
    }

    // Makes one region of one line of the class. Routines are tested before the colon, since their
    // parameters hold colons too. A field is named by what precedes its colon, so a changed type
    // keeps its key; a line that fits no case is named by its whole trimmed text.
    void Member()
    {
        const std::string_view trimmed = Trimmed(line_);
        const auto [word, ident] = Words(trimmed);
        std::string name(trimmed);
        const size_t colon = trimmed.find(':');
        if (IsRoutine(word) || word == "property")
            name = ident;
        else if (word == "private" || word == "protected" || word == "public" || word == "published")
            name = word;
        else if (colon != std::string_view::npos && !word.empty())
            name = std::string(TrimBlanks(trimmed.substr(0, colon)));
        Add(RegionKind::Member, "member:" + Lower(name), name, line_ + 1);
    }

    // The line of the final "end." (or of "initialization"); 0 when none.
    size_t TailLine() const
    {
        // Searches from the end, so the last "end." counts. 0 can mean none because the cursor is
        // already past the first line here.
        for (size_t at = lines_.size(); at-- > line_;)
            if (Lower(Trimmed(at)) == "end.") {
                // An initialization section belongs to the tail, not to the last routine.
                for (size_t init = line_; init < at; ++init)
                    if (Lower(Trimmed(init)) == "initialization") return init;
                return at;
            }
        return 0;
    }

    // What stands before the first routine: the resource directive, and a
    // uses clause of the implementation.
    void Implementation(size_t tail)
    {
        size_t end = line_;
        while (end < tail && !IsHeading(end)) ++end;
        size_t uses = line_;
        while (uses < end && FirstWord(uses) != "uses") ++uses;
        if (uses < end) {
            Add(RegionKind::Text, "implementation", "implementation", uses);
            if (!Uses("uses:implementation")) return;
        }
        // Takes what is left before the first routine. Without a uses clause that is the whole
        // stretch, and there is no "implementation" region.
        Add(RegionKind::Text, "implementation uses end", "implementation", std::max(line_, end));
    }

    // A body runs to the next heading, so a comment written above a routine belongs to the region
    // of the routine before it.
    void Body(size_t tail)
    {
        const std::string name = Words(Trimmed(line_)).second;
        size_t end = line_ + 1;
        while (end < tail && !IsHeading(end)) ++end;
        Add(RegionKind::Body, "body:" + Lower(name), name, end);
    }

    std::vector<std::string_view> lines_;
    size_t line_ = 0;
    std::vector<UnitRegion> regions_;
    std::map<std::string, int> seen_;
};

}  // namespace

std::optional<std::vector<UnitRegion>> ParseUnit(std::string_view text) { return UnitParser(text).Regions(); }

}  // namespace scribant
