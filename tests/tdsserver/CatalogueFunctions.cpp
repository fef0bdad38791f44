#include "CatalogueFunctions.h"

#include "ServerIdentity.h"
#include "SqliteCall.h"
#include "TokenWriter.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace scribant::tds {

namespace {

// sysname's length: quotename gives NULL for anything longer.
constexpr size_t kMaxNameCharacters = 128;

using Parts = std::vector<std::string>;

size_t CharacterCount(std::string_view utf8)
{
    size_t count = 0;
    for (char byte : utf8) count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return count;
}

std::optional<std::string> QuoteName(std::string_view name)
{
    if (CharacterCount(name) > kMaxNameCharacters) return std::nullopt;
    std::string quoted = "[";
    for (char c : name) {
        quoted += c;
        if (c == ']') quoted += ']';
    }
    return quoted + "]";
}

// One part of a multi-part name, from `pos` on: "[...]" with "]]" for "]",
// "\"...\"" with a doubled quote, or bare text up to the next dot. Nothing
// when a quoted part is not closed.
std::optional<std::string> ReadPart(std::string_view text, size_t& pos)
{
    if (pos == text.size() || (text[pos] != '[' && text[pos] != '"')) {
        size_t dot = std::min(text.find('.', pos), text.size());
        std::string part(text.substr(pos, dot - pos));
        pos = dot;
        return part;
    }
    char close = text[pos] == '[' ? ']' : '"';
    std::string part;
    for (++pos; pos < text.size(); ++pos) {
        if (text[pos] != close) {
            part += text[pos];
        } else if (pos + 1 < text.size() && text[pos + 1] == close) {
            part += close;
            ++pos;
        } else {
            ++pos;
            return part;
        }
    }
    return std::nullopt;
}

// The unquoted parts of "name", "owner.name", "db.owner.name" and so on;
// nothing when the text does not parse.
std::optional<Parts> SplitObjectName(std::string_view text)
{
    Parts parts;
    size_t pos = 0;
    while (true) {
        std::optional<std::string> part = ReadPart(text, pos);
        if (!part) return std::nullopt;
        parts.push_back(std::move(*part));
        if (pos == text.size()) return parts;
        if (text[pos] != '.') return std::nullopt;  // text after a closing bracket
        ++pos;
    }
}

std::optional<int64_t> OwnedObject(sqlite3* db, const std::string& owner, const std::string& name)
{
    StatementPtr row = FirstRow(
        db, "object_id", "select o.id from sysobjects o join sysusers u on u.uid = o.uid where o.name = ?1 and u.name = ?2",
        {name, owner});
    if (!row) return std::nullopt;
    return sqlite3_column_int64(row.get(), 0);
}

// A linked server's object (four parts) is never in the fixture database.
std::optional<int64_t> ResolveObject(sqlite3* db, const std::string& user, const Parts& parts)
{
    if (parts.size() > 3 || parts.back().empty()) return std::nullopt;
    const std::string& name = parts.back();
    if (parts.size() > 1 && !parts[parts.size() - 2].empty()) return OwnedObject(db, parts[parts.size() - 2], name);
    if (std::optional<int64_t> own = OwnedObject(db, user, name)) return own;
    return OwnedObject(db, "dbo", name);
}

std::optional<std::string_view> TextArgument(sqlite3_value* value)
{
    const unsigned char* text = sqlite3_value_text(value);
    if (!text) return std::nullopt;
    return std::string_view(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_value_bytes(value)));
}

void ResultText(sqlite3_context* context, const std::optional<std::string>& text)
{
    if (text)
        sqlite3_result_text(context, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
    else
        sqlite3_result_null(context);
}

void ResultNumber(sqlite3_context* context, std::optional<int64_t> number)
{
    if (number)
        sqlite3_result_int64(context, *number);
    else
        sqlite3_result_null(context);
}

// Runs a function body that may fail in a lookup, turning the failure into a
// SQL error instead of letting an exception cross SQLite.
template <typename Body>
void Guarded(sqlite3_context* context, Body body)
{
    try {
        body();
    } catch (const std::exception& error) {
        sqlite3_result_error(context, error.what(), -1);
    }
}

bool SameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && sqlite3_strnicmp(a.data(), b.data(), static_cast<int>(a.size())) == 0;
}

// What the functions share: the database user the login works as (sa is
// dbo) and what the server says it is.
struct FunctionContext {
    std::string loginUser;
    const ServerIdentity& identity;
};

const FunctionContext& Context(sqlite3_context* context)
{
    return *static_cast<const FunctionContext*>(sqlite3_user_data(context));
}

const std::string& LoginUser(sqlite3_context* context)
{
    return Context(context).loginUser;
}

void QuoteNameFunction(sqlite3_context* context, int, sqlite3_value** arguments)
{
    std::optional<std::string_view> name = TextArgument(arguments[0]);
    ResultText(context, name ? QuoteName(*name) : std::nullopt);
}

