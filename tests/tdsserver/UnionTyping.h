#pragma once

#include <string_view>
#include <vector>

namespace scribant::tds {

// For each result column of a statement whose outermost query is a UNION
// [ALL] of SELECTs: whether the column's type is left open, because some
// branch gives it without a CAST at its top or the branches cast it to
// different types. A PostgreSQL-based server such as Babelfish then types a
// text column without a length, which it sends as nvarchar(max). Empty for a
// statement without such a UNION.
std::vector<bool> OpenUnionColumns(std::string_view sql);

}  // namespace scribant::tds
