#include "cli/UnifiedDiff.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace scribant::cli {

namespace {

// Lines with their LF; the last one may lack it.
std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        size_t end = text.find('\n');
        end = end == std::string_view::npos ? text.size() : end + 1;
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return lines;
}

// Marks the lines of a and b outside a longest common subsequence, found with
// Myers' linear-space bisection: each range is split at the middle of a
// shortest edit path, so memory stays proportional to the lines.
class LineMatcher {
public:
    LineMatcher(std::vector<int> a, std::vector<int> b)
        : a_(std::move(a)), b_(std::move(b)), changedA_(a_.size()), changedB_(b_.size())
    {
        Compare(0, static_cast<int>(a_.size()), 0, static_cast<int>(b_.size()));
    }
    const std::vector<bool>& ChangedA() const { return changedA_; }
    const std::vector<bool>& ChangedB() const { return changedB_; }

private:
    void Compare(int aLo, int aHi, int bLo, int bHi)
    {
        while (aLo < aHi && bLo < bHi && a_[aLo] == b_[bLo]) ++aLo, ++bLo;
        while (aLo < aHi && bLo < bHi && a_[aHi - 1] == b_[bHi - 1]) --aHi, --bHi;
        if (aLo == aHi || bLo == bHi) {
            for (int i = aLo; i < aHi; ++i) changedA_[i] = true;
            for (int j = bLo; j < bHi; ++j) changedB_[j] = true;
            return;
        }
        if (auto split = MiddleSnake(aLo, aHi, bLo, bHi)) {
            Compare(aLo, split->first, bLo, split->second);
            Compare(split->first, aHi, split->second, bHi);
            return;
        }
        for (int i = aLo; i < aHi; ++i) changedA_[i] = true;
        for (int j = bLo; j < bHi; ++j) changedB_[j] = true;
    }

    // A point (x, y) on a shortest edit path from (aLo, bLo) to (aHi, bHi),
    // strictly inside, found by searching forward and backward at once until
    // the paths overlap; nothing when the ranges have no line in common. Both
    // ranges are non-empty and differ at both ends.
    std::optional<std::pair<int, int>> MiddleSnake(int aLo, int aHi, int bLo, int bHi)
    {
        const int n = aHi - aLo, m = bHi - bLo;
        const int maxD = (n + m + 1) / 2, offset = maxD, size = 2 * maxD + 2;
        std::vector<int> forward(size, -1), backward(size, -1);
        forward[offset + 1] = backward[offset + 1] = 0;
        const int delta = n - m;
        const bool odd = delta % 2 != 0;
        int fStart = 0, fEnd = 0, bStart = 0, bEnd = 0;
        for (int d = 0; d < maxD; ++d) {
            for (int k = -d + fStart; k <= d - fEnd; k += 2) {
                int x = (k == -d || (k != d && forward[offset + k - 1] < forward[offset + k + 1]))
                            ? forward[offset + k + 1]
                            : forward[offset + k - 1] + 1;
                int y = x - k;
                while (x < n && y < m && a_[aLo + x] == b_[bLo + y]) ++x, ++y;
                forward[offset + k] = x;
                if (x > n) {
                    fEnd += 2;
                } else if (y > m) {
                    fStart += 2;
                } else if (odd) {
                    int back = offset + delta - k;
                    if (back >= 0 && back < size && backward[back] != -1 && x >= n - backward[back])
                        return std::pair{aLo + x, bLo + y};
                }
            }
            for (int k = -d + bStart; k <= d - bEnd; k += 2) {
                int x = (k == -d || (k != d && backward[offset + k - 1] < backward[offset + k + 1]))
                            ? backward[offset + k + 1]
                            : backward[offset + k - 1] + 1;
                int y = x - k;
                while (x < n && y < m && a_[aHi - x - 1] == b_[bHi - y - 1]) ++x, ++y;
                backward[offset + k] = x;
                if (x > n) {
                    bEnd += 2;
                } else if (y > m) {
                    bStart += 2;
                } else if (!odd) {
                    int fwd = offset + delta - k;
                    if (fwd >= 0 && fwd < size && forward[fwd] != -1) {
                        int fx = forward[fwd];
                        if (fx >= n - x) return std::pair{aLo + fx, bLo + fx - (delta - k)};
                    }
                }
            }
        }
        return std::nullopt;  // only a path of n + m steps, which the searches never meet on
    }

