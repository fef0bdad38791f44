/*
 * Maps a declared column type to the numbers syscolumns gives for it and to the type its SQLite
 * column gets, and sorts base types into groups. BuiltInType matches the lowercased name, then
 * builds the facts through Fixed, Sized or Exact, or directly where the user type differs from the
 * base type or the column defaults to NOT NULL. The functions after it take the xtype it reports,
 * so a number changed in one place must change in the others. Nothing is kept between calls.
 */
#include "SqlServerTypes.h"

#include "StoredNumbers.h"

#include <algorithm>
#include <cctype>

namespace scribant::tds {

namespace {

std::string Lower(std::string_view text)
{
    std::string lower(text);
    // std::tolower is undefined for negative values, which a plain char can hold, hence the cast
    // to unsigned char.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

bool IsMax(const TypeSpec& type)
{
    return !type.arguments.empty() && Lower(type.arguments[0]) == "max";
}

// Gives the fallback when the argument is left out or the type is (max), so "max" never reaches
// std::stoi, which throws on text that is no number.
int Argument(const TypeSpec& type, size_t index, int fallback)
{
    return index < type.arguments.size() && !IsMax(type) ? std::stoi(type.arguments[index]) : fallback;
}

// time, datetime2 and datetimeoffset grow by a byte at 3 and 5 digits of
// fractional seconds.
int FractionBytes(int digits)
{
    return digits <= 2 ? 0 : digits <= 4 ? 1 : 2;
}

// char, varchar, binary, varbinary: n bytes; nchar, nvarchar: 2n. (max): -1.
ColumnTypeFacts Sized(const TypeSpec& type, int xtype, int bytesPerChar, const char* sqlite)
{
    if (IsMax(type)) return {xtype, xtype, -1, -1, 0, true, sqlite};
    int n = Argument(type, 0, 1);
    // nvarchar(50) gives length 100 and prec 50; a bare nvarchar counts as nvarchar(1), length 2
    // and prec 1.
    return {xtype, xtype, n * bytesPerChar, n, 0, true, sqlite};
}

ColumnTypeFacts Fixed(int xtype, int length, int prec, int scale, const char* sqlite)
{
    return {xtype, xtype, length, prec, scale, true, sqlite};
}

// Money and decimals are kept as text, compared as numbers (StoredNumbers.h);
// the SQLite type begins with the SQL Server type and its precision and
// scale, which the wire type needs (ExactTypes.h).
ColumnTypeFacts Exact(int xtype, int length, int prec, int scale, const std::string& name, bool sized)
{
    ColumnTypeFacts facts = Fixed(xtype, length, prec, scale, "");
    std::string size = sized ? "(" + std::to_string(prec) + "," + std::to_string(scale) + ")" : "";
    // decimal(18,2) becomes "decimal text(18,2) collate ...", money just "money text collate ...".
    // The word "text" gives the column TEXT affinity; without it SQLite would apply NUMERIC
    // affinity and could store an amount as floating point, losing digits.
    facts.sqlite = name + " text" + size + " collate " + std::string(kExactCollation);
    return facts;
}

}  // namespace

std::optional<ColumnTypeFacts> BuiltInType(const TypeSpec& type)
{
    std::string name = Lower(type.name);
    // Binary columns get SQLite's BLOB affinity, so text put in them stays
    // text for the write checks to see.
    if (name == "bigint") return Fixed(127, 8, 19, 0, "bigint");
    if (name == "int") return Fixed(56, 4, 10, 0, "int");
    if (name == "smallint") return Fixed(52, 2, 5, 0, "smallint");
    if (name == "tinyint") return Fixed(48, 1, 3, 0, "tinyint");
    if (name == "bit") return Fixed(104, 1, 1, 0, "bit");
    if (name == "decimal" || name == "numeric") {
        int precision = Argument(type, 0, 18);
        return Exact(name == "decimal" ? 106 : 108, DecimalLength(precision), precision, Argument(type, 1, 0), name,
                     true);
    }
    if (name == "money") return Exact(60, 8, 19, 4, name, false);
    if (name == "smallmoney") return Exact(122, 4, 10, 4, name, false);
    // float(24) and below are reported as real, 4 bytes; float(25) and up, or float alone, as the
    // 8-byte float.
    if (name == "float") return Argument(type, 0, 53) <= 24 ? Fixed(59, 4, 24, 0, "real") : Fixed(62, 8, 53, 0, "float");
    if (name == "real") return Fixed(59, 4, 24, 0, "real");
    if (name == "datetime") return Fixed(61, 8, 23, 3, "datetime");
    if (name == "smalldatetime") return Fixed(58, 4, 16, 0, "smalldatetime");
    if (name == "date") return Fixed(40, 3, 10, 0, "date");
    if (name == "time" || name == "datetime2" || name == "datetimeoffset") {
        int digits = Argument(type, 0, 7);
        // The decimal point takes a character only when fraction digits follow: datetime2(3) has
        // prec 19 + 1 + 3 = 23 and length 6 + 1 = 7, datetime2(0) prec 19 and length 6.
        int point = digits > 0 ? 1 : 0;
        if (name == "time") return Fixed(41, 3 + FractionBytes(digits), 8 + point + digits, digits, "time");
        if (name == "datetime2") return Fixed(42, 6 + FractionBytes(digits), 19 + point + digits, digits, "datetime2");
        return Fixed(43, 8 + FractionBytes(digits), 26 + point + digits, digits, "datetimeoffset");
    }
    if (name == "char") return Sized(type, 175, 1, "char");
    if (name == "varchar") return Sized(type, 167, 1, "varchar");
    if (name == "nchar") return Sized(type, 239, 2, "nchar");
    if (name == "nvarchar") return Sized(type, 231, 2, "nvarchar");
    if (name == "binary") return Sized(type, 173, 1, "binary blob");
    if (name == "varbinary") return Sized(type, 165, 1, "varbinary blob");
    if (name == "text") return Fixed(35, 16, 0, 0, "text");
    if (name == "ntext") return Fixed(99, 16, 0, 0, "ntext");
    if (name == "image") return Fixed(34, 16, 0, 0, "image blob");
    if (name == "uniqueidentifier") return Fixed(36, 16, 16, 0, "uniqueidentifier");
    if (name == "xml") return Fixed(241, -1, 0, 0, "xml text");
    if (name == "sql_variant") return Fixed(98, 8016, 0, 0, "sql_variant");
    if (name == "timestamp" || name == "rowversion") return ColumnTypeFacts{189, 189, 8, 8, 0, false, "timestamp blob"};
    // The base type is nvarchar's 231, the user type its own 256. The length is also 256, but as
    // 128 characters of two bytes.
    if (name == "sysname") return ColumnTypeFacts{231, 256, 256, 128, 0, false, "nvarchar"};
    // The CLR types share the base type 240 and differ by user type.
    if (name == "hierarchyid") return ColumnTypeFacts{240, 128, 892, 0, 0, true, "hierarchyid blob"};
    if (name == "geometry") return ColumnTypeFacts{240, 129, -1, 0, 0, true, "geometry blob"};
    if (name == "geography") return ColumnTypeFacts{240, 130, -1, 0, 0, true, "geography blob"};
    return std::nullopt;
}

// Expects the base type, not the user type. nchar, nvarchar and ntext fall to None, since the code
// page does not limit them.
TextConversion TextConversionOf(int xtype)
{
    switch (xtype) {
    case 40:  // date
    case 41:  // time
    case 42:  // datetime2
    case 43:  // datetimeoffset
    case 58:  // smalldatetime
    case 61: return TextConversion::DateTime;
    case 60:
    case 122: return TextConversion::Money;
    case 106:
    case 108: return TextConversion::Decimal;
    case 35:   // text
    case 167:  // varchar
    case 175: return TextConversion::CodePage;
    default: return TextConversion::None;
    }
}

int DecimalLength(int precision)
{
    // Precision 9 takes 5 bytes, 10 takes 9, 20 takes 13 and 29 takes 17.
    return precision <= 9 ? 5 : precision <= 19 ? 9 : precision <= 28 ? 13 : 17;
}

// bit (104) is not in this group.
bool IsIntegerType(int xtype)
{
    return xtype == 48 || xtype == 52 || xtype == 56 || xtype == 127;
}

// timestamp and the CLR types are left out, though their SQLite columns are blobs too.
bool IsBinaryType(int xtype)
{
    return xtype == 34 || xtype == 165 || xtype == 173;
}

}  // namespace scribant::tds
