/*
 * Rewrites CAST and CONVERT in a lexed statement, in place, as calls built by LiteralCall or
 * ExpressionCall. ConvertCasts walks the tokens and hands each cast or convert word to CastRewrite
 * or ConvertRewrite, which find the parts between the parentheses, ask TargetOf whether the type
 * qualifies and build the new tokens. An empty optional at any of these stages leaves the original
 * tokens as they are. Positions are plain indices into the one token vector, so they hold only
 * until its next erase or insert.
 */
#include "CastConversions.h"

#include "ConversionCalls.h"
#include "SqlServerTypes.h"

#include <optional>
#include <string>

namespace scribant::tds {

namespace {

using Kind = SqlToken::Kind;
using Tokens = std::vector<SqlToken>;

bool IsSymbol(const SqlToken& token, char symbol)
{
    return token.kind == Kind::Symbol && token.text[0] == symbol;
}

// The pointers lead into `tokens`, so they must be used before that vector changes.
std::vector<const SqlToken*> SignificantIn(const Tokens& tokens, size_t from, size_t to)
{
    std::vector<const SqlToken*> significant;
    for (size_t i = from; i < to; ++i)
        if (tokens[i].IsSignificant()) significant.push_back(&tokens[i]);
    return significant;
}

// The tokens at depth 1 inside the parentheses opening at `open` that
// `accept` picks, and the index of the closing one (tokens.size() when
// none closes).
template <typename Accept>
std::pair<std::vector<size_t>, size_t> TopLevel(const Tokens& tokens, size_t open, Accept accept)
{
    std::vector<size_t> picked;
    int depth = 0;
    for (size_t i = open; i < tokens.size(); ++i) {
        // What stands in nested parentheses is at depth 2 or more and is not picked: in
        // "(decimal(10, 2), x)" the comma at depth 1 is the one after the type, not the one
        // between 10 and 2.
        if (IsSymbol(tokens[i], '(')) ++depth;
        if (IsSymbol(tokens[i], ')') && --depth == 0) return {picked, i};
        if (depth == 1 && accept(tokens[i])) picked.push_back(i);
    }
    return {picked, tokens.size()};
}

// The type written between `from` and `to`, e.g. "decimal(10, 2)", if its
// values are converted as SQL Server converts them.
std::optional<ConversionTarget> TargetOf(const Tokens& tokens, size_t from, size_t to, bool codePage)
{
    std::vector<const SqlToken*> words = SignificantIn(tokens, from, to);
    if (words.empty() || (words[0]->kind != Kind::Word && words[0]->kind != Kind::QuotedName)) return std::nullopt;
    TypeSpec type{"", NameOf(*words[0]), {}};
    // "decimal(10, 2)" gives the arguments "10" and "2", since parentheses and commas are symbols
    // and fall through. Words are taken too, for a length written as max.
    for (size_t i = 1; i < words.size(); ++i)
        if (words[i]->kind == Kind::Number || words[i]->kind == Kind::Word) type.arguments.push_back(words[i]->text);
    std::optional<ColumnTypeFacts> facts = BuiltInType(type);
    if (!facts) return std::nullopt;
    TextConversion conversion = TextConversionOf(facts->xtype);
    if (conversion == TextConversion::None || (conversion == TextConversion::CodePage && !codePage)) return std::nullopt;
    return ConversionTarget{facts->xtype, facts->prec, facts->scale};
}

Tokens Call(const Tokens& tokens, size_t from, size_t to, const ConversionTarget& target, int style)
{
    std::span<const SqlToken> expression(tokens.begin() + static_cast<std::ptrdiff_t>(from),
                                         tokens.begin() + static_cast<std::ptrdiff_t>(to));
    // A literal is recognised by its significant tokens alone, but either call receives the whole
    // span, with whatever stands between them.
    if (std::optional<std::string> source = LiteralSource(SignificantIn(tokens, from, to)))
        return LiteralCall(expression, *source, target, style);
    return ExpressionCall(expression, target, style);
}

// What replaces a CAST or CONVERT and its parentheses, up to `close`.
struct Rewrite {
    Tokens call;
    size_t close;
};

// Gives tokens.size() unless the next significant token is "(", so the callers leave a cast or
// convert that is not written as a call untouched.
size_t OpeningAfter(const Tokens& tokens, size_t at)
{
    size_t open = at + 1;
    while (open < tokens.size() && !tokens[open].IsSignificant()) ++open;
    return open < tokens.size() && IsSymbol(tokens[open], '(') ? open : tokens.size();
}

// CAST(x AS t): the last AS at the top level ends x.
std::optional<Rewrite> CastRewrite(const Tokens& tokens, size_t at, bool codePage)
{
    size_t open = OpeningAfter(tokens, at);
    if (open == tokens.size()) return std::nullopt;
    auto [as, close] = TopLevel(tokens, open, [](const SqlToken& t) { return t.IsWord("as"); });
    if (as.empty() || close == tokens.size()) return std::nullopt;
    std::optional<ConversionTarget> target = TargetOf(tokens, as.back() + 1, close, codePage);
    if (!target) return std::nullopt;
    return Rewrite{Call(tokens, open + 1, as.back(), *target, 0), close};
}

// CONVERT(t, x[, style]); a style must be a number.
std::optional<Rewrite> ConvertRewrite(const Tokens& tokens, size_t at, bool codePage)
{
    size_t open = OpeningAfter(tokens, at);
    if (open == tokens.size()) return std::nullopt;
    auto [commas, close] = TopLevel(tokens, open, [](const SqlToken& t) { return IsSymbol(t, ','); });
    if (commas.empty() || close == tokens.size()) return std::nullopt;
    std::optional<ConversionTarget> target = TargetOf(tokens, open + 1, commas[0], codePage);
    if (!target) return std::nullopt;
    int style = 0;
    if (commas.size() > 1) {
        // In CONVERT(varchar(10), d, 120) the second top-level comma ends the expression d, and
        // the single number after it gives style 120. A style of several tokens, or one that is no
        // number, leaves the whole CONVERT as written.
        std::vector<const SqlToken*> written = SignificantIn(tokens, commas[1] + 1, close);
        if (written.size() != 1 || written[0]->kind != Kind::Number) return std::nullopt;
        style = std::stoi(written[0]->text);
    }
    return Rewrite{Call(tokens, commas[0] + 1, commas.size() > 1 ? commas[1] : close, *target, style), close};
}

}  // namespace

void ConvertCasts(std::vector<SqlToken>& tokens, bool codePage)
{
    // From the end, so each rewrite leaves the tokens before it where they were.
    for (size_t i = tokens.size(); i-- > 0;) {
        // A nested cast stands after the outer one's keyword, so it is met first, and the outer
        // expression then already holds the finished call.
        bool cast = tokens[i].IsWord("cast");
        if (!cast && !tokens[i].IsWord("convert")) continue;
        std::optional<Rewrite> rewrite = cast ? CastRewrite(tokens, i, codePage) : ConvertRewrite(tokens, i, codePage);
        if (!rewrite) continue;
        auto first = tokens.begin() + static_cast<std::ptrdiff_t>(i);
        // The erase takes the keyword through the closing parenthesis, hence the + 1. It also
        // invalidates `first`, so the insert position is computed anew from the index.
        tokens.erase(first, tokens.begin() + static_cast<std::ptrdiff_t>(rewrite->close) + 1);
        tokens.insert(tokens.begin() + static_cast<std::ptrdiff_t>(i), rewrite->call.begin(), rewrite->call.end());
    }
}

}  // namespace scribant::tds
