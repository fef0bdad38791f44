#pragma once

#include "TsqlLexer.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scribant::tds {

// The significant tokens of a statement with their indexes into the full
// list, so a rewrite can edit the full list in place.
struct Significant {
    std::vector<SqlToken> all;
    std::vector<size_t> at;

    explicit Significant(std::vector<SqlToken> tokens);

    const SqlToken* Get(size_t i) const { return i < at.size() ? &all[at[i]] : nullptr; }
    bool IsWord(size_t i, std::string_view word) const { return Get(i) && Get(i)->IsWord(word); }
    bool IsSymbol(size_t i, char c) const
    {
        return Get(i) && Get(i)->kind == SqlToken::Kind::Symbol && Get(i)->text[0] == c;
    }
    bool IsName(size_t i) const
    {
        return Get(i) && (Get(i)->kind == SqlToken::Kind::Word || Get(i)->kind == SqlToken::Kind::QuotedName);
    }
};

// The table an INSERT or UPDATE writes and the columns it names.
struct WriteTarget {
    bool insert = false;
    std::string table;                 // as the statement names it, unquoted
    std::vector<std::string> columns;  // an INSERT's column list, or the columns an UPDATE sets
    bool hasColumnList = false;
    size_t tableAt = 0;     // the table name's index among the significant tokens
    size_t afterTable = 0;  // the token index just past the table name
};

// INSERT [INTO] t [(c1, c2 ...)] ... or UPDATE t SET a = ..., t.b = ...;
// nothing for any other statement.
std::optional<WriteTarget> ReadWriteTarget(const Significant& s);

}  // namespace scribant::tds
