/*
 * Merges three versions of a form's unit region by region, matching them by the keys ParseUnit
 * gives. The user's regions set the order; those that only the generator has are then put after
 * their predecessors, and the pieces are joined. Each region takes one side where the comparison
 * allows it, and otherwise goes through a uses merge, a line merge or a conflict block, with the
 * names of conflicting regions collected on the way.
 */
#include "generate/UnitMerge.h"

#include "generate/ConflictMarkers.h"
#include "generate/OrderedMerge.h"
#include "generate/TextMerge.h"
#include "generate/UnitParts.h"
#include "generate/UsesList.h"

namespace scribant {

namespace {

const UnitRegion* Find(const std::vector<UnitRegion>& regions, std::string_view key)
{
    for (const auto& region : regions)
        if (region.key == key) return &region;
    return nullptr;
}

class UnitMerger {
public:
    UnitMerger(std::string_view yours, std::string_view label) : label_(label), lineBreak_(LineBreakOf(yours)) {}

    std::string Merge(const std::vector<UnitRegion>& base, const std::vector<UnitRegion>& yours,
                      const std::vector<UnitRegion>& theirs)
    {
        std::vector<Piece> pieces;
        // A region merged away stays as a piece with empty text, so an added region can still find
        // it as its predecessor. Names are views of the regions' keys, which must live until the
        // pieces are joined.
        for (const auto& region : yours)
            pieces.push_back({region.key, Region(Find(base, region.key), &region, Find(theirs, region.key))});
        std::vector<std::string_view> order;
        for (const auto& region : theirs) order.push_back(region.key);
        for (size_t i = 0; i < theirs.size(); ++i) {
            if (Find(yours, theirs[i].key)) continue;
            std::string text = Region(Find(base, theirs[i].key), nullptr, &theirs[i]);
            // Empty when the user deleted a region the generator left unchanged: it stays deleted.
            if (!text.empty()) InsertAfterPredecessor(pieces, order, i, {theirs[i].key, std::move(text)});
        }
        return Joined(pieces);
    }

    std::vector<std::string> conflicts;

private:
    // A region by the three versions it has (a null one is absent there).
    std::string Region(const UnitRegion* base, const UnitRegion* yours, const UnitRegion* theirs)
    {
        const auto same = [](const UnitRegion* a, const UnitRegion* b) { return a == b || (a && b && a->text == b->text); };
        const auto text = [](const UnitRegion* region) { return region ? region->text : std::string(); };
        // Absence counts as a version: two null regions are the same, and a null one yields empty
        // text. So a region the generator dropped and the user left alone becomes empty at the
        // next check.
        if (same(yours, theirs) || same(theirs, base)) return text(yours);
        if (same(yours, base)) return text(theirs);
        const std::string& name = yours ? yours->name : theirs->name;
        // One side removed what the other changed, so the block has one empty half.
        if (!yours || !theirs) return Conflict(name, ConflictText(text(yours), text(theirs), label_, lineBreak_));
        // The base can be absent here, when both sides added the region with different texts; it
        // then counts as empty.
        if (yours->kind == RegionKind::Uses) return MergeUsesClauses(text(base), yours->text, theirs->text);
        auto merged = MergeTexts(text(base), yours->text, theirs->text, label_);
        if (!merged) return Conflict(name, ConflictText(yours->text, theirs->text, label_, lineBreak_));
        if (merged->conflicts > 0) conflicts.push_back(name);
        return std::move(merged->text);
    }

    std::string Conflict(const std::string& name, std::string text)
    {
        conflicts.push_back(name);
        return text;
    }

    std::string_view label_;
    std::string_view lineBreak_;
};

}  // namespace

std::optional<StructuralMerge> MergeUnits(std::string_view base, std::string_view yours, std::string_view generated,
                                          std::string_view label)
{
    const auto baseRegions = ParseUnit(base), yourRegions = ParseUnit(yours), theirRegions = ParseUnit(generated);
    if (!baseRegions || !yourRegions || !theirRegions) return std::nullopt;
    UnitMerger merger(yours, label);
    std::string text = merger.Merge(*baseRegions, *yourRegions, *theirRegions);
    return StructuralMerge{std::move(text), std::move(merger.conflicts)};
}

}  // namespace scribant
