#include "SqlTranslator.h"

#include "CastConversions.h"
#include "OperandConversions.h"
#include "PacketIo.h"
#include "SqliteCall.h"
#include "TextCodec.h"
#include "TokenWriter.h"
#include "TsqlLexer.h"

#include <optional>

namespace scribant::tds {

namespace {

using Tokens = std::vector<SqlToken>;
using Kind = SqlToken::Kind;

// Index of the first significant token at or after `from`, or tokens.size().
size_t NextSignificant(const Tokens& tokens, size_t from)
{
    while (from < tokens.size() && !tokens[from].IsSignificant()) ++from;
    return from;
}

bool IsSymbol(const Tokens& tokens, size_t i, char symbol)
{
    return i < tokens.size() && tokens[i].kind == Kind::Symbol && tokens[i].text[0] == symbol;
}

bool IsName(const SqlToken& token)
{
    return token.kind == Kind::Word || token.kind == Kind::QuotedName;
}

std::optional<std::string> ServerFunctionLiteral(const SqlToken& token)
{
    static const std::pair<std::string_view, std::string> kLiterals[] = {
        {"@@version", "scribant_version()"},
        {"@@microsoftversion", "scribant_microsoftversion()"},
        {"@@servername", "'" + std::string(kServerName) + "'"},
        {"@@servicename", "'MSSQLSERVER'"},
        {"@@spid", std::to_string(kServerProcessId)},
        {"@@language", "scribant_language()"},
        {"@@langid", "0"},
        {"@@trancount", "0"},
        {"@@error", "0"},
        {"@@rowcount", "scribant_rowcount()"},
        {"@@identity", "scope_identity()"},
        {"@@textsize", "4096"},
        {"@@max_precision", "38"},
        {"@@datefirst", "7"},
        {"@@options", "5496"},
    };
    for (const auto& [name, literal] : kLiterals)
        if (token.IsWord(name)) return literal;
    return std::nullopt;
}

void ReplaceServerFunctions(Tokens& tokens)
{
    for (SqlToken& token : tokens) {
        if (auto literal = ServerFunctionLiteral(token)) token = {Kind::Number, *literal};
    }
}

// CONVERT to a text type, CONVERT(nvarchar(n), value[, style]), becomes
// tsql_convert('nvarchar(n)', value[, style]), which writes the value as SQL
// Server's styles do; conversions to other types are ConvertCasts'.
bool IsTextTypeName(std::string type)
{
    for (char& c : type) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return type.starts_with("nvarchar") || type.starts_with("varchar") || type.starts_with("nchar") ||
           type.starts_with("char");
}

void CallConvertFunction(Tokens& tokens)
{
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (!tokens[i].IsWord("convert")) continue;
        const size_t open = NextSignificant(tokens, i + 1);
        if (!IsSymbol(tokens, open, '(')) continue;
        std::string type;
        int depth = 0;
        size_t at = open + 1;
        for (; at < tokens.size() && !(depth == 0 && IsSymbol(tokens, at, ',')); ++at) {
            depth += IsSymbol(tokens, at, '(') ? 1 : IsSymbol(tokens, at, ')') ? -1 : 0;
            if (tokens[at].IsSignificant()) type += tokens[at].text;
        }
        if (at == tokens.size() || !IsTextTypeName(type)) continue;
        tokens[i].text = "tsql_convert";
        tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(open + 1), tokens.begin() + static_cast<std::ptrdiff_t>(at));
        tokens.insert(tokens.begin() + static_cast<std::ptrdiff_t>(open + 1), {Kind::String, "'" + type + "'"});
    }
}

bool IsStringLiteral(const Tokens& tokens, size_t i)
{
    return i < tokens.size() && (tokens[i].kind == Kind::String || tokens[i].kind == Kind::NString);
}

// A string literal without N is varchar in the database's code page, so it
// holds only what that code page has ('?' for the rest) wherever it goes.
void PassLiteralsThroughCodePage(Tokens& tokens, const std::string& codePage)
{
    if (codePage.empty()) return;
    for (SqlToken& token : tokens)
        if (token.kind == Kind::String) token.text = ThroughCodePage(token.text, codePage);
}

void DropNationalPrefix(Tokens& tokens)
{
    for (SqlToken& token : tokens) {
        if (token.kind != Kind::NString) continue;
        token = {Kind::String, token.text.substr(1)};
    }
}

// T-SQL joins strings with +, SQLite with ||. A + beside a string literal
// joins strings; every other + stays an addition. (SQL Server adds when the
// other side is a number, which no query sent here relies on.)
void JoinStringsWithBars(Tokens& tokens)
{
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (!IsSymbol(tokens, i, '+')) continue;
        size_t before = i;
        while (before > 0 && !tokens[before - 1].IsSignificant()) --before;
        size_t after = NextSignificant(tokens, i + 1);
        if ((before > 0 && IsStringLiteral(tokens, before - 1)) || IsStringLiteral(tokens, after)) tokens[i].text = "||";
    }
}