void ObjectIdFunction(sqlite3_context* context, int, sqlite3_value** arguments)
{
    Guarded(context, [&] {
        std::optional<std::string_view> text = TextArgument(arguments[0]);
        std::optional<Parts> parts = text ? SplitObjectName(*text) : std::nullopt;
        ResultNumber(context, parts ? ResolveObject(sqlite3_context_db_handle(context), LoginUser(context), *parts)
                                    : std::nullopt);
    });
}

// objectproperty(id, 'IsPrimaryKey') and the other properties that ask
// whether an object is of one kind: 1 or 0, NULL for an unknown object or
// property, as on SQL Server.
void ObjectPropertyFunction(sqlite3_context* context, int, sqlite3_value** arguments)
{
    static constexpr std::pair<std::string_view, std::string_view> kKinds[] = {
        {"IsPrimaryKey", "PK"}, {"IsUniqueCnst", "UQ"}, {"IsForeignKey", "F"}, {"IsCheckCnst", "C"},
        {"IsUserTable", "U"},   {"IsSystemTable", "S"}, {"IsView", "V"},       {"IsProcedure", "P"},
    };
    Guarded(context, [&] {
        std::string_view property = TextArgument(arguments[1]).value_or("");
        auto kind = std::find_if(std::begin(kKinds), std::end(kKinds),
                                 [&](const auto& k) { return SameName(k.first, property); });
        StatementPtr row;
        if (kind != std::end(kKinds))
            row = FirstRow(sqlite3_context_db_handle(context), "objectproperty",
                           "select xtype = ?2 from sysobjects where id = ?1",
                           {sqlite3_value_int64(arguments[0]), kind->second});
        ResultNumber(context, row ? std::optional<int64_t>(sqlite3_column_int64(row.get(), 0)) : std::nullopt);
    });
}

// indexproperty(id, name, 'IsUnique' | 'IsClustered'): 1 or 0 from the
// index's status bits (2 unique, 16 clustered); NULL for an unknown index or
// property.
void IndexPropertyFunction(sqlite3_context* context, int, sqlite3_value** arguments)
{
    static constexpr std::pair<std::string_view, int64_t> kBits[] = {{"IsUnique", 2}, {"IsClustered", 16}};
    Guarded(context, [&] {
        std::string_view name = TextArgument(arguments[1]).value_or("");
        std::string_view property = TextArgument(arguments[2]).value_or("");
        auto bit = std::find_if(std::begin(kBits), std::end(kBits), [&](const auto& b) { return SameName(b.first, property); });
        StatementPtr row = bit == std::end(kBits)
                               ? nullptr
                               : FirstRow(sqlite3_context_db_handle(context), "indexproperty",
                                          "select (status & ?3) <> 0 from sysindexes where id = ?1 and name = ?2",
                                          {sqlite3_value_int64(arguments[0]), name, bit->second});
        ResultNumber(context, row ? std::optional<int64_t>(sqlite3_column_int64(row.get(), 0)) : std::nullopt);
    });
}

// columnproperty(id, column, 'IsIdentity' | 'IsComputed'): 1 or 0 from the
// column's identity bit (status 0x80) or iscomputed; NULL for an unknown
// column or property.
void ColumnPropertyFunction(sqlite3_context* context, int, sqlite3_value** arguments)
{
    static constexpr std::pair<std::string_view, std::string_view> kProperties[] = {
        {"IsIdentity", "(status & 128) <> 0"}, {"IsComputed", "iscomputed <> 0"}};
    Guarded(context, [&] {
        std::string_view column = TextArgument(arguments[1]).value_or("");
        std::string_view property = TextArgument(arguments[2]).value_or("");
        auto known = std::find_if(std::begin(kProperties), std::end(kProperties),
                                  [&](const auto& p) { return SameName(p.first, property); });
        StatementPtr row;
        if (known != std::end(kProperties))
            row = FirstRow(sqlite3_context_db_handle(context), "columnproperty",
                           "select " + std::string(known->second) + " from syscolumns where id = ?1 and name = ?2",
                           {sqlite3_value_int64(arguments[0]), column});
        ResultNumber(context, row ? std::optional<int64_t>(sqlite3_column_int64(row.get(), 0)) : std::nullopt);
    });
}

// Runs a one-value catalogue lookup keyed by the function's integer
// arguments and gives its text, or NULL when nothing matches.
void TextLookup(sqlite3_context* context, const char* function, const char* sql, int count, sqlite3_value** arguments)
{
    Guarded(context, [&] {
        sqlite3* db = sqlite3_context_db_handle(context);
        StatementPtr row = count == 1 ? FirstRow(db, function, sql, {sqlite3_value_int64(arguments[0])})
                                      : FirstRow(db, function, sql,
                                                 {sqlite3_value_int64(arguments[0]), sqlite3_value_int64(arguments[1])});
        ResultText(context, row ? std::optional<std::string>(ColumnText(row.get(), 0)) : std::nullopt);
    });
}

