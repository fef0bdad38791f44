#include "dataaccess/ColumnTypes.h"

#include "core/Text.h"

#include <utility>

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

std::string_view ServerTextOf(std::string_view typeName)
{
    // Style 126 is ISO 8601 (2024-05-01T10:11:12.123) for every date and
    // time type from SQL Server 2000 on. Money goes through decimal(19, 4),
    // whose text keeps the four decimals without thousands separators on
    // every server (some give money's own style 2 with two decimals).
    static constexpr std::pair<std::string_view, std::string_view> kTexts[] = {
        {"datetime", "convert(nvarchar(30), %s, 126)"},  {"smalldatetime", "convert(nvarchar(30), %s, 126)"},
        {"datetime2", "convert(nvarchar(40), %s, 126)"}, {"date", "convert(nvarchar(30), %s, 126)"},
        {"time", "convert(nvarchar(30), %s, 126)"},      {"datetimeoffset", "convert(nvarchar(40), %s, 126)"},
        {"money", "convert(nvarchar(40), convert(decimal(19, 4), %s))"},
        {"smallmoney", "convert(nvarchar(40), convert(decimal(10, 4), %s))"},
        {"decimal", "convert(nvarchar(50), %s)"},        {"numeric", "convert(nvarchar(50), %s)"},
        {"bit", "convert(nvarchar(1), %s)"},             {"uniqueidentifier", "convert(nvarchar(36), %s)"},
        {"hierarchyid", "cast(%s as nvarchar(4000))"},
        // Not every T-SQL server sends an xml column as SQL Server's xml
        // type, which is all SQLdb's MS SQL connection reads of it.
        {"xml", "convert(nvarchar(max), %s)"},
    };
    for (const auto& [type, text] : kTexts)
        if (EqualsIgnoringAsciiCase(typeName, type)) return text;
    return {};
}

bool IsNationalText(std::string_view typeName)
{
    for (std::string_view type : {"nchar", "nvarchar", "ntext", "sysname", "xml"})
        if (EqualsIgnoringAsciiCase(typeName, type)) return true;
    return false;
}

}  // namespace scribant