    std::vector<int> a_, b_;
    std::vector<bool> changedA_, changedB_;
};

// Each distinct line as a number, so lines compare in constant time.
std::pair<std::vector<int>, std::vector<int>> Numbered(const std::vector<std::string_view>& a,
                                                        const std::vector<std::string_view>& b)
{
    std::unordered_map<std::string_view, int> ids;
    auto number = [&](const std::vector<std::string_view>& lines) {
        std::vector<int> numbers;
        for (auto line : lines) numbers.push_back(ids.emplace(line, static_cast<int>(ids.size())).first->second);
        return numbers;
    };
    auto first = number(a);
    return {std::move(first), number(b)};
}

struct Edit {
    char mark;                // ' ', '-' or '+'
    std::string_view line;
    int oldLine, newLine;     // 0-based positions before this edit
};

std::vector<Edit> EditScript(const std::vector<std::string_view>& a, const std::vector<std::string_view>& b)
{
    auto [na, nb] = Numbered(a, b);
    LineMatcher matcher(std::move(na), std::move(nb));
    std::vector<Edit> edits;
    int i = 0, j = 0;
    const int n = static_cast<int>(a.size()), m = static_cast<int>(b.size());
    while (i < n || j < m) {
        if (i < n && matcher.ChangedA()[i]) {
            edits.push_back({'-', a[i], i, j}), ++i;
        } else if (j < m && matcher.ChangedB()[j]) {
            edits.push_back({'+', b[j], i, j}), ++j;
        } else {
            edits.push_back({' ', a[i], i, j}), ++i, ++j;
        }
    }
    return edits;
}

// "start,count", or "start" for one line; an empty range names the line before it.
std::string Range(int start, int count)
{
    if (count == 0) return std::to_string(start) + ",0";
    return std::to_string(start + 1) + (count == 1 ? "" : "," + std::to_string(count));
}

void AppendHunk(std::string& out, const std::vector<Edit>& edits, size_t first, size_t last)
{
    int oldCount = 0, newCount = 0;
    for (size_t e = first; e < last; ++e) {
        oldCount += edits[e].mark != '+';
        newCount += edits[e].mark != '-';
    }
    out += "@@ -" + Range(edits[first].oldLine, oldCount) + " +" + Range(edits[first].newLine, newCount) + " @@\n";
    for (size_t e = first; e < last; ++e) {
        out += edits[e].mark;
        out += edits[e].line;
        if (!edits[e].line.ends_with('\n')) out += "\n\\ No newline at end of file\n";
    }
}

}  // namespace

std::string UnifiedDiff(std::string_view oldText, std::string_view newText, std::string_view oldLabel,
                        std::string_view newLabel, int context)
{
    const std::vector<Edit> edits = EditScript(SplitLines(oldText), SplitLines(newText));
    std::vector<size_t> changes;
    for (size_t e = 0; e < edits.size(); ++e)
        if (edits[e].mark != ' ') changes.push_back(e);
    if (changes.empty()) return {};

    std::string out = "--- " + std::string(oldLabel) + "\n+++ " + std::string(newLabel) + "\n";
    const size_t ctx = static_cast<size_t>(context);
    size_t c = 0;
    while (c < changes.size()) {
        // Changes closer than twice the context share a hunk.
        size_t end = c;
        while (end + 1 < changes.size() && changes[end + 1] - changes[end] <= 2 * ctx + 1) ++end;
        const size_t first = changes[c] > ctx ? changes[c] - ctx : 0;
        const size_t last = std::min(changes[end] + ctx + 1, edits.size());
        AppendHunk(out, edits, first, last);
        c = end + 1;
    }
    return out;
}

}  // namespace scribant::cli
