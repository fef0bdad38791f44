/*
 * Parses T-SQL DDL text into the statement structs that the loader consumes, by recursive descent
 * over tokens. ParseDdl splits the text into statements, makes a Cursor over the significant
 * tokens of each, and lets ParseStatement choose a parser from the words after CREATE. A
 * parenthesised list is split into one Cursor per item, so a parser can stop early in an item
 * without disturbing the next. Failures are thrown as exceptions, and ParseDdl adds the
 * statement's text to them.
 */
#include "DdlStatements.h"
#include "SqlTranslator.h"
#include "TsqlLexer.h"

#include <stdexcept>
#include <tuple>

namespace scribant::tds {

namespace {

using Kind = SqlToken::Kind;

// Walks the significant tokens of one statement, or of one part of it.
class Cursor {
public:
    // The cursor owns its tokens, and begin and end are indexes into that whole vector. Cursors
    // made by GroupItems hold a full copy, so they stay valid after the parent is gone.
    Cursor(std::vector<SqlToken> tokens, size_t begin, size_t end) : tokens_(std::move(tokens)), pos_(begin), end_(end) {}

    bool AtEnd() const { return pos_ >= end_; }
    // Check AtEnd first: at() guards only the end of the vector, not end_, so a cursor over one
    // list item could otherwise read into the next item.
    const SqlToken& Peek() const { return tokens_.at(pos_); }
    size_t Position() const { return pos_; }
    const std::vector<SqlToken>& Tokens() const { return tokens_; }

    bool IsWord(std::string_view word) const { return !AtEnd() && Peek().IsWord(word); }
    bool IsSymbol(char symbol) const { return !AtEnd() && Peek().kind == Kind::Symbol && Peek().text[0] == symbol; }

    bool Accept(std::string_view word)
    {
        if (!IsWord(word)) return false;
        ++pos_;
        return true;
    }

    bool AcceptSymbol(char symbol)
    {
        if (!IsSymbol(symbol)) return false;
        ++pos_;
        return true;
    }

    void Expect(std::string_view word)
    {
        if (!Accept(word)) Fail("expected " + std::string(word));
    }

    std::string Name()
    {
        if (AtEnd() || (Peek().kind != Kind::Word && Peek().kind != Kind::QuotedName)) Fail("expected a name");
        return NameOf(tokens_[pos_++]);
    }

    // [schema.]name, with any database part dropped.
    std::pair<std::string, std::string> QualifiedName(std::string defaultSchema = "dbo")
    {
        // "T" gives the default schema and T, and "db.dbo.T" gives dbo and T. An empty part, as in
        // "db..T", fails in Name.
        std::vector<std::string> parts{Name()};
        while (AcceptSymbol('.')) parts.push_back(Name());
        if (parts.size() == 1) return {std::move(defaultSchema), parts[0]};
        return {parts[parts.size() - 2], parts.back()};
    }

    // The index just past the group that opens here, "(" to its ")".
    size_t GroupEnd() const
    {
        // For the tokens ( a ( b ) ) starting at 0, depth returns to 0 at index 5 and the result
        // is 6.
        int depth = 0;
        for (size_t i = pos_; i < end_; ++i) {
            const SqlToken& token = tokens_[i];
            if (token.kind != Kind::Symbol) continue;
            if (token.text == "(") ++depth;
            if (token.text == ")" && --depth == 0) return i + 1;
        }
        Fail("unclosed parenthesis");
    }

    // The group that opens here, split at its top-level commas into cursors.
    std::vector<Cursor> GroupItems()
    {
        if (!IsSymbol('(')) Fail("expected (");
        size_t close = GroupEnd() - 1;
        std::vector<Cursor> items;
        size_t start = pos_ + 1;
        int depth = 0;
        for (size_t i = start; i <= close; ++i) {
            const SqlToken& token = tokens_[i];
            bool symbol = token.kind == Kind::Symbol;
            if (symbol && token.text == "(") ++depth;
            if (symbol && token.text == ")") --depth;
            // Commas inside nested parentheses do not split: (a int, b decimal(10, 2)) gives two
            // items, not three. The closing parenthesis ends the last item.
            if (i == close || (symbol && token.text == "," && depth == 0)) {
                // Empty items are dropped, so "()" yields no cursors and a trailing comma adds
                // none.
                if (i > start) items.emplace_back(tokens_, start, i);
                start = i + 1;
            }
        }
        pos_ = close + 1;
        return items;
    }