// SQLite's [...] names end at the first ']', so a bracketed name with "]]"
// in it ([Order]]Items], the name Order]Items) goes to it in double quotes.
void QuoteNamesWithBrackets(Tokens& tokens)
{
    for (SqlToken& token : tokens)
        if (token.kind == Kind::QuotedName && token.text[0] == '[' && token.text.find("]]") != std::string::npos)
            token.text = SqliteIdentifier(NameOf(token));
}

SqlToken SqliteName(const TableName& table)
{
    return {Kind::QuotedName, SqliteIdentifier(table.Internal())};
}

// A dotted name from `first` on: its parts, empty where two dots meet
// ("db..t"), and the index just past it.
struct DottedName {
    std::vector<std::string> parts;
    size_t end = 0;
};

DottedName ReadDottedName(const Tokens& tokens, size_t first)
{
    DottedName dotted;
    size_t i = first;
    while (true) {
        bool named = i < tokens.size() && IsName(tokens[i]);
        dotted.parts.push_back(named ? NameOf(tokens[i]) : "");
        if (named) ++i;
        if (!IsSymbol(tokens, i, '.')) break;
        ++i;
    }
    dotted.end = i;
    return dotted;
}

// What a multi-part name becomes: a table's SQLite name, a catalogue view's
// (sys.tables is the view "sys.tables", which only some catalogue modes
// have), or the name with its database and dbo parts dropped; nothing to
// leave it as written (alias.column, INFORMATION_SCHEMA.TABLES).
std::optional<Tokens> QualifiedReplacement(const Tokens& tokens, size_t first, const DottedName& dotted,
                                           const ObjectNames& names)
{
    const std::vector<std::string>& parts = dotted.parts;
    if (parts.size() < 2 || parts.size() > 3 || parts.back().empty()) return std::nullopt;
    const std::string& schema = parts[parts.size() - 2];
    const SqlToken& last = tokens[dotted.end - 1];
    const TableName* table = schema.empty() ? names.FindBare(parts.back()) : names.Find(schema, parts.back());
    if (table)
        return Tokens{table->Internal() == parts.back() ? last : SqliteName(*table)};
    if (SqlToken{Kind::Word, schema}.IsWord("sys"))
        return Tokens{{Kind::QuotedName, SqliteIdentifier(schema + "." + parts.back())}};
    bool dbo = SqlToken{Kind::Word, schema}.IsWord("dbo");
    if (schema.empty() || dbo) return Tokens{last};
    if (parts.size() == 3) return Tokens(tokens.begin() + static_cast<std::ptrdiff_t>(first) + 2,
                                         tokens.begin() + static_cast<std::ptrdiff_t>(dotted.end));
    return std::nullopt;
}

bool IsTableKeyword(const SqlToken& token)
{
    return token.IsWord("from") || token.IsWord("join") || token.IsWord("into") || token.IsWord("update");
}

// Table names become the names of their SQLite tables: "Sales.Store" and
// "[Sales].[Store]" the table "Sales.Store", "dbo.x" and "[dbo].x" just "x",
// "master.dbo.x" and "master..x" too, since the fixture database is the only
// one. A bare name after FROM, JOIN, INTO or UPDATE reaches the login's own
// table before dbo's.
void QualifyTableNames(Tokens& tokens, const ObjectNames& names)
{
    Tokens kept;
    for (size_t i = 0; i < tokens.size(); ++i) {
        bool startsName = IsName(tokens[i]) && (kept.empty() || !IsSymbol(kept, kept.size() - 1, '.'));
        if (startsName && IsSymbol(tokens, i + 1, '.')) {
            DottedName dotted = ReadDottedName(tokens, i);
            if (auto replacement = QualifiedReplacement(tokens, i, dotted, names)) {
                kept.insert(kept.end(), replacement->begin(), replacement->end());
                i = dotted.end - 1;
                continue;
            }
        }
        size_t previous = kept.size();
        while (previous > 0 && !kept[previous - 1].IsSignificant()) --previous;
        if (startsName && previous > 0 && IsTableKeyword(kept[previous - 1])) {
            const TableName* table = names.FindBare(NameOf(tokens[i]));
            if (table && table->Internal() != table->name) {
                kept.push_back(SqliteName(*table));
                continue;
            }
        }
        kept.push_back(tokens[i]);
    }
    tokens = std::move(kept);
}

// T-SQL may leave out the FROM of "DELETE [FROM] t"; SQLite may not.
void AddFromToDelete(Tokens& tokens)
{
    size_t verb = NextSignificant(tokens, 0);
    if (verb == tokens.size() || !tokens[verb].IsWord("delete")) return;
    size_t next = NextSignificant(tokens, verb + 1);
    if (next < tokens.size() && !tokens[next].IsWord("from")) tokens.insert(tokens.begin() + static_cast<std::ptrdiff_t>(next), {Kind::Word, "FROM "});
}

