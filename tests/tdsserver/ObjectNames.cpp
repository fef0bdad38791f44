/*
 * Looks up tables and columns by linear search, with SameName deciding every match, so callers may
 * spell names in any ASCII case. The finders return pointers into the stored vectors, or null; a
 * pointer holds only as long as the owning object lives unchanged.
 */
#include "ObjectNames.h"

#include <algorithm>
#include <cctype>

namespace scribant::tds {

bool SameName(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) {
        // The casts matter: tolower is undefined for negative char values, which UTF-8 bytes can
        // be.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::string TableName::Internal() const
{
    return SameName(schema, "dbo") ? name : schema + "." + name;
}

const TableColumn* TableName::Column(std::string_view columnName) const
{
    auto found = std::ranges::find_if(columns, [&](const TableColumn& c) { return SameName(c.name, columnName); });
    return found == columns.end() ? nullptr : &*found;
}

const TableName* ObjectNames::Find(std::string_view schema, std::string_view name) const
{
    auto found = std::ranges::find_if(
        tables_, [&](const TableName& t) { return SameName(t.schema, schema) && SameName(t.name, name); });
    return found == tables_.end() ? nullptr : &*found;
}

const TableName* ObjectNames::FindBare(std::string_view name) const
{
    if (const TableName* own = Find(loginSchema_, name)) return own;
    return Find("dbo", name);
}

const TableName* ObjectNames::FindInternal(std::string_view internal) const
{
    // Compares the built names instead of splitting at a dot, since a dbo table's own name may
    // hold one.
    auto found = std::ranges::find_if(tables_, [&](const TableName& t) { return SameName(t.Internal(), internal); });
    return found == tables_.end() ? nullptr : &*found;
}

}  // namespace scribant::tds
