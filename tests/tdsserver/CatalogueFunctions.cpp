#include "CatalogueFunctions.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <memory>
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

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

std::optional<int64_t> OwnedObject(sqlite3* db, const std::string& owner, const std::string& name)
{
    static constexpr char kSql[] =
        "select o.id from sysobjects o join sysusers u on u.uid = o.uid where o.name = ?1 and u.name = ?2";
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, kSql, -1, &raw, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("object_id: ") + sqlite3_errmsg(db));
    std::unique_ptr<sqlite3_stmt, StatementDeleter> statement(raw);
    sqlite3_bind_text(raw, 1, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
    sqlite3_bind_text(raw, 2, owner.data(), static_cast<int>(owner.size()), SQLITE_STATIC);
    if (sqlite3_step(raw) != SQLITE_ROW) return std::nullopt;
    return sqlite3_column_int64(raw, 0);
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

void QuoteNameFunction(sqlite3_context* context, int, sqlite3_value** arguments)
{
    std::optional<std::string_view> name = TextArgument(arguments[0]);
    std::optional<std::string> quoted = name ? QuoteName(*name) : std::nullopt;
    if (quoted)
        sqlite3_result_text(context, quoted->data(), static_cast<int>(quoted->size()), SQLITE_TRANSIENT);
    else
        sqlite3_result_null(context);
}

void ObjectIdFunction(sqlite3_context* context, int, sqlite3_value** arguments)
{
    const auto& user = *static_cast<const std::string*>(sqlite3_user_data(context));
    try {
        std::optional<std::string_view> text = TextArgument(arguments[0]);
        std::optional<Parts> parts = text ? SplitObjectName(*text) : std::nullopt;
        std::optional<int64_t> id = parts ? ResolveObject(sqlite3_context_db_handle(context), user, *parts) : std::nullopt;
        if (id)
            sqlite3_result_int64(context, *id);
        else
            sqlite3_result_null(context);
    } catch (const std::exception& error) {
        sqlite3_result_error(context, error.what(), -1);
    }
}

void DeleteUser(void* user)
{
    delete static_cast<std::string*>(user);
}

}  // namespace

void AddCatalogueFunctions(sqlite3* db, const std::string& loginUser)
{
    bool isSa = sqlite3_stricmp(loginUser.c_str(), "sa") == 0;
    auto* user = new std::string(isSa ? "dbo" : loginUser);
    // SQLite frees `user` through DeleteUser even when registering fails.
    int objectId = sqlite3_create_function_v2(db, "object_id", 1, SQLITE_UTF8, user, ObjectIdFunction, nullptr,
                                              nullptr, DeleteUser);
    int quoteName = sqlite3_create_function_v2(db, "quotename", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                               QuoteNameFunction, nullptr, nullptr, nullptr);
    if (objectId != SQLITE_OK || quoteName != SQLITE_OK)
        throw std::runtime_error(std::string("cannot add the catalogue functions: ") + sqlite3_errmsg(db));
}

}  // namespace scribant::tds
