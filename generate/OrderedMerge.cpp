/*
 * Finds the place for a named piece by walking back through the generator's order to the nearest
 * neighbour already present, and joins the finished pieces into one text.
 */
#include "generate/OrderedMerge.h"

namespace scribant {

void InsertAfterPredecessor(std::vector<Piece>& pieces, const std::vector<std::string_view>& order, size_t index,
                            Piece piece)
{
    // For index 2 of A, B, C, B is tried first, then A.
    for (size_t before = index; before-- > 0;)
        for (size_t at = 0; at < pieces.size(); ++at)
            if (pieces[at].name == order[before]) {
                pieces.insert(pieces.begin() + static_cast<long>(at) + 1, std::move(piece));
                return;
            }
    pieces.insert(pieces.begin(), std::move(piece));
}

std::string Joined(const std::vector<Piece>& pieces)
{
    std::string text;
    for (const auto& piece : pieces) text += piece.text;
    return text;
}

}  // namespace scribant
