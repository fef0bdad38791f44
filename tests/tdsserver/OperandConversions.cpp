#include "OperandConversions.h"

#include "ConversionCalls.h"
#include "SqlServerTypes.h"
#include "WriteTarget.h"

#include <map>
#include <optional>
#include <span>
#include <string>

namespace scribant::tds {

namespace {

using Kind = SqlToken::Kind;

// Words that come before table names, after them, before a comparison, and
// after an UPDATE's SET clause.
constexpr std::string_view kTableKeywords[] = {"from", "join", "into", "update", "delete"};
constexpr std::string_view kAfterTables[] = {"where", "join",  "inner", "left",   "right",     "full",   "cross",
                                             "outer", "on",    "set",   "values", "select",    "order",  "group",
                                             "having", "union", "except", "intersect", "output", "default", "with"};
constexpr std::string_view kBeforeComparisons[] = {"where", "and", "or", "on", "not", "when", "having"};
constexpr std::string_view kAfterSetClause[] = {"from", "where", "output"};

bool IsKeywordAmong(const SqlToken* token, std::span<const std::string_view> words)
{
    for (std::string_view word : words)
        if (token && token->IsWord(word)) return true;
    return false;
}

// The tables a statement names, each with the alias it may give it.
class Scope {
public:
    Scope(const Significant& s, const ObjectNames& names)
    {
        for (size_t i = 0; i < s.at.size(); ++i)
            if (IsKeywordAmong(s.Get(i), kTableKeywords)) ReadTables(s, i + 1, names);
    }

    // The column `name`, of the table `qualifier` names, or of any.
    const TableColumn* Find(const std::string& qualifier, const std::string& name) const
    {
        for (const auto& [alias, table] : tables_) {
            bool named = qualifier.empty() || SameName(qualifier, alias) || SameName(qualifier, table->name);
            if (const TableColumn* column = named ? table->Column(name) : nullptr) return column;
        }
        return nullptr;
    }

private:
    // "t [AS] alias, u ..." from `i` on.
    void ReadTables(const Significant& s, size_t i, const ObjectNames& names)
    {
        while (s.IsName(i)) {
            const TableName* table = names.FindInternal(NameOf(*s.Get(i)));
            std::string alias = table ? table->Internal() : "";
            size_t next = i + 1;
            if (s.IsWord(next, "as")) ++next;
            if (s.IsName(next) && !IsKeywordAmong(s.Get(next), kAfterTables)) alias = NameOf(*s.Get(next++));
            if (table) tables_.emplace_back(alias, table);
            if (!s.IsSymbol(next, ',')) return;
            i = next + 1;
        }
    }

    std::vector<std::pair<std::string, const TableName*>> tables_;
};

// Finds the operands to convert in one statement and rewrites them.
class Converter {
public:
    Converter(std::vector<SqlToken> tokens, const ObjectNames& names, bool codePage)
        : s_(std::move(tokens)), scope_(s_, names), names_(names), codePage_(codePage)
    {
    }

    std::vector<SqlToken> Converted()
    {
        setClause_ = SetClause();
        InsertedValues();
        Comparisons();
        return Apply();
    }

private:
    struct Planned {
        size_t last;
        std::string source;
        ConversionTarget target;
    };

    std::optional<size_t> OperandLast(size_t i) const;
    std::optional<size_t> Convert(size_t i, const TableColumn& column, bool assigning, bool alone);
    const TableColumn* ColumnAt(size_t i) const;
    size_t OperatorEnd(size_t i) const;
    void AfterColumn(size_t i, const TableColumn& column);
    void Comparisons();
    void InsertedValues();
    std::pair<size_t, size_t> SetClause() const;
    std::vector<SqlToken> Apply() const;