    // The text of the group that opens here, parentheses included.
    std::string GroupText()
    {
        size_t end = GroupEnd();
        std::string text;
        // The spaces keep neighbouring words from running together; "(getdate())" comes back as "(
        // getdate ( ) )".
        for (; pos_ < end; ++pos_) text += (text.empty() ? "" : " ") + tokens_[pos_].text;
        return text;
    }

    void Skip()
    {
        // A group is passed over as a whole, so words inside it, such as those of a CHECK
        // expression, are never taken for column options.
        if (IsSymbol('('))
            pos_ = GroupEnd();
        else
            ++pos_;
    }

    [[noreturn]] void Fail(const std::string& what) const
    {
        std::string near = AtEnd() ? "end of statement" : "'" + Peek().text + "'";
        throw std::runtime_error(what + " near " + near);
    }

private:
    std::vector<SqlToken> tokens_;
    size_t pos_;
    size_t end_;
};

Cursor StatementCursor(std::string_view statement)
{
    std::vector<SqlToken> tokens;
    for (SqlToken& token : LexTsql(statement))
        if (token.IsSignificant()) tokens.push_back(std::move(token));
    // The count is taken before the move, because a moved-from vector no longer has a dependable
    // size.
    size_t count = tokens.size();
    return Cursor(std::move(tokens), 0, count);
}

// Each item's tokens joined, for type arguments and identity seeds.
std::vector<std::string> ItemTexts(std::vector<Cursor> items)
{
    std::vector<std::string> texts;
    for (Cursor& item : items) {
        std::string text;
        while (!item.AtEnd()) {
            // Joining without spaces lets a sign and its number form one text: (1, -1) gives "1"
            // and "-1", which std::stoll can read.
            text += item.Peek().text;
            item.Skip();
        }
        texts.push_back(text);
    }
    return texts;
}

TypeSpec ParseType(Cursor& in)
{
    TypeSpec type;
    // The schema stays empty when none is written, instead of falling back to dbo.
    auto [schema, name] = in.QualifiedName("");
    type.schema = schema;
    type.name = name;
    if (in.IsSymbol('(')) type.arguments = ItemTexts(in.GroupItems());
    return type;
}

// An empty result means that neither word was written, which callers must keep apart from an
// explicit NONCLUSTERED.
std::optional<bool> ParseClustering(Cursor& in)
{
    if (in.Accept("clustered")) return true;
    if (in.Accept("nonclustered")) return false;
    return std::nullopt;
}

// (c1 [ASC|DESC], c2, ...): the column names.
std::vector<std::string> ParseKeyColumns(Cursor& in)
{
    std::vector<std::string> columns;
    // Only the first token of each item is read, so a sort direction after the name is ignored.
    for (Cursor& item : in.GroupItems()) columns.push_back(item.Name());
    return columns;
}

// PRIMARY KEY or UNIQUE, from its first word on; `column` is set for a
// constraint written on a column, which has no column list.
std::optional<KeyDefinition> ParseKey(Cursor& in, std::string name, const std::string* column)
{
    KeyDefinition key;
    key.name = std::move(name);
    if (in.Accept("primary")) {
        in.Expect("key");
        key.primary = true;
    } else if (!in.Accept("unique")) {
        // Nothing has been consumed at this point, so the caller can go on to try another clause
        // at the same position.
        return std::nullopt;
    }
    key.clustered = ParseClustering(in);
    key.columns = column ? std::vector<std::string>{*column} : ParseKeyColumns(in);
    return key;
}

// DEFAULT's expression: a parenthesised group, a function call, a signed
// number or a single literal.
std::string ParseDefault(Cursor& in)
{
    if (in.IsSymbol('(')) return in.GroupText();
    std::string text;
    if (in.IsSymbol('-') || in.IsSymbol('+')) {
        text = in.Peek().text;
        in.Skip();
    }
    if (in.AtEnd()) in.Fail("expected a default");
    text += in.Peek().text;
    in.Skip();
    // A word followed by a group is a call: getdate() becomes "getdate( )". Without the group, the
    // text is the literal or word alone.
    if (in.IsSymbol('(')) text += in.GroupText();
    return text;
}

void ParseColumnOptions(Cursor& in, ColumnDefinition& column, std::vector<KeyDefinition>& keys)
{
    // A CONSTRAINT name is held here until the DEFAULT or key after it uses it. Both clear it, so
    // in "constraint DF_A default 0 unique" the unique key stays unnamed and the loader makes up a
    // name.
    std::string constraintName;
    while (!in.AtEnd()) {
        if (in.Accept("identity")) {
            column.identity = true;
            if (in.IsSymbol('(')) {
                std::vector<std::string> seed = ItemTexts(in.GroupItems());
                if (seed.size() != 2) in.Fail("IDENTITY takes a seed and an increment");
                column.seed = std::stoll(seed[0]);
                column.increment = std::stoll(seed[1]);
            }
        } else if (in.Accept("not")) {
            // NOT is consumed together with its NULL, so that the NULL branch below does not set
            // the column back to nullable.
            if (in.Accept("null")) column.nullable = false;  // else NOT FOR REPLICATION
        } else if (in.Accept("null")) {
            column.nullable = true;
        } else if (in.Accept("constraint")) {
            constraintName = in.Name();
        } else if (in.Accept("default")) {
            column.defaultSql = ParseDefault(in);
            constraintName.clear();
        } else if (auto key = ParseKey(in, constraintName, &column.name)) {
            keys.push_back(std::move(*key));
            constraintName.clear();
        } else if (in.Accept("collate")) {
            in.Name();
        } else {
            in.Skip();  // ROWGUIDCOL, CHECK (...), REFERENCES t (c), ON DELETE ..., SPARSE
        }
    }
}

ColumnDefinition ParseColumn(Cursor& in, std::vector<KeyDefinition>& keys)
{
    ColumnDefinition column;
    column.name = in.Name();
    if (in.Accept("as")) {
        column.computed = true;
        // The expression is skipped token by token and group by group in search of a closing NOT
        // NULL. One inside parentheses, as in (case when a is not null then 1 end), does not
        // count.
        while (!in.AtEnd()) {
            if (in.Accept("not") && in.Accept("null")) column.nullable = false;
            if (!in.AtEnd()) in.Skip();
        }
        return column;
    }
    column.type = ParseType(in);
    ParseColumnOptions(in, column, keys);
    return column;
}

void ParseTableElement(Cursor& in, CreateTable& table)
{
    std::string constraintName;
    if (in.Accept("constraint")) constraintName = in.Name();
    if (auto key = ParseKey(in, constraintName, nullptr)) {
        table.keys.push_back(std::move(*key));
        return;
    }
    // Leaving the rest unread does no harm, since each table element has a cursor of its own.
    if (!constraintName.empty() || in.IsWord("check") || in.IsWord("foreign") || in.IsWord("index"))
        return;  // CHECK and FOREIGN KEY constraints do not shape the catalogue
    table.columns.push_back(ParseColumn(in, table.keys));
}

CreateTable ParseCreateTable(Cursor& in)
{
    CreateTable table;
    std::tie(table.schema, table.name) = in.QualifiedName();
    for (Cursor& element : in.GroupItems()) ParseTableElement(element, table);
    return table;
}

CreateIndex ParseCreateIndex(Cursor& in, bool unique, std::optional<bool> clustered)
{
    CreateIndex index;
    index.index.unique = unique;
    // An index is nonclustered unless CLUSTERED is written, while for constraints the choice stays
    // open for the loader to pass on.
    index.index.clustered = clustered.value_or(false);
    index.index.name = in.Name();
    in.Expect("on");
    std::tie(index.schema, index.table) = in.QualifiedName();
    index.index.columns = ParseKeyColumns(in);
    return index;
}

CreateType ParseCreateType(Cursor& in)
{
    CreateType type;
    std::tie(type.schema, type.name) = in.QualifiedName();
    in.Expect("from");
    type.base = ParseType(in);
    if (in.Accept("not")) {
        in.Expect("null");
        type.nullable = false;
    }
    return type;
}

DdlStatement ParseStatement(Cursor& in)
{
    in.Expect("create");
    if (in.Accept("schema")) return CreateSchema{in.Name()};
    if (in.Accept("type")) return ParseCreateType(in);
    if (in.Accept("table")) return ParseCreateTable(in);
    bool unique = in.Accept("unique");
    std::optional<bool> clustered = ParseClustering(in);
    // Every CREATE that is not a schema, type or table ends up here, so CREATE VIEW fails with
    // "expected index" near its second word.
    in.Expect("index");
    return ParseCreateIndex(in, unique, clustered);
}

}  // namespace

std::vector<DdlStatement> ParseDdl(std::string_view tsql)
{
    std::vector<DdlStatement> statements;
    for (const std::string& text : SplitStatements(tsql)) {
        Cursor in = StatementCursor(text);
        try {
            statements.push_back(ParseStatement(in));
        } catch (const std::exception& error) {
            // The text is cut to 200 characters so that a long CREATE TABLE does not swamp the
            // message.
            throw std::runtime_error(std::string(error.what()) + " in: " + text.substr(0, 200));
        }
    }
    return statements;
}

}  // namespace scribant::tds
