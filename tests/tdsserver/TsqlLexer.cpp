/*
 * Cuts T-SQL into a flat list of tokens in one left-to-right pass: LexTsql asks KindAt for the
 * kind and end of the token at a position and goes on from that end. Tokens keep their source text
 * unaltered, which is why JoinTokens is plain concatenation, while IsWord and NameOf interpret
 * that text when asked. Malformed input raises no error; an unterminated literal, quoted name or
 * block comment takes the rest of the text.
 */
#include "TsqlLexer.h"

#include <cctype>

namespace scribant::tds {

namespace {

bool IsWordStart(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '@' || c == '#' ||
           static_cast<unsigned char>(c) >= 0x80;  // any non-ASCII letter, e.g. Chinese names
}

// Digits and '$' continue a word but cannot start one: "a$1" is one Word, "$1" is a Symbol and a
// Number.
bool IsWordChar(char c)
{
    return IsWordStart(c) || (c >= '0' && c <= '9') || c == '$';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// End of a literal that starts at `pos` with `open` and closes with `close`;
// a doubled closing character stands for itself. Unterminated runs to the end.
size_t QuotedEnd(std::string_view sql, size_t pos, char close)
{
    // In 'a''b' the quote at index 2 is followed by another, so both are skipped, and the one at
    // index 5 closes the literal: the result is 6.
    for (size_t i = pos + 1; i < sql.size(); ++i) {
        if (sql[i] != close) continue;
        if (i + 1 < sql.size() && sql[i + 1] == close) {
            ++i;
            continue;
        }
        return i + 1;
    }
    return sql.size();
}

template <typename Predicate>
size_t SkipWhile(std::string_view sql, size_t pos, Predicate accept)
{
    while (pos < sql.size() && accept(sql[pos])) ++pos;
    return pos;
}

SqlToken::Kind KindAt(std::string_view sql, size_t pos, size_t& end)
{
    using Kind = SqlToken::Kind;
    char c = sql[pos];
    // At the last character '\0' stands in for the missing one, so none of the two-character forms
    // below match.
    char next = pos + 1 < sql.size() ? sql[pos + 1] : '\0';
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
        end = SkipWhile(sql, pos, [](char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; });
        return Kind::Space;
    }
    if (c == '-' && next == '-') {
        end = SkipWhile(sql, pos, [](char ch) { return ch != '\n'; });
        return Kind::Comment;
    }
    if (c == '/' && next == '*') {
        size_t close = sql.find("*/", pos + 2);
        end = close == std::string_view::npos ? sql.size() : close + 2;
        return Kind::Comment;
    }
    if (c == '\'') {
        end = QuotedEnd(sql, pos, '\'');
        return Kind::String;
    }
    // Tested before words, since N can start one; the search begins at the quote, one past the N.
    if ((c == 'N' || c == 'n') && next == '\'') {
        end = QuotedEnd(sql, pos + 1, '\'');
        return Kind::NString;
    }
    if (c == '[' || c == '"') {
        end = QuotedEnd(sql, pos, c == '[' ? ']' : '"');
        return Kind::QuotedName;
    }
    // Tested before numbers, or "0x0A" would split into Number "0" and Word "x0A".
    if (c == '0' && (next == 'x' || next == 'X')) {
        end = SkipWhile(sql, pos + 2, [](char ch) { return std::isxdigit(static_cast<unsigned char>(ch)) != 0; });
        return Kind::Binary;
    }
    if (IsDigit(c)) {
        end = SkipWhile(sql, pos, [](char ch) { return IsDigit(ch) || ch == '.'; });
        return Kind::Number;
    }
    if (IsWordStart(c)) {
        end = SkipWhile(sql, pos, IsWordChar);
        return Kind::Word;
    }
    // Like the branches above, this moves end past pos, which LexTsql's loop needs in order to
    // finish.
    end = pos + 1;
    return Kind::Symbol;
}

}  // namespace

bool SqlToken::IsWord(std::string_view word) const
{
    if (kind != Kind::Word || text.size() != word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i)
        if (LowerAscii(text[i]) != LowerAscii(word[i])) return false;
    return true;
}

std::vector<SqlToken> LexTsql(std::string_view sql)
{
    std::vector<SqlToken> tokens;
    for (size_t pos = 0; pos < sql.size();) {
        size_t end = pos;
        SqlToken::Kind kind = KindAt(sql, pos, end);
        tokens.push_back({kind, std::string(sql.substr(pos, end - pos))});
        pos = end;
    }
    return tokens;
}

std::string JoinTokens(const std::vector<SqlToken>& tokens)
{
    std::string sql;
    for (const SqlToken& token : tokens) sql += token.text;
    return sql;
}

std::string NameOf(const SqlToken& token)
{
    if (token.kind != SqlToken::Kind::QuotedName) return token.text;
    char close = token.text[0] == '[' ? ']' : '"';
    std::string name;
    for (size_t i = 1; i + 1 < token.text.size(); ++i) {
        name += token.text[i];
        // Steps over the second half of a doubled closing character: for "[a]]b]" it keeps a, one
        // ] and b, and the loop bound leaves out the last bracket.
        if (token.text[i] == close) ++i;
    }
    return name;
}

}  // namespace scribant::tds
