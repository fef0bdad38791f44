#include "dataaccess/ColumnTypes.h"

#include "core/Text.h"

namespace scribant {

const ValueKind& ColumnTypeKind(std::string_view typeName)
{
    for (const ColumnType& row : kColumnTypes)
        if (EqualsIgnoringAsciiCase(typeName, row.sqlType)) return *row.kind;
    return kTextValue;
}

}  // namespace scribant
