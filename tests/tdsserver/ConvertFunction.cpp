#include "ConvertFunction.h"

#include <sqlite3.h>

#include <charconv>
#include <stdexcept>
#include <string>

namespace scribant::tds {

namespace {

bool IsTextType(std::string type)
{
    // The type is a copy, lowered here for ASCII letters, so "NVARCHAR(50)" matches by its prefix
    // whatever its length in brackets.
    for (char& c : type) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    for (const char* prefix : {"nvarchar", "varchar", "nchar", "char"})
        if (type.rfind(prefix, 0) == 0) return true;
    return false;
}

std::string Text(sqlite3_value* value)
{
    const unsigned char* text = sqlite3_value_text(value);
    return text ? reinterpret_cast<const char*>(text) : "";
}

// Style 126: "2024-05-01 10:11:12.123" as "2024-05-01T10:11:12.123", and a
// datetimeoffset's "... 10:11:12.1234567 -05:30" as "...T10:11:12.1234567-05:30".
std::string Iso8601(std::string text)
{
    if (text.size() > 10 && text[4] == '-' && text[7] == '-' && text[10] == ' ') text[10] = 'T';
    const size_t offset = text.find_first_of("+-", 19);
    if (offset != std::string::npos && text[offset - 1] == ' ') text.erase(offset - 1, 1);
    return text;
}

// Style 2 of money: four decimals, no thousands separators; every digit of
// a whole number, rounded to the ten-thousandth for a float.
std::string FourDecimals(sqlite3_value* value)
{
    if (sqlite3_value_type(value) == SQLITE_INTEGER) return std::to_string(sqlite3_value_int64(value)) + ".0000";
    char text[400];
    return std::string(text, std::to_chars(std::begin(text), std::end(text), sqlite3_value_double(value),
                                           std::chars_format::fixed, 4).ptr);
}

// A float as SQL Server writes an exact number: every digit, never an
// exponent (SQLite would write 1e-10 as "1.0e-10"). Money and decimals are
// stored as text already written so (StoredNumbers.h).
std::string Plain(sqlite3_value* value)
{
    if (sqlite3_value_type(value) != SQLITE_FLOAT) return Text(value);
    char text[400];
    char* end = std::to_chars(std::begin(text), std::end(text), sqlite3_value_double(value), std::chars_format::fixed).ptr;
    return std::string(text, end);
}

void Convert(sqlite3_context* context, int count, sqlite3_value** arguments)
{
    sqlite3_value* value = arguments[1];
    if (sqlite3_value_type(value) == SQLITE_NULL || !IsTextType(Text(arguments[0]))) {
        sqlite3_result_value(context, value);
        return;
    }
    const int style = count > 2 ? sqlite3_value_int(arguments[2]) : 0;
    const bool number = sqlite3_value_type(value) == SQLITE_FLOAT || sqlite3_value_type(value) == SQLITE_INTEGER;
    const std::string text = style == 126 ? Iso8601(Text(value)) : style == 2 && number ? FourDecimals(value) : Plain(value);
    sqlite3_result_text(context, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

}  // namespace

void AddConvertFunction(sqlite3* db)
{
    // One registration for each argument count lets the style be left out; Convert tells the two
    // forms apart by `count`.
    for (int arguments : {2, 3})
        if (sqlite3_create_function_v2(db, "tsql_convert", arguments, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                       Convert, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot add tsql_convert");
}

}  // namespace scribant::tds
