/*
 * Checks the columns an INSERT or UPDATE writes before the statement is run. CheckWrite lexes the
 * text, has ReadWriteTarget find the table and the named columns, and looks the table up; the
 * first named column that Refuse objects to ends the check with its message. Statements of other
 * kinds and tables the lookup does not know pass through unchanged.
 */
#include "WriteCheck.h"

#include "SqliteCall.h"
#include "WriteTarget.h"

#include <algorithm>

namespace scribant::tds {

namespace {

using Kind = SqlToken::Kind;

// State, severity and line keep the defaults of ServerMessage: 1, 16 and 1.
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

// " (a, b, ...)": the columns an INSERT without a list fills.
std::string PlainColumnList(const TableName& table)
{
    std::string list;
    for (const TableColumn& column : table.columns)
        if (column.role == ColumnRole::Plain) list += (list.empty() ? " (" : ", ") + SqliteIdentifier(column.name);
    return list + ")";
}

}  // namespace

std::variant<std::string, ServerMessage> CheckWrite(const std::string& sql, const ColumnLookup& lookup)
{
    Significant s(LexTsql(sql));
    std::optional<WriteTarget> target = ReadWriteTarget(s);
    if (!target) return sql;
    const TableName* table = lookup(target->table);
    if (!table) return sql;
    // Names the table does not have are skipped here, without a refusal.
    for (const std::string& named : target->columns)
        if (const TableColumn* column = table->Column(named))
            if (auto refusal = Refuse(column->role, target->insert, table->name, column->name)) return *refusal;
    bool special = std::ranges::any_of(table->columns, [](const TableColumn& c) { return c.role != ColumnRole::Plain; });
    // DEFAULT VALUES takes no column list, so it is left alone. tableAt counts significant tokens,
    // whereas afterTable below is an index into all tokens.
    if (!target->insert || target->hasColumnList || !special || s.IsWord(target->tableAt + 1, "default")) return sql;
    // The list goes in as one Word token, which is enough because JoinTokens reads only the text.
    // With an identity id and plain a and b, "insert into t values (1, 2)" gains a list of a and b
    // after t.
    s.all.insert(s.all.begin() + static_cast<std::ptrdiff_t>(target->afterTable), {Kind::Word, PlainColumnList(*table)});
    return JoinTokens(s.all);
}

}  // namespace scribant::tds
