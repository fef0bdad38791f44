#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace scribant {

// One merged entry of a sequence whose entries have names (a form object's
// properties or children, a unit's declarations): its name, so that what
// the generator added can be put after the entry it followed there, and its
// text; empty when merged away.
struct Piece {
    std::string_view name;
    std::string text;
};

// Puts `piece`, the `index`th of the generator's `order`, after the nearest
// piece that came before it there, or first.
void InsertAfterPredecessor(std::vector<Piece>& pieces, const std::vector<std::string_view>& order, size_t index,
                            Piece piece);

std::string Joined(const std::vector<Piece>& pieces);

}  // namespace scribant
