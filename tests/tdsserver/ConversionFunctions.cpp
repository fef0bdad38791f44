/*
 * Converts values inside SQLite statements to a SQL Server type, giving text in that type's form
 * or failing the statement with SQL Server's error number. The two registered entry points differ
 * in how they name the source type and in whether stored dates are recognised; both meet in
 * Convert, which unpacks the arguments and picks a converter by the target's xtype. The readers of
 * DateTimeText and NumberText do the parsing, and the converters turn their success or failure
 * into a SQLite result. Date order and code page come from the EngineState handed over at
 * registration and are looked up when a call needs them.
 */
#include "ConversionFunctions.h"

#include "DateTimeText.h"
#include "NumberText.h"
#include "SqlServerTypes.h"
#include "TextCodec.h"

#include <sqlite3.h>

#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>

namespace scribant::tds {

namespace {

struct Target {
    int xtype = 0;
    int prec = 0;
    int scale = 0;
    int style = 0;
};

// The pointer is the one AddConversionFunctions registers, so the EngineState must outlive the
// connection's use of these functions.
EngineState& State(sqlite3_context* context)
{
    return *static_cast<EngineState*>(sqlite3_user_data(context));
}

std::string Text(sqlite3_value* value)
{
    // The text call comes before the byte count, since it may convert the value and so change its
    // length. SQL NULL gives an empty string.
    const unsigned char* text = sqlite3_value_text(value);
    if (!text) return {};
    return std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_value_bytes(value)));
}

// A number's value as text the readers take: "-1.5", never an exponent.
std::string NumberText(sqlite3_value* value)
{
    if (sqlite3_value_type(value) != SQLITE_FLOAT) return Text(value);
    // Long enough for the shortest fixed form of a double: 5e-324 needs over 320 characters, the
    // largest values 309 digits.
    char digits[400];
    auto end = std::to_chars(std::begin(digits), std::end(digits), sqlite3_value_double(value), std::chars_format::fixed).ptr;
    return std::string(digits, end);
}

// The type a value's conversion errors name.
std::string SourceType(sqlite3_value* value, std::string written)
{
    if (!written.empty()) return written;
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER: return "int";
    case SQLITE_FLOAT: return "float";
    default: return "nvarchar";
    }
}

void Raise(sqlite3_context* context, int number, const std::string& text)
{
    // Number 235 gives the prefix followed by "235: Cannot convert a char value ...". SQLite
    // copies the message, so the local string may end with this call.
    std::string message = std::string(kRaisedErrorPrefix) + std::to_string(number) + ": " + text;
    sqlite3_result_error(context, message.c_str(), -1);
}

