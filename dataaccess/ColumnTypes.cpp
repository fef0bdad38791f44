#include "dataaccess/ColumnTypes.h"

#include "core/Text.h"

namespace scribant {

const ValueKind& ColumnTypeKind(std::string_view typeName)
{
    for (const ColumnType& row : kColumnTypes)
        if (EqualsIgnoringAsciiCase(typeName, row.sqlType)) return *row.kind;
    return kTextValue;
}

std::string_view UnwritableTypeReason(std::string_view typeName)
{
    if (EqualsIgnoringAsciiCase(typeName, "timestamp") || EqualsIgnoringAsciiCase(typeName, "rowversion"))
        return "the server sets it";
    if (EqualsIgnoringAsciiCase(typeName, "geography") || EqualsIgnoringAsciiCase(typeName, "geometry"))
        return "no text form carries a spatial value back whole";
    return {};
}

bool ReadsAsText(std::string_view typeName) { return EqualsIgnoringAsciiCase(typeName, "hierarchyid"); }

}  // namespace scribant
