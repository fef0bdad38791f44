/*
 * Merges three versions of a uses clause as lists of names rather than as lines. MergeUsesClauses
 * cuts each clause into names with Units, filters the user's list against the other two, and
 * places the generator's new units through InsertAfterPredecessor. Names compare without regard to
 * ASCII case, and the spelling kept is the one in the list a unit came from.
 */
#include "generate/UsesList.h"

#include <algorithm>
#include <vector>

#include "core/Text.h"
#include "generate/OrderedMerge.h"

namespace scribant {

namespace {

// The units of a clause, comments and line breaks left out.
std::vector<std::string> Units(std::string_view clause)
{
    std::string plain;
    for (size_t at = clause.find_first_not_of(" \t\r\n") + 4; at < clause.size() && clause[at] != ';'; ++at) {
        if (clause[at] == '{') {
            at = std::min(clause.find('}', at), clause.size());
            continue;
        }
        plain += clause[at];
    }
    std::vector<std::string> units;
    // The bound includes plain.size() so that the piece after the last comma is read too; empty
    // pieces are dropped.
    for (size_t at = 0; at <= plain.size();) {
        const size_t comma = std::min(plain.find(',', at), plain.size());
        const std::string unit = Trim(plain.substr(at, comma - at));
        if (!unit.empty()) units.push_back(unit);
        at = comma + 1;
    }
    return units;
}

bool Has(const std::vector<std::string>& units, std::string_view unit)
{
    return std::any_of(units.begin(), units.end(), [&](const std::string& u) { return EqualsIgnoringAsciiCase(u, unit); });
}

// The user's clause with another list: its text up to the first unit, the
// units joined as it joins them, its text from the ";" on.
std::string Written(std::string_view yours, const std::vector<std::string>& firstUnits, const std::vector<Piece>& units)
{
    const size_t first = yours.find(firstUnits.front());
    const size_t end = yours.find(';');
    std::string text(yours.substr(0, first));
    for (size_t i = 0; i < units.size(); ++i) text += (i ? ", " : "") + units[i].text;
    return text + std::string(yours.substr(end));
}

}  // namespace

std::string MergeUsesClauses(std::string_view base, std::string_view yours, std::string_view generated)
{
    const std::vector<std::string> baseUnits = Units(base), yourUnits = Units(yours), theirUnits = Units(generated);
    std::vector<Piece> merged;
    // A unit missing from the new text goes only if the base had it: base "A, B", yours "A, B,
    // Mine" and generated "A" leave A and Mine.
    for (const auto& unit : yourUnits)
        if (Has(theirUnits, unit) || !Has(baseUnits, unit)) merged.push_back({unit, unit});
    std::vector<std::string_view> order(theirUnits.begin(), theirUnits.end());
    for (size_t i = 0; i < theirUnits.size(); ++i)
        if (!Has(yourUnits, theirUnits[i]) && !Has(baseUnits, theirUnits[i]))
            InsertAfterPredecessor(merged, order, i, {theirUnits[i], theirUnits[i]});
    if (merged.size() == yourUnits.size()) return std::string(yours);
    // Written takes the front of the user's list, so that list must not be empty here.
    if (yourUnits.empty() || merged.empty()) return std::string(generated);
    return Written(yours, yourUnits, merged);
}

}  // namespace scribant
