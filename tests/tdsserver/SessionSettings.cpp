/*
 * Carries out SET statements that change how a session behaves. The text is lexed and reduced to
 * its significant tokens, the second token picks the option, and the third supplies the value,
 * which is looked up in a constant table. The session is written only after a match, so a failed
 * lookup returns its error with the session as it was. An empty result means "no error", whether
 * or not anything changed.
 */
#include "SessionSettings.h"

#include "ObjectNames.h"
#include "TsqlLexer.h"

#include <vector>

namespace scribant::tds {

namespace {

using Kind = SqlToken::Kind;

struct Language {
    std::string_view name;
    std::string_view alias;
    DateOrder order;
};

constexpr Language kLanguages[] = {
    {"us_english", "English", DateOrder::Mdy},
    {"British", "British English", DateOrder::Dmy},
    {"Deutsch", "German", DateOrder::Dmy},
    {"Français", "French", DateOrder::Dmy},
    {"Español", "Spanish", DateOrder::Dmy},
    {"Italiano", "Italian", DateOrder::Dmy},
    {"Nederlands", "Dutch", DateOrder::Dmy},
    {"Português", "Portuguese", DateOrder::Dmy},
    {"polski", "Polish", DateOrder::Dmy},
    {"русский", "Russian", DateOrder::Dmy},
    {"Svenska", "Swedish", DateOrder::Ymd},
    {"日本語", "Japanese", DateOrder::Ymd},
    {"한국어", "Korean", DateOrder::Ymd},
    {"简体中文", "Simplified Chinese", DateOrder::Ymd},
    {"繁體中文", "Traditional Chinese", DateOrder::Ymd},
};

constexpr std::pair<std::string_view, DateOrder> kDateOrders[] = {
    {"mdy", DateOrder::Mdy}, {"dmy", DateOrder::Dmy}, {"ymd", DateOrder::Ymd},
    {"ydm", DateOrder::Ydm}, {"myd", DateOrder::Myd}, {"dym", DateOrder::Dym},
};

ServerMessage Error(int32_t number, std::string text)
{
    ServerMessage message;
    message.number = number;
    message.text = std::move(text);
    return message;
}

// An option's value as written: a word, a [name] or a '...' string.
std::string ValueText(const SqlToken& token)
{
    // The token text still carries its quotes, so '...' loses one character at each end and N'...'
    // loses three in all: N'dmy' has 6 characters, and substr(2, 3) leaves dmy.
    if (token.kind == Kind::String) return token.text.substr(1, token.text.size() - 2);
    if (token.kind == Kind::NString) return token.text.substr(2, token.text.size() - 3);
    return NameOf(token);
}

std::optional<ServerMessage> SetDateFormat(const std::string& value, SessionState& session)
{
    for (const auto& [name, order] : kDateOrders) {
        if (!SameName(value, name)) continue;
        session.dateOrder = order;
        return std::nullopt;
    }
    return Error(2741, "SET DATEFORMAT date order '" + value + "' is invalid.");
}

std::optional<ServerMessage> SetLanguage(const std::string& value, SessionState& session)
{
    for (const Language& language : kLanguages) {
        if (!SameName(value, language.name) && !SameName(value, language.alias)) continue;
        // The table's own name is stored, not the text given, so SET LANGUAGE german leaves
        // "Deutsch" in the session.
        session.language = language.name;
        // This replaces an order chosen earlier with SET DATEFORMAT; a SET DATEFORMAT that comes
        // later wins in turn.
        session.dateOrder = language.order;
        return std::nullopt;
    }
    return Error(2740, "SET LANGUAGE failed because '" + value +
                           "' is not an official language name or a language alias on this SQL Server.");
}

}  // namespace

std::optional<ServerMessage> ApplySetStatement(std::string_view tsql, SessionState& session)
{
    std::vector<SqlToken> words;
    for (SqlToken& token : LexTsql(tsql))
        if (token.IsSignificant()) words.push_back(std::move(token));
    // Only the form SET option value is handled; any other token count, empty text included,
    // returns without error or effect. The first token is not compared with SET, so callers must
    // pass a SET statement.
    if (words.size() != 3) return std::nullopt;
    const SqlToken& option = words[1];
    if (option.IsWord("nocount") && (words[2].IsWord("on") || words[2].IsWord("off"))) session.noCount = words[2].IsWord("on");
    if (option.IsWord("dateformat")) return SetDateFormat(ValueText(words[2]), session);
    if (option.IsWord("language")) return SetLanguage(ValueText(words[2]), session);
    return std::nullopt;
}

}  // namespace scribant::tds
