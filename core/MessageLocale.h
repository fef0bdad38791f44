#pragma once

#include <cstdlib>
#include <string>
#include <string_view>

namespace scribant {

// The language of the programs' messages (never of the generated code): their
// own texts, which are Chinese, or English.
enum class MessageLanguage { Own, English };

// The locale messages follow, found as the C library finds LC_MESSAGES's:
// LC_ALL, else LC_MESSAGES, else LANG, the first that is set and not empty;
// empty when none is. Read from the environment, so the choice holds whether
// or not the locale is installed on the machine.
inline std::string MessagesLocale()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return value;
    return {};
}

// A Chinese locale ("zh_CN.UTF-8", "zh_TW", "zh"), the C or POSIX locale
// ("C.UTF-8" too) and none keep the programs' own texts; any other gets English.
inline MessageLanguage MessageLanguageOf(std::string_view locale)
{
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    const bool own = language.empty() || language == "C" || language == "POSIX" || language == "zh";
    return own ? MessageLanguage::Own : MessageLanguage::English;
}

}  // namespace scribant
