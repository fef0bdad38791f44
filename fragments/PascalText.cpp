/*
 * Writes string constants and long source lines so that they fit the compiler's limits.
 * AddStringConst cuts the raw text with LiteralPieces first and quotes each piece afterwards with
 * PascalLiteral, so a cut can't fall inside a doubled apostrophe or a "#" code. AddSourceLine
 * works on finished source instead, and breaks it only at the points ForEachBreakPoint reports.
 */
#include "fragments/PascalText.h"

#include <array>
#include <vector>

#include "core/CodePage.h"
#include "core/Text.h"

namespace scribant {

namespace {

bool IsControl(unsigned char byte) { return byte < 32 || byte == 127; }

// Where to cut `text` from `start` so that the piece holds at most
// kMaxLiteralElements bytes: after the last ", " of its second half, else at
// the last whole character that fits.
size_t PieceEnd(std::string_view text, size_t start)
{
    const size_t limit = start + kMaxLiteralElements;
    // Starting the search at limit - 2 keeps both bytes of ", " within the piece.
    const size_t comma = text.rfind(", ", limit - 2);
    // This also rejects a comma before `start`, which rfind may return. From start 0, a comma at
    // 126 is accepted (128 > 127), one at 125 is not.
    if (comma != std::string_view::npos && comma + 2 > start + kMaxLiteralElements / 2) return comma + 2;
    size_t end = start;
    while (end < text.size()) {
        const size_t next = end + CodePageCharLength(text, end);
        // A two-byte character at offset 254 of the piece would end at 256, so it moves to the
        // next piece.
        if (next > limit) break;
        end = next;
    }
    return end;
}

std::vector<std::string_view> LiteralPieces(std::string_view text)
{
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (text.size() - start > kMaxLiteralElements) {
        const size_t end = PieceEnd(text, start);
        pieces.push_back(text.substr(start, end - start));
        start = end;
    }
    // Runs for empty text too, so the constant is still declared, as ''.
    pieces.push_back(text.substr(start));
    return pieces;
}

// Counted without the indent that AddSourceLine puts before later pieces.
constexpr size_t kWrapWidth = 100;

// Calls `point` with the position just after each "; " or ", " that stands
// outside comments and string literals: the places a long line may be
// broken. Inside a comment or literal only its end is looked for.
template <typename OnPoint>
void ForEachBreakPoint(std::string_view line, OnPoint&& point)
{
    static constexpr auto kStarts = [] {
        std::array<bool, 256> starts{};
        for (const unsigned char c : {'{', '\'', '(', ';', ','}) starts[c] = true;
        return starts;
    }();
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (!kStarts[static_cast<unsigned char>(c)]) continue;
        char closing = 0;
        if (c == '{') closing = '}';
        else if (c == '\'') closing = '\'';
        else if (c == '(' && i + 1 < line.size() && line[i + 1] == '*') closing = ')';
        else if (c != '(' && i + 1 < line.size() && line[i + 1] == ' ') point(i + 2);
        // A doubled apostrophe reads as one literal ending and another starting at once, so no
        // break point arises between them.
        if (closing == 0) continue;
        // "(*" ends at the first ")" after it, as "{" at the first "}".
        i = line.find(closing, i + 1);
        if (i == std::string_view::npos) return;
    }
}

std::string_view TrimRightBlanks(std::string_view text)
{
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

}  // namespace

std::string PascalLiteral(std::string_view text)
{
    std::string literal;
    literal.reserve(text.size() + 2);
    bool quoted = false;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (IsControl(byte)) {
            if (quoted) literal += '\'';
            // Closing the quotes here makes the next ordinary byte open new ones, as in 'a'#13'b'.
            quoted = false;
            literal += '#';
            literal += DecimalText(byte);
            continue;
        }
        if (!quoted) literal += '\'';
        quoted = true;
        literal += c;
        if (c == '\'') literal += c;
    }
    if (quoted || literal.empty()) literal += quoted ? "'" : "''";
    return literal;
}

void AddStringConst(LineBuffer& out, std::string_view indent, std::string_view name, std::string_view text)
{
    const std::vector<std::string_view> pieces = LiteralPieces(text);
    for (size_t i = 0; i < pieces.size(); ++i) {
        std::string line(indent);
        line += i == 0 ? std::string(name) + " = " : "  ";
        line += PascalLiteral(pieces[i]);
        line += i + 1 < pieces.size() ? " +" : "; ";
        out.push_back(std::move(line));
    }
}

void AddSourceLine(LineBuffer& out, std::string_view line, std::string_view indent)
{
    if (line.size() <= kMaxSourceLine) {
        out.push_back(line);
        return;
    }
    size_t start = 0;
    const auto emit = [&](size_t end) {
        const std::string_view piece = line.substr(start, end - start);
        // Blanks are trimmed only where the line was broken; the last piece keeps those the caller
        // wrote.
        out.PushJoined({start == 0 ? std::string_view() : indent, end < line.size() ? TrimRightBlanks(piece) : piece});
        start = end;
    };
    size_t lastBreak = 0;
    ForEachBreakPoint(line, [&](size_t point) {
        // Cuts at the previous point once the current one lies too far: with points at 60, 95 and
        // 130, reaching 130 cuts at 95. Without an earlier point in the piece there is nowhere to
        // cut, and it grows past the width.
        if (point - start > kWrapWidth && lastBreak > start) emit(lastBreak);
        lastBreak = point;
    });
    if (line.size() - start > kWrapWidth && lastBreak > start) emit(lastBreak);
    emit(line.size());
}

}  // namespace scribant