// 0x0AFF becomes the SQLite blob x'0AFF'.
void WriteBinaryAsBlobs(Tokens& tokens)
{
    for (SqlToken& token : tokens)
        if (token.kind == Kind::Binary) token = {Kind::String, "x'" + token.text.substr(2) + "'"};
}

// SELECT [DISTINCT|ALL] TOP n ... becomes SELECT [DISTINCT|ALL] ... LIMIT n,
// for the outermost SELECT of the statement.
void MoveTopToLimit(Tokens& tokens)
{
    size_t select = NextSignificant(tokens, 0);
    if (select == tokens.size() || !tokens[select].IsWord("select")) return;
    size_t top = NextSignificant(tokens, select + 1);
    if (top < tokens.size() && (tokens[top].IsWord("distinct") || tokens[top].IsWord("all")))
        top = NextSignificant(tokens, top + 1);
    if (top == tokens.size() || !tokens[top].IsWord("top")) return;

    size_t count = NextSignificant(tokens, top + 1);
    bool parenthesized = IsSymbol(tokens, count, '(');
    if (parenthesized) count = NextSignificant(tokens, count + 1);
    if (count == tokens.size() || tokens[count].kind != Kind::Number) return;
    size_t last = count;
    if (parenthesized) {
        last = NextSignificant(tokens, count + 1);
        if (!IsSymbol(tokens, last, ')')) return;
    }
    std::string limit = " LIMIT " + tokens[count].text;
    tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(top), tokens.begin() + static_cast<std::ptrdiff_t>(last + 1));

    size_t end = tokens.size();
    while (end > 0 && (!tokens[end - 1].IsSignificant() || IsSymbol(tokens, end - 1, ';'))) --end;
    tokens.insert(tokens.begin() + static_cast<std::ptrdiff_t>(end), {Kind::Word, limit});
}

}  // namespace

StatementKind ClassifyStatement(std::string_view tsql)
{
    Tokens tokens = LexTsql(tsql);
    size_t first = NextSignificant(tokens, 0);
    if (first == tokens.size()) return StatementKind::Empty;
    const SqlToken& word = tokens[first];
    if (word.IsWord("set")) return StatementKind::Set;
    if (word.IsWord("use")) return StatementKind::Use;
    if (word.IsWord("commit") || word.IsWord("rollback") || word.IsWord("save")) return StatementKind::Transaction;
    size_t second = NextSignificant(tokens, first + 1);
    if (second < tokens.size()) {
        const SqlToken& next = tokens[second];
        if (word.IsWord("begin") && (next.IsWord("tran") || next.IsWord("transaction")))
            return StatementKind::Transaction;
        if (word.IsWord("if") && next.IsWord("@@trancount")) return StatementKind::Transaction;
    }
    return StatementKind::Query;
}

std::string UseTarget(std::string_view tsql)
{
    Tokens tokens = LexTsql(tsql);
    size_t name = NextSignificant(tokens, NextSignificant(tokens, 0) + 1);
    if (name >= tokens.size()) return {};
    const std::string& text = tokens[name].text;
    return tokens[name].kind == Kind::QuotedName ? text.substr(1, text.size() - 2) : text;
}

std::vector<std::string> SplitStatements(std::string_view batch)
{
    std::vector<std::string> statements(1);
    for (const SqlToken& token : LexTsql(batch)) {
        if (token.kind == Kind::Symbol && token.text == ";")
            statements.emplace_back();
        else
            statements.back() += token.text;
    }
    std::erase_if(statements, [](const std::string& s) { return ClassifyStatement(s) == StatementKind::Empty; });
    return statements;
}

std::string TranslateToSqlite(std::string_view tsql, const ObjectNames& names, const std::string& codePage)
{
    Tokens tokens = LexTsql(tsql);
    JoinStringsWithBars(tokens);
    WriteBinaryAsBlobs(tokens);
    ReplaceServerFunctions(tokens);
    CallConvertFunction(tokens);
    QualifyTableNames(tokens, names);
    AddFromToDelete(tokens);
    ConvertCasts(tokens, !codePage.empty());
    ConvertOperands(tokens, names, !codePage.empty());
    PassLiteralsThroughCodePage(tokens, codePage);
    DropNationalPrefix(tokens);
    QuoteNamesWithBrackets(tokens);
    MoveTopToLimit(tokens);
    return JoinTokens(tokens);
}

std::vector<std::string> DeclaredParameterNames(std::string_view declarations)
{
    std::vector<std::string> names;
    for (const SqlToken& token : LexTsql(declarations)) {
        if (token.kind == Kind::Word && token.text.size() > 1 && token.text[0] == '@' && token.text[1] != '@')
            names.push_back(token.text);
    }
    return names;
}

}  // namespace scribant::tds
