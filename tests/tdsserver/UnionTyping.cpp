#include "UnionTyping.h"

#include "TsqlLexer.h"

#include <optional>
#include <string>

namespace scribant::tds {

namespace {

using Tokens = std::vector<SqlToken>;

bool IsSymbol(const SqlToken& token, char symbol)
{
    return token.kind == SqlToken::Kind::Symbol && token.text[0] == symbol;
}

// The significant tokens of `sql` split at the UNIONs outside parentheses
// (an ALL after UNION dropped).
std::vector<Tokens> Branches(std::string_view sql)
{
    std::vector<Tokens> branches(1);
    int depth = 0;
    bool afterUnion = false;
    for (const SqlToken& token : LexTsql(sql)) {
        if (!token.IsSignificant()) continue;
        if (afterUnion && token.IsWord("all")) continue;
        afterUnion = depth == 0 && token.IsWord("union");
        if (afterUnion) {
            branches.emplace_back();
            continue;
        }
        depth += IsSymbol(token, '(') - IsSymbol(token, ')');
        branches.back().push_back(token);
    }
    return branches;
}

bool EndsSelectList(const SqlToken& token)
{
    for (const char* word : {"from", "where", "group", "having", "order", "limit", "window", "into"})
        if (token.IsWord(word)) return true;
    return false;
}

// The items of a branch's select list, each as its tokens; the list is the
// one after the branch's first SELECT outside parentheses (a WITH clause or
// INSERT may come before it).
std::vector<Tokens> SelectItems(const Tokens& branch)
{
    size_t i = 0;
    for (int depth = 0; i < branch.size() && !(depth == 0 && branch[i].IsWord("select")); ++i)
        depth += IsSymbol(branch[i], '(') - IsSymbol(branch[i], ')');
    if (i < branch.size()) ++i;
    if (i < branch.size() && (branch[i].IsWord("distinct") || branch[i].IsWord("all"))) ++i;
    std::vector<Tokens> items(1);
    int depth = 0;
    for (; i < branch.size(); ++i) {
        const SqlToken& token = branch[i];
        if (depth == 0 && EndsSelectList(token)) break;
        depth += IsSymbol(token, '(') - IsSymbol(token, ')');
        if (depth == 0 && IsSymbol(token, ','))
            items.emplace_back();
        else
            items.back().push_back(token);
    }
    return items;
}

// The type an item casts to, "nvarchar(128)" (lower case, without blanks),
// when the item is CAST(... AS type) with at most an alias after it.
std::optional<std::string> CastType(const Tokens& item)
{
    if (item.size() < 2 || !item[0].IsWord("cast") || !IsSymbol(item[1], '(')) return std::nullopt;
    int depth = 0;
    size_t as = 0;
    size_t close = 1;
    for (; close < item.size(); ++close) {
        depth += IsSymbol(item[close], '(') - IsSymbol(item[close], ')');
        if (depth == 1 && item[close].IsWord("as")) as = close;
        if (depth == 0) break;
    }
    size_t rest = item.size() - close - 1;
    bool alias = rest == 0 || (rest == 1 && item[close + 1].kind != SqlToken::Kind::Symbol) ||
                 (rest == 2 && item[close + 1].IsWord("as"));
    if (close == item.size() || as == 0 || !alias) return std::nullopt;
    std::string type;
    for (size_t i = as + 1; i < close; ++i) type += item[i].text;
    for (char& c : type) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return type;
}

}  // namespace

std::vector<bool> OpenUnionColumns(std::string_view sql)
{
    std::vector<Tokens> branches = Branches(sql);
    if (branches.size() < 2) return {};
    std::vector<std::optional<std::string>> types;
    for (const Tokens& item : SelectItems(branches[0])) types.push_back(CastType(item));
    std::vector<bool> open(types.size());
    for (const Tokens& branch : branches) {
        std::vector<Tokens> items = SelectItems(branch);
        for (size_t c = 0; c < open.size(); ++c) {
            std::optional<std::string> type = c < items.size() ? CastType(items[c]) : std::nullopt;
            open[c] = open[c] || !type || type != types[c];
        }
    }
    return open;
}

}  // namespace scribant::tds