    Significant s_;
    Scope scope_;
    const ObjectNames& names_;
    bool codePage_;
    std::pair<size_t, size_t> setClause_;  // of an UPDATE: the significant indexes [first, end)
    std::map<size_t, Planned> planned_;    // by the operand's first significant index
};

// The last index of a lone literal or parameter starting at `i`: a sign and
// a number, or one token.
std::optional<size_t> Converter::OperandLast(size_t i) const
{
    const SqlToken* token = s_.Get(i);
    if (!token) return std::nullopt;
    bool signedNumber = (s_.IsSymbol(i, '-') || s_.IsSymbol(i, '+')) && s_.Get(i + 1) &&
                        s_.Get(i + 1)->kind == Kind::Number;
    size_t last = signedNumber ? i + 1 : i;
    std::vector<const SqlToken*> operand{token};
    if (signedNumber) operand.push_back(s_.Get(last));
    if (!LiteralSource(operand)) return std::nullopt;
    return last;
}

// Plans the conversion of the operand at `i` to the column's type, if SQL
// Server converts it; `alone` asks that nothing joins it to a longer
// expression on its right. Gives the operand's last index.
std::optional<size_t> Converter::Convert(size_t i, const TableColumn& column, bool assigning, bool alone)
{
    std::optional<size_t> last = OperandLast(i);
    if (!last) return std::nullopt;
    const SqlToken* next = s_.Get(*last + 1);
    bool ends = !next || (next->kind == Kind::Word && next->text[0] != '@') || s_.IsSymbol(*last + 1, ',') ||
                s_.IsSymbol(*last + 1, ')') || s_.IsSymbol(*last + 1, ';');
    if (alone && !ends) return std::nullopt;
    std::vector<const SqlToken*> operand;
    for (size_t k = i; k <= *last; ++k) operand.push_back(s_.Get(k));
    std::string source = *LiteralSource(operand);
    bool number = source == "int" || source == "numeric";
    bool converts = false;
    switch (TextConversionOf(column.xtype)) {
    case TextConversion::DateTime: converts = !number; break;
    case TextConversion::Money:
    case TextConversion::Decimal: converts = true; break;
    case TextConversion::CodePage: converts = assigning && codePage_ && !number && source != "varchar"; break;
    case TextConversion::None: break;
    }
    if (converts) planned_[i] = {*last, source, {column.xtype, column.prec, column.scale}};
    return last;
}

// The column named at `i` (alone or after "qualifier."), if the statement's
// tables have it.
const TableColumn* Converter::ColumnAt(size_t i) const
{
    if (!s_.IsName(i) || s_.IsSymbol(i + 1, '(') || s_.IsSymbol(i + 1, '.') || s_.Get(i)->text[0] == '@')
        return nullptr;
    bool qualified = i >= 2 && s_.IsSymbol(i - 1, '.') && s_.IsName(i - 2);
    return scope_.Find(qualified ? NameOf(*s_.Get(i - 2)) : "", NameOf(*s_.Get(i)));
}

// Past a comparison operator at `i` (=, <>, !=, <, >, <=, >=, !<, !>), or
// `i` itself when none is there.
size_t Converter::OperatorEnd(size_t i) const
{
    size_t end = i;
    while (end < i + 2 && (s_.IsSymbol(end, '=') || s_.IsSymbol(end, '<') || s_.IsSymbol(end, '>') || s_.IsSymbol(end, '!')))
        ++end;
    return end;
}

// column op x, column [NOT] BETWEEN x AND y, column [NOT] IN (x, y ...).
void Converter::AfterColumn(size_t i, const TableColumn& column)
{
    bool assigning = i >= setClause_.first && i < setClause_.second && s_.IsSymbol(i + 1, '=');
    if (size_t end = OperatorEnd(i + 1); end != i + 1) {
        Convert(end, column, assigning, true);
        return;
    }
    size_t k = s_.IsWord(i + 1, "not") ? i + 2 : i + 1;
    if (s_.IsWord(k, "between")) {
        std::optional<size_t> low = Convert(k + 1, column, false, true);
        if (low && s_.IsWord(*low + 1, "and")) Convert(*low + 2, column, false, true);
    } else if (s_.IsWord(k, "in") && s_.IsSymbol(k + 1, '(')) {
        for (std::optional<size_t> item = Convert(k + 2, column, false, true); item && s_.IsSymbol(*item + 1, ',');)
            item = Convert(*item + 2, column, false, true);
    }
}

// Every column set against an operand, and every operand set against a
// column ('x' = column), after WHERE, AND, OR, ON, NOT, WHEN or HAVING.
void Converter::Comparisons()
{
    for (size_t i = 0; i < s_.at.size(); ++i) {
        if (const TableColumn* column = ColumnAt(i)) {
            AfterColumn(i, *column);
            continue;
        }
        if (i == 0 || !IsKeywordAmong(s_.Get(i - 1), kBeforeComparisons)) continue;
        std::optional<size_t> last = OperandLast(i);
        size_t end = last ? OperatorEnd(*last + 1) : 0;
        if (!last || end == *last + 1) continue;
        if (const TableColumn* compared = ColumnAt(end)) Convert(i, *compared, false, false);
    }
}

// The significant indexes an UPDATE's SET clause spans, [first, end).
std::pair<size_t, size_t> Converter::SetClause() const
{
    if (!s_.IsWord(0, "update")) return {0, 0};
    size_t first = 0;
    int depth = 0;
    for (size_t i = 1; i < s_.at.size(); ++i) {
        if (s_.IsSymbol(i, '(')) ++depth;
        if (s_.IsSymbol(i, ')')) --depth;
        if (depth != 0) continue;
        if (!first && s_.IsWord(i, "set")) first = i + 1;
        if (first && IsKeywordAmong(s_.Get(i), kAfterSetClause)) return {first, i};
    }
    return {first, first ? s_.at.size() : 0};
}

// INSERT ... VALUES (x, y ...), (...): each lone operand to its column, as
// the column list names them or, without one, the columns the server does
// not fill itself.
void Converter::InsertedValues()
{
    std::optional<WriteTarget> target = ReadWriteTarget(s_);
    const TableName* table = target && target->insert ? names_.FindInternal(target->table) : nullptr;
    if (!table) return;
    std::vector<const TableColumn*> columns;
    if (target->hasColumnList)
        for (const std::string& named : target->columns) columns.push_back(table->Column(named));
    else
        for (const TableColumn& column : table->columns)
            if (column.role == ColumnRole::Plain) columns.push_back(&column);
    size_t i = target->tableAt + 1;
    while (s_.Get(i) && !s_.IsWord(i, "values") && !s_.IsWord(i, "select")) ++i;
    if (!s_.IsWord(i, "values")) return;
    for (++i; s_.IsSymbol(i, '(');) {
        size_t item = 0;
        int depth = 0;
        bool itemStart = true;
        for (++i; s_.Get(i) && (depth > 0 || !s_.IsSymbol(i, ')')); ++i) {
            if (itemStart && item < columns.size() && columns[item]) Convert(i, *columns[item], true, true);
            itemStart = depth == 0 && s_.IsSymbol(i, ',');
            if (itemStart) ++item;
            depth += s_.IsSymbol(i, '(') ? 1 : s_.IsSymbol(i, ')') ? -1 : 0;
        }
        i += s_.IsSymbol(i + 1, ',') ? 2 : 1;
    }
}

std::vector<SqlToken> Converter::Apply() const
{
    std::vector<SqlToken> tokens = s_.all;
    for (auto it = planned_.rbegin(); it != planned_.rend(); ++it) {
        auto first = static_cast<std::ptrdiff_t>(s_.at[it->first]);
        auto end = static_cast<std::ptrdiff_t>(s_.at[it->second.last]) + 1;
        std::vector<SqlToken> call = LiteralCall(std::span<const SqlToken>(tokens.begin() + first, tokens.begin() + end),
                                                 it->second.source, it->second.target, 0);
        tokens.erase(tokens.begin() + first, tokens.begin() + end);
        tokens.insert(tokens.begin() + first, call.begin(), call.end());
    }
    return tokens;
}

}  // namespace

void ConvertOperands(std::vector<SqlToken>& tokens, const ObjectNames& names, bool codePage)
{
    tokens = Converter(std::move(tokens), names, codePage).Converted();
}

}  // namespace scribant::tds
