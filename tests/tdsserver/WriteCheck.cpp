#include "WriteCheck.h"

#include "SqliteCall.h"
#include "TsqlLexer.h"

#include <algorithm>
#include <cctype>

namespace scribant::tds {

namespace {

using Kind = SqlToken::Kind;

struct Target {
    bool insert = false;
    std::string table;
    std::vector<std::string> columns;  // those the statement names
    bool hasColumnList = false;
    size_t tableAt = 0;     // the table name's index among the significant tokens
    size_t afterTable = 0;  // the token index just past the table name
};

// The significant tokens of `sql` with their indexes into the full list.
struct Significant {
    std::vector<SqlToken> all;
    std::vector<size_t> at;

    const SqlToken* Get(size_t i) const { return i < at.size() ? &all[at[i]] : nullptr; }
    bool IsWord(size_t i, std::string_view word) const { return Get(i) && Get(i)->IsWord(word); }
    bool IsSymbol(size_t i, char c) const { return Get(i) && Get(i)->kind == Kind::Symbol && Get(i)->text[0] == c; }
    bool IsName(size_t i) const { return Get(i) && (Get(i)->kind == Kind::Word || Get(i)->kind == Kind::QuotedName); }
};

Significant Lex(const std::string& sql)
{
    Significant s{LexTsql(sql), {}};
    for (size_t i = 0; i < s.all.size(); ++i)
        if (s.all[i].IsSignificant()) s.at.push_back(i);
    return s;
}

// INSERT [INTO] t [(c1, c2 ...)] ...: the names in the list.
void ReadInsertColumns(const Significant& s, size_t i, Target& target)
{
    if (!s.IsSymbol(i, '(') || s.IsWord(i + 1, "select") || s.IsWord(i + 1, "with")) return;
    target.hasColumnList = true;
    for (++i; s.Get(i) && !s.IsSymbol(i, ')'); ++i)
        if (s.IsName(i) && !s.IsSymbol(i + 1, '.')) target.columns.push_back(NameOf(*s.Get(i)));
}

// UPDATE t SET a = ..., t.b = ...: the column before each top-level "=".
void ReadUpdateColumns(const Significant& s, size_t i, Target& target)
{
    if (!s.IsWord(i, "set")) return;
    int depth = 0;
    bool expectColumn = true;
    for (++i; s.Get(i); ++i) {
        if (s.IsSymbol(i, '(')) ++depth;
        if (s.IsSymbol(i, ')')) --depth;
        if (depth > 0) continue;
        if (s.IsWord(i, "from") || s.IsWord(i, "where") || s.IsWord(i, "output")) return;
        if (s.IsSymbol(i, ',')) expectColumn = true;
        if (expectColumn && s.IsName(i) && s.IsSymbol(i + 1, '=')) {
            target.columns.push_back(NameOf(*s.Get(i)));
            expectColumn = false;
        }
    }
}

std::optional<Target> ReadTarget(const Significant& s)
{
    Target target;
    size_t i = 0;
    target.insert = s.IsWord(0, "insert");
    if (target.insert) {
        i = s.IsWord(1, "into") ? 2 : 1;
    } else if (s.IsWord(0, "update")) {
        i = 1;
    } else {
        return std::nullopt;
    }
    if (!s.IsName(i)) return std::nullopt;
    target.table = NameOf(*s.Get(i));
    target.tableAt = i;
    target.afterTable = s.at[i] + 1;
    if (target.insert)
        ReadInsertColumns(s, i + 1, target);
    else
        ReadUpdateColumns(s, i + 1, target);
    return target;
}

ServerMessage Refusal(int32_t number, std::string text)
{
    ServerMessage message;
    message.number = number;
    message.text = std::move(text);
    return message;
}

std::optional<ServerMessage> Refuse(ColumnRole role, bool insert, const std::string& table, const std::string& column)
{
    switch (role) {
    case ColumnRole::Plain: return std::nullopt;
    case ColumnRole::Identity:
        if (insert)
            return Refusal(544, "Cannot insert explicit value for identity column in table '" + table +
                                    "' when IDENTITY_INSERT is set to OFF.");
        return Refusal(8102, "Cannot update identity column '" + column + "'.");
    case ColumnRole::Computed:
        return Refusal(271, "The column \"" + column +
                                "\" cannot be modified because it is either a computed column or is the result of a "
                                "UNION operator.");
    case ColumnRole::Timestamp:
        if (insert)
            return Refusal(273, "Cannot insert an explicit value into a timestamp column. Use INSERT with a column list "
                                "to exclude the timestamp column, or insert a DEFAULT into the timestamp column.");
        return Refusal(272, "Cannot update a timestamp column.");
    }
    return std::nullopt;
}

bool SameName(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// " (a, b, ...)": the columns an INSERT without a list fills.
std::string PlainColumnList(const TableColumns& table)
{
    std::string list;
    for (const auto& [name, role] : table.columns)
        if (role == ColumnRole::Plain) list += (list.empty() ? " (" : ", ") + SqliteIdentifier(name);
    return list + ")";
}

}  // namespace

std::variant<std::string, ServerMessage> CheckWrite(const std::string& sql, const ColumnLookup& lookup)
{
    Significant s = Lex(sql);
    std::optional<Target> target = ReadTarget(s);
    if (!target) return sql;
    std::optional<TableColumns> table = lookup(target->table);
    if (!table) return sql;
    for (const std::string& named : target->columns)
        for (const auto& [name, role] : table->columns)
            if (SameName(named, name))
                if (auto refusal = Refuse(role, target->insert, table->table, name)) return *refusal;
    bool special = std::ranges::any_of(table->columns, [](const auto& c) { return c.second != ColumnRole::Plain; });
    if (!target->insert || target->hasColumnList || !special || s.IsWord(target->tableAt + 1, "default")) return sql;
    s.all.insert(s.all.begin() + static_cast<std::ptrdiff_t>(target->afterTable), {Kind::Word, PlainColumnList(*table)});
    return JoinTokens(s.all);
}

}  // namespace scribant::tds
