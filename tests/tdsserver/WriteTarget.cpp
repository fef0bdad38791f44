/*
 * Finds the table an INSERT or UPDATE writes and the columns it names, by stepping through tokens
 * without a full parse. Significant holds all tokens and, in `at`, the positions of those that are
 * not blanks or comments, so the grammar is read by significant index while edits can address the
 * full list.
 */
#include "WriteTarget.h"

namespace scribant::tds {

namespace {

// INSERT [INTO] t [(c1, c2 ...)] ...: the names in the list.
void ReadInsertColumns(const Significant& s, size_t i, WriteTarget& target)
{
    // A parenthesis followed by SELECT or WITH opens a source query, not a column list.
    if (!s.IsSymbol(i, '(') || s.IsWord(i + 1, "select") || s.IsWord(i + 1, "with")) return;
    target.hasColumnList = true;
    for (++i; s.Get(i) && !s.IsSymbol(i, ')'); ++i)
        if (s.IsName(i) && !s.IsSymbol(i + 1, '.')) target.columns.push_back(NameOf(*s.Get(i)));
}

// UPDATE t SET a = ..., t.b = ...: the column before each top-level "=".
void ReadUpdateColumns(const Significant& s, size_t i, WriteTarget& target)
{
    if (!s.IsWord(i, "set")) return;
    int depth = 0;
    bool expectColumn = true;
    for (++i; s.Get(i); ++i) {
        if (s.IsSymbol(i, '(')) ++depth;
        if (s.IsSymbol(i, ')')) --depth;
        if (depth > 0) continue;
        // Stopping here matters: in "FROM x, y WHERE id = 1" the comma would expect a column again
        // and id would be taken for one.
        if (s.IsWord(i, "from") || s.IsWord(i, "where") || s.IsWord(i, "output")) return;
        if (s.IsSymbol(i, ',')) expectColumn = true;
        // In "t.b = 1" the name t is passed over because a dot follows it, and b is taken.
        if (expectColumn && s.IsName(i) && s.IsSymbol(i + 1, '=')) {
            target.columns.push_back(NameOf(*s.Get(i)));
            expectColumn = false;
        }
    }
}

}  // namespace

Significant::Significant(std::vector<SqlToken> tokens) : all(std::move(tokens))
{
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].IsSignificant()) at.push_back(i);
}

std::optional<WriteTarget> ReadWriteTarget(const Significant& s)
{
    WriteTarget target;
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

}  // namespace scribant::tds