// type_name(xusertype): the type's name, an alias or CLR type's included.
void TypeNameFunction(sqlite3_context* context, int count, sqlite3_value** arguments)
{
    TextLookup(context, "type_name", "select name from systypes where xusertype = ?1", count, arguments);
}

// col_name(id, colid): the column's name.
void ColNameFunction(sqlite3_context* context, int count, sqlite3_value** arguments)
{
    TextLookup(context, "col_name", "select name from syscolumns where id = ?1 and colid = ?2", count, arguments);
}

// serverproperty('ProductVersion') and its kin, as the server's version
// answers them; NULL for any other property.
void ServerPropertyFunction(sqlite3_context* context, int, sqlite3_value** arguments)
{
    const ServerIdentity& identity = Context(context).identity;
    const std::pair<std::string_view, std::string_view> properties[] = {
        {"ProductVersion", identity.productVersion},
        {"ProductLevel", identity.productLevel},
        {"Edition", identity.edition},
        {"ServerName", kServerName},
        {"MachineName", kServerName},
    };
    std::string_view property = TextArgument(arguments[0]).value_or("");
    std::optional<std::string> value;
    for (const auto& [name, text] : properties)
        if (SameName(name, property)) value = std::string(text);
    ResultText(context, value);
}

// scribant_version() and scribant_microsoftversion(): @@version and
// @@microsoftversion.
void VersionFunction(sqlite3_context* context, int, sqlite3_value**)
{
    ResultText(context, Context(context).identity.versionText);
}

void MicrosoftVersionFunction(sqlite3_context* context, int, sqlite3_value**)
{
    sqlite3_result_int64(context, Context(context).identity.MicrosoftVersion());
}

// user_name(): the login's database user; user_name(uid): that user's name.
void UserNameFunction(sqlite3_context* context, int count, sqlite3_value** arguments)
{
    if (count == 0) return ResultText(context, LoginUser(context));
    Guarded(context, [&] {
        StatementPtr row = FirstRow(sqlite3_context_db_handle(context), "user_name",
                                    "select name from sysusers where uid = ?1", {sqlite3_value_int64(arguments[0])});
        ResultText(context, row ? std::optional<std::string>(ColumnText(row.get(), 0)) : std::nullopt);
    });
}

// schema_name(): the login's default schema, its own user's (dbo for sa);
// schema_name(id): that schema's name, from sys.schemas.
void SchemaNameFunction(sqlite3_context* context, int count, sqlite3_value** arguments)
{
    if (count == 0) return ResultText(context, LoginUser(context));
    TextLookup(context, "schema_name", "select name from \"sys.schemas\" where schema_id = ?1", count, arguments);
}

void DeleteContext(void* context)
{
    delete static_cast<FunctionContext*>(context);
}

}  // namespace

void AddCatalogueFunctions(sqlite3* db, const std::string& loginUser, CatalogueMode mode)
{
    bool isSa = sqlite3_stricmp(loginUser.c_str(), "sa") == 0;
    // Shared by all the functions; SQLite frees it through DeleteContext with
    // the last of them, or at once when registering fails.
    auto* shared = new FunctionContext{isSa ? "dbo" : loginUser, IdentityOf(mode)};
    struct Function {
        const char* name;
        int arguments;
        void (*body)(sqlite3_context*, int, sqlite3_value**);
        bool deterministic;
        bool systemViewsOnly;  // a function SQL Server 2000 lacks
    };
    static constexpr Function kFunctions[] = {
        {"object_id", 1, ObjectIdFunction, false, false},
        {"quotename", 1, QuoteNameFunction, true, false},
        {"objectproperty", 2, ObjectPropertyFunction, false, false},
        {"indexproperty", 3, IndexPropertyFunction, false, false},
        {"columnproperty", 3, ColumnPropertyFunction, false, false},
        {"type_name", 1, TypeNameFunction, false, false},
        {"col_name", 2, ColNameFunction, false, false},
        {"serverproperty", 1, ServerPropertyFunction, true, false},
        {"scribant_version", 0, VersionFunction, true, false},
        {"scribant_microsoftversion", 0, MicrosoftVersionFunction, true, false},
        {"user_name", 0, UserNameFunction, false, false},
        {"user_name", 1, UserNameFunction, false, false},
        {"schema_name", 0, SchemaNameFunction, false, true},
        {"schema_name", 1, SchemaNameFunction, false, true},
    };
    bool first = true;
    for (const Function& f : kFunctions) {
        if (f.systemViewsOnly && mode != CatalogueMode::SystemViews) continue;
        int flags = SQLITE_UTF8 | (f.deterministic ? SQLITE_DETERMINISTIC : 0);
        int rc = sqlite3_create_function_v2(db, f.name, f.arguments, flags, shared, f.body, nullptr, nullptr,
                                            first ? DeleteContext : nullptr);
        first = false;
        if (rc != SQLITE_OK)
            throw std::runtime_error(std::string("cannot add the catalogue function ") + f.name + ": " +
                                     sqlite3_errmsg(db));
    }
}

}  // namespace scribant::tds
