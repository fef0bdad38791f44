/*
 * Gives each output profile its template directory, file extensions and spelled name, and converts
 * texts between the engine's form and the bytes of the profile's files.
 */
#include "core/OutputProfile.h"

#include "core/CodePage.h"
#include "core/Text.h"

namespace scribant {

namespace {

constexpr ProfileFiles kDelphi7Files{"SBTemplates/", ".dpr", ".dfm", ""};
constexpr ProfileFiles kLazarusFiles{"LazarusTemplates/", ".lpr", ".lfm", ".lpi"};

}  // namespace

const ProfileFiles& FilesOf(OutputProfile profile)
{
    return profile == OutputProfile::Lazarus ? kLazarusFiles : kDelphi7Files;
}

std::string_view ProfileName(OutputProfile profile)
{
    return profile == OutputProfile::Lazarus ? "lazarus" : "delphi7";
}

std::optional<OutputProfile> ProfileNamed(std::string_view name)
{
    // Comparing through ProfileName keeps the spellings in one place; the match is case-sensitive,
    // and a new profile must join this list to be found.
    for (const OutputProfile profile : {OutputProfile::Delphi7, OutputProfile::Lazarus})
        if (name == ProfileName(profile)) return profile;
    return std::nullopt;
}

std::string FileBytes(OutputProfile profile, std::string_view text)
{
    if (profile == OutputProfile::Delphi7) return std::string(text);
    std::string utf8 = CodePageToUtf8(text);
    std::string lf;
    lf.reserve(utf8.size());
    // Drops a CR only when an LF follows: "a\r\nb" becomes "a\nb", while a lone CR stays.
    for (size_t i = 0; i < utf8.size(); ++i)
        if (!(utf8[i] == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n')) lf += utf8[i];
    return lf;
}

std::string EngineText(OutputProfile profile, std::string_view bytes)
{
    if (profile == OutputProfile::Delphi7) return std::string(bytes);
    return ToCrLf(Utf8ToCodePage(bytes));
}

}  // namespace scribant
