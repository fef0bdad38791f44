/*
 * Converts an engine message to UTF-8 and, unless the engine's own language is wanted, swaps known
 * lines for English ones.
 */
#include "cli/EngineMessages.h"

#include <string_view>
#include <utility>

#include "core/CodePage.h"
#include "core/Text.h"

namespace scribant::cli {

namespace {

// The engine's fixed texts that scribant-gen prints, worded as the window's
// English translation words them.
constexpr std::pair<std::string_view, std::string_view> kEnglish[] = {
    {"连接失败", "Connection failed"},
    {"代码保存成功", "Code saved"},
};

std::string_view InEnglish(std::string_view line)
{
    // Only a whole line matches; one with extra text around a known phrase passes through
    // unchanged.
    for (const auto& [own, english] : kEnglish)
        if (line == own) return english;
    return line;
}

}  // namespace

std::string EngineMessage(const std::string& codePageText, MessageLanguage language)
{
    const std::string text = CodePageToUtf8(codePageText);
    if (language == MessageLanguage::Own) return text;
    std::string shown;
    // Copies line by line, keeping each line break; a text ending in one yields a last empty line,
    // so nothing is lost.
    for (size_t start = 0;;) {
        const size_t end = text.find(kCrLf, start);
        shown += InEnglish(std::string_view(text).substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos) return shown;
        shown += kCrLf;
        start = end + kCrLf.size();
    }
}

}  // namespace scribant::cli
