/*
 * Reads a form's text into a tree and compares and writes back such trees. Parser cuts the text
 * into lines and moves one shared position, line_, forward through them: Object reads a header,
 * its properties and, by recursion, its children up to "end", and Property uses ValueScan to see
 * how many lines a value takes. Lines are stored whole for writing back, next to a trimmed form
 * that SameObject compares.
 */
#include "generate/FormTree.h"

#include <algorithm>

namespace scribant {

namespace {

std::string_view TrimmedView(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// The word must end the text or be followed by a blank, so "objects" does not pass for "object".
bool StartsWithWord(std::string_view text, std::string_view word)
{
    return text.substr(0, word.size()) == word && (text.size() == word.size() || text[word.size()] == ' ');
}

bool IsObjectHeader(std::string_view trimmed)
{
    return StartsWithWord(trimmed, "object") || StartsWithWord(trimmed, "inherited") ||
           StartsWithWord(trimmed, "inline");
}

// Where a value's text stands after one more line: within a string, how
// deep in brackets, and whether the line ended with "+" (a string joined
// with the next line's).
struct ValueScan {
    // Carried from line to line, so a list opened on one line keeps the value open until its
    // closing bracket.
    int depth = 0;
    bool joined = false;

    void Line(std::string_view line)
    {
        // Starts afresh on each line: a quoted string does not run past a line's end.
        bool quoted = false;
        char last = 0;
        for (const char c : line) {
            if (c == '\'') quoted = !quoted;  // '' inside a string toggles twice
            // Quoted characters and the quotes themselves skip the bracket count, so '(' in a
            // caption opens nothing. They still set last: a line ending in '+' within quotes ends
            // with a quote and is not joined, while 'abc' + is.
            if (quoted || c == '\'') {
                last = c;
                continue;
            }
            if (c == '(' || c == '[' || c == '{' || c == '<') ++depth;
            if (c == ')' || c == ']' || c == '}' || c == '>') --depth;
            if (c != ' ' && c != '\t' && c != '\r' && c != '\n') last = c;
        }
        joined = last == '+';
    }
    bool Open() const { return depth > 0 || joined; }
};

class Parser {
public:
    // Lines keep their breaks, and a last line without one is kept as it is. They are views, so
    // the text must outlive the parser; the tree copies what it stores.
    explicit Parser(std::string_view text)
    {
        for (size_t at = 0; at < text.size();) {
            const size_t end = text.find('\n', at);
            const size_t next = end == std::string_view::npos ? text.size() : end + 1;
            lines_.push_back(text.substr(at, next - at));
            at = next;
        }
    }

    std::optional<FormTree> Tree()
    {
        FormTree tree;
        while (line_ < lines_.size() && !IsObjectHeader(Trimmed())) tree.before += lines_[line_++];
        // Fails when no object header was found or the root object is malformed.
        if (line_ == lines_.size() || !Object(tree.root)) return std::nullopt;
        while (line_ < lines_.size()) tree.after += lines_[line_++];
        // Only blank text may follow the root's "end"; a second object makes the parse fail.
        if (!TrimmedView(tree.after).empty()) return std::nullopt;
        return tree;
    }

private:
    std::string_view Trimmed() const { return TrimmedView(lines_[line_]); }

    // Starts with line_ on the header and, on success, leaves it just past the matching "end",
    // where the caller goes on.
    bool Object(FormObject& object)
    {
        object.header = lines_[line_];
        const std::string_view words = Trimmed();
        const size_t space = words.find(' ');
        if (space == std::string_view::npos) return false;
        const size_t colon = words.find(':');
        // From the first blank to the colon, or to the line's end without one: "inherited Panel1:
        // TPanel" gives "Panel1".
        object.name = TrimmedView(words.substr(space, colon == std::string_view::npos ? colon : colon - space));
        // A blank is added only after a non-blank, so "object  edtName:   TEdit" becomes "object
        // edtName: TEdit".
        for (const char c : words)
            if (c != ' ' || (!object.key.empty() && object.key.back() != ' ')) object.key += c;
        ++line_;
        while (line_ < lines_.size()) {
            const std::string_view trimmed = Trimmed();
            // An "end" inside a collection value does not get here, because Property has consumed
            // the lines up to the closing bracket.
            if (trimmed == "end") {
                object.footer = lines_[line_++];
                return true;
            }
            if (trimmed.empty()) {
                LastPiece(object) += lines_[line_++];  // a blank line goes with what it follows
            } else if (IsObjectHeader(trimmed)) {
                object.children.emplace_back();
                if (!Object(object.children.back())) return false;
            } else if (!object.children.empty() || !Property(object)) {
                return false;  // properties come before the children
            }
        }
        // The text ran out before the object's "end".
        return false;
    }

    // Finds the piece written last so far, so that Text puts the blank line back in its place.
    // Neither key nor value is touched, so blank lines do not count as a difference.
    static std::string& LastPiece(FormObject& object)
    {
        if (!object.children.empty()) return object.children.back().footer;
        if (!object.properties.empty()) return object.properties.back().text;
        return object.header;
    }

    bool Property(FormObject& object)
    {
        const std::string_view first = Trimmed();
        const size_t equals = first.find(" =");
        // The sign must be followed by a blank or end the line: "Width = 5" and "ConnectionString
        // =" pass, "Width =5" does not.
        if (equals == std::string_view::npos || (equals + 2 < first.size() && first[equals + 2] != ' ')) return false;
        FormProperty property{std::string(first.substr(0, equals)), {}, {}};
        ValueScan scan;
        // In "ConnectionString =" the sign is last, so equals + 3 would lie past the end; the
        // limit yields an empty value instead.
        std::string_view value = first.substr(std::min(equals + 3, first.size()));
        // A long string starts on the line after its name ("ConnectionString =").
        bool onNextLine = value.empty();
        // For the lines "Lines.Strings = (", "'a'" and "'b')" the depth after each is 1, 1 and 0,
        // so three lines are taken and the value is "(", "'a'" and "'b')" joined by LF.
        do {
            if (line_ == lines_.size()) return false;
            // Text is empty only on the first pass, whose value was cut from the name's line;
            // later passes take the whole trimmed line.
            if (!property.text.empty()) {
                value = Trimmed();
                property.value += '\n';
            }
            scan.Line(value);
            property.value += value;
            property.text += lines_[line_++];
            // The LF added on the second pass makes the value non-empty, so at most one extra line
            // is taken on this ground.
            onNextLine = onNextLine && property.value.empty();
        } while (scan.Open() || onNextLine);
        object.properties.push_back(std::move(property));
        return true;
    }

    std::vector<std::string_view> lines_;
    size_t line_ = 0;
};

}  // namespace

// The name must match exactly, case included; with duplicates the first wins. The pointer leads
// into this object's own vector and holds only while that is left unchanged.
const FormProperty* FormObject::Property(std::string_view name) const
{
    for (const auto& property : properties)
        if (property.name == name) return &property;
    return nullptr;
}

// Looks among the direct children only, not deeper.
const FormObject* FormObject::Child(std::string_view name) const
{
    for (const auto& child : children)
        if (child.name == name) return &child;
    return nullptr;
}

// Header, properties, children, footer is the order the parser read them in, which is what gives
// the file's bytes back.
std::string FormObject::Text() const
{
    std::string text = header;
    for (const auto& property : properties) text += property.text;
    for (const auto& child : children) text += child.Text();
    return text + footer;
}

std::optional<FormTree> ParseFormTree(std::string_view text) { return Parser(text).Tree(); }

bool SameObject(const FormObject& a, const FormObject& b)
{
    // Equal counts let the loop below look from a to b only. The check on the children also guards
    // std::equal, which is given no end for b's range.
    if (a.key != b.key || a.properties.size() != b.properties.size() || a.children.size() != b.children.size())
        return false;
    for (const auto& property : a.properties) {
        const FormProperty* other = b.Property(property.name);
        if (!other || other->value != property.value) return false;
    }
    // Compares the children pairwise by position, so the same children in another order are a
    // difference.
    return std::equal(a.children.begin(), a.children.end(), b.children.begin(), SameObject);
}

}  // namespace scribant
