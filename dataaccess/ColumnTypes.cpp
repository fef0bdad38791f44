#include "dataaccess/ColumnTypes.h"

#include <algorithm>

#include "core/Text.h"

namespace scribant {

bool InTypeList(std::string_view name, std::span<const std::string_view> names)
{
    return std::any_of(names.begin(), names.end(),
                       [name](std::string_view listed) { return EqualsIgnoringAsciiCase(name, listed); });
}

int ColumnTypeKind(std::string_view typeName)
{
    if (InTypeList(typeName, IntTypeNames)) return kIntKind;
    if (InTypeList(typeName, FloatTypeNames)) return kFloatKind;
    if (InTypeList(typeName, StrTypeNames)) return kStrKind;
    return kOtherKind;
}

}  // namespace scribant
