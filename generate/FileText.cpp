/*
 * Converts between a profile's file bytes, engine text and terminal text. The profile picks the
 * variant's alternative when a text is made, and from then on the alternative alone tells the
 * encoding, so later calls need no profile.
 */
#include "generate/FileText.h"

#include "core/CodePage.h"

namespace scribant {

AnyFileText FileTextOf(OutputProfile profile, std::string bytes)
{
    if (profile == OutputProfile::Lazarus) return Utf8FileText(std::move(bytes));
    return CodePageFileText(std::move(bytes));
}

AnyFileText WrittenFileText(OutputProfile profile, const std::string& engineText)
{
    // Only this branch borrows engineText; the Lazarus branch owns the bytes it converted.
    if (profile == OutputProfile::Delphi7) return CodePageFileText::Viewing(engineText);
    return Utf8FileText(FileBytes(profile, engineText));
}

std::string_view BytesOf(const AnyFileText& text)
{
    return std::visit([](const auto& file) { return file.Bytes(); }, text);
}

std::string EngineTextOf(const AnyFileText& text)
{
    // The profile is read back from the alternative held, the reverse of FileTextOf.
    const OutputProfile profile =
        std::holds_alternative<Utf8FileText>(text) ? OutputProfile::Lazarus : OutputProfile::Delphi7;
    return EngineText(profile, BytesOf(text));
}

std::string TerminalText(const CodePageFileText& text) { return CodePageToUtf8(text.Bytes()); }

std::string TerminalText(const AnyFileText& text)
{
    return std::visit([](const auto& file) { return TerminalText(file); }, text);
}

}  // namespace scribant
