/*
 * Carries the session's settings between SessionState and one section of the ini file in DataDir.
 * Loading lays the stored values over those already in the state, so it belongs after InitSession,
 * which would wipe them, and after DataDir is settled. Saving reads the file again and changes its
 * own keys in that text before writing the whole back.
 */
#include "core/Settings.h"

#include <utility>

#include "core/Error.h"
#include "core/FileIo.h"
#include "core/IniDocument.h"

namespace scribant {

namespace {

constexpr const char* kSection = "SYSTEM";

bool HasLineBreak(const std::string& value) { return value.find_first_of("\r\n") != std::string::npos; }

// A flag as the file spells it: 1 or 0.
std::string FlagText(bool value) { return value ? "1" : "0"; }

}  // namespace

void LoadSettings(SessionState& state)
{
    auto bytes = ReadFileBytes(SettingsFilePath(state));
    if (!bytes) return;
    const IniDocument ini(*bytes);
    const std::pair<const char*, std::string*> keys[] = {
        {"Title", &state.AppTitle},      {"PrgName", &state.Names.PrgName},   {"UnitName", &state.Names.UnitName},
        {"FormClass", &state.Names.FormClass}, {"FormName", &state.Names.FormName}, {"FormCaption", &state.Names.FormCaption},
    };
    // An absent key yields no value and leaves its field alone, while a present but empty one is
    // moved in and empties it.
    for (const auto& [key, field] : keys)
        if (auto value = ini.Get(kSection, key)) *field = std::move(*value);
    if (auto path = ini.Get(kSection, "FileSavePath")) state.SavePath = FilePath::FromEngineText(*path);
    if (auto name = ini.Get(kSection, "Profile"))
        if (auto profile = ProfileNamed(*name)) state.Names.Profile = *profile;
    // An absent flag compares unequal to both texts, so the dereference is reached only when there
    // is a value.
    if (auto flag = ini.Get(kSection, "TableButtons"); flag == "1" || flag == "0") state.TableButtons = *flag == "1";
}

void SaveSettings(const SessionState& state)
{
    if (!state.PersistSettings) return;
    const FilePath path = SettingsFilePath(state);
    const std::string savePath = state.SavePath.EngineText();
    const std::string profile(ProfileName(state.Names.Profile));
    const std::string tableButtons = FlagText(state.TableButtons);
    // The table points at the state's fields and at the three local strings above, which must
    // therefore outlive the loop.
    const std::pair<const char*, const std::string*> keys[] = {
        {"FileSavePath", &savePath},   {"AppTitle", &state.AppTitle},   {"PrgName", &state.Names.PrgName},
        {"UnitName", &state.Names.UnitName}, {"FormClass", &state.Names.FormClass}, {"FormName", &state.Names.FormName},
        {"FormCaption", &state.Names.FormCaption}, {"Profile", &profile}, {"TableButtons", &tableButtons},
    };
    auto existing = ReadFileBytes(path);
    // A file we cannot read would be replaced by our keys alone.
    if (!existing && PathExists(path)) throw ScribantError(UnableToWriteTo(path));
    // A file that does not exist yet starts as an empty document.
    IniDocument ini(existing.value_or(std::string()));
    for (const auto& [key, value] : keys) {
        // A line break would end the value early and let the rest pose as a key.
        if (HasLineBreak(*value)) throw ScribantError(Message(MessageId::ValueHoldsLineBreak, {path.EngineText(), key}));
        ini.Set(kSection, key, *value);
    }
    // Reached only after every value has passed the check, so a rejected one leaves the file on
    // disk as it was.
    WriteFileAtomic(path, ini.Text(), UnableToWriteTo(path));
}

}  // namespace scribant