void ResultText(sqlite3_context* context, const std::string& text)
{
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which it must, as callers pass strings that
    // end with the call.
    sqlite3_result_text(context, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

DateTimeType DateTimeTypeOf(const Target& target)
{
    switch (target.xtype) {
    case 58: return {DateTimeKind::SmallDateTime};
    case 40: return {DateTimeKind::Date};
    case 41: return {DateTimeKind::Time, target.scale};
    case 42: return {DateTimeKind::DateTime2, target.scale};
    case 43: return {DateTimeKind::DateTimeOffset, target.scale};
    default: return {DateTimeKind::DateTime};
    }
}

// The date order a CONVERT style fixes for the dates it reads.
std::optional<DateOrder> StyleOrder(int style)
{
    switch (style) {
    case 1: case 101: case 10: case 110: return DateOrder::Mdy;
    case 3: case 103: case 4: case 104: case 5: case 105: return DateOrder::Dmy;
    case 2: case 102: case 11: case 111: case 12: case 112:
    case 20: case 120: case 21: case 121: case 23: case 126: case 127: return DateOrder::Ymd;
    // Style 0 and other unlisted styles leave the order to the session.
    default: return std::nullopt;
    }
}

void ConvertDateTime(sqlite3_context* context, sqlite3_value* value, const Target& target, const std::string& source,
                     bool expression)
{
    // Only text is parsed as a date; an integer or a float goes back as it came.
    if (sqlite3_value_type(value) != SQLITE_TEXT) return sqlite3_result_value(context, value);
    std::string text = Text(value);
    SessionState* session = State(context).session;
    // A style that fixes an order wins over the session's; with neither a style nor a session the
    // order is mdy.
    DateOrder order = StyleOrder(target.style).value_or(session ? session->dateOrder : DateOrder::Mdy);
    // Overrides style and session alike: under dmy a stored '2030-05-01' would otherwise be read
    // for datetime as 5 January, not 1 May. A literal written the same way does follow the order.
    if (expression && IsStoredDateTime(text)) order = DateOrder::Ymd;
    std::variant<std::string, DateTimeFailure> read = ReadDateTime(text, DateTimeTypeOf(target), order);
    if (auto* converted = std::get_if<std::string>(&read)) return ResultText(context, *converted);
    if (std::get<DateTimeFailure>(read) == DateTimeFailure::Syntax)
        return Raise(context, 241, "Conversion failed when converting date and/or time from character string.");
    // Two type names are enough, because ReadDateTime reports OutOfRange for datetime and
    // smalldatetime alone.
    Raise(context, 242,
          "The conversion of a " + source + " data type to a " + (target.xtype == 58 ? "smalldatetime" : "datetime") +
              " data type resulted in an out-of-range value.");
}

void ConvertMoney(sqlite3_context* context, sqlite3_value* value, const Target& target)
{
    bool small = target.xtype == 122;
    // NumberText spells a float out for the reader: 1e-7 arrives as "0.0000001".
    std::variant<int64_t, NumberFailure> read = ReadMoney(NumberText(value), small);
    if (auto* units = std::get_if<int64_t>(&read)) return ResultText(context, MoneyText(*units));
    if (std::get<NumberFailure>(read) == NumberFailure::Syntax)
        return Raise(context, 235, "Cannot convert a char value to money. The char value has incorrect syntax.");
    Raise(context, 8115, std::string("Arithmetic overflow error converting expression to data type ") +
                             (small ? "smallmoney." : "money."));
}

void ConvertDecimal(sqlite3_context* context, sqlite3_value* value, const Target& target, const std::string& source)
{
    std::variant<std::string, NumberFailure> read = ReadDecimal(NumberText(value), target.prec, target.scale);
    if (auto* digits = std::get_if<std::string>(&read)) return ResultText(context, *digits);
    if (std::get<NumberFailure>(read) == NumberFailure::Syntax)
        return Raise(context, 8114, "Error converting data type " + source + " to numeric.");
    Raise(context, 8115, "Arithmetic overflow error converting " + source + " to data type numeric.");
}

void ConvertThroughCodePage(sqlite3_context* context, sqlite3_value* value)
{
    const std::string& codePage = State(context).codePage;
    // Without a code page, or for a number, there is nothing to re-encode.
    if (sqlite3_value_type(value) != SQLITE_TEXT || codePage.empty()) return sqlite3_result_value(context, value);
    ResultText(context, ThroughCodePage(Text(value), codePage));
}

void Convert(sqlite3_context* context, sqlite3_value** arguments, const std::string& source, bool expression)
{
    sqlite3_value* value = arguments[0];
    Target target{sqlite3_value_int(arguments[1]), sqlite3_value_int(arguments[2]), sqlite3_value_int(arguments[3]),
                  sqlite3_value_int(arguments[4])};
    int kind = sqlite3_value_type(value);
    // Settled before the target type is looked at, so the converters meet only integers, floats
    // and text.
    if (kind == SQLITE_NULL || kind == SQLITE_BLOB) return sqlite3_result_value(context, value);
    switch (TextConversionOf(target.xtype)) {
    case TextConversion::DateTime: return ConvertDateTime(context, value, target, source, expression);
    case TextConversion::Money: return ConvertMoney(context, value, target);
    case TextConversion::Decimal: return ConvertDecimal(context, value, target, source);
    case TextConversion::CodePage: return ConvertThroughCodePage(context, value);
    case TextConversion::None: return sqlite3_result_value(context, value);
    }
}

void ConvertLiteral(sqlite3_context* context, int, sqlite3_value** arguments)
{
    // The sixth argument is there because this function is registered with exactly six; the
    // five-argument one must not read it.
    Convert(context, arguments, SourceType(arguments[0], Text(arguments[5])), false);
}

void ConvertExpression(sqlite3_context* context, int, sqlite3_value** arguments)
{
    Convert(context, arguments, SourceType(arguments[0], ""), true);
}

}  // namespace

void AddConversionFunctions(sqlite3* db, EngineState& state)
{
    struct Function {
        const char* name;
        int arguments;
        void (*body)(sqlite3_context*, int, sqlite3_value**);
    };
    static constexpr Function kFunctions[] = {{"scribant_convert", 6, ConvertLiteral},
                                              {"scribant_convert_value", 5, ConvertExpression}};
    for (const Function& f : kFunctions) {
        // SQLITE_DETERMINISTIC is left out because a result also depends on the session's date
        // order, which is no argument. No destructor is passed, so the caller keeps ownership of
        // the state.
        if (sqlite3_create_function_v2(db, f.name, f.arguments, SQLITE_UTF8, &state, f.body, nullptr, nullptr, nullptr) !=
            SQLITE_OK)
            throw std::runtime_error(std::string("cannot add the function ") + f.name + ": " + sqlite3_errmsg(db));
    }
}

}  // namespace scribant::tds
