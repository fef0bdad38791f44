// The settings file reader and updater. Invariants: parsing any bytes and
// writing them back unchanged gives the same bytes; after Set, the key reads
// back as set and every other key of every section reads as before.
#include "core/IniDocument.h"
#include "core/Text.h"
#include "fuzz/FuzzInput.h"

using namespace scribant;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto pieces = fuzz::Pieces(data, size);
    const std::string& text = pieces[0];
    IniDocument ini(text);
    FUZZ_CHECK(ini.Text() == text);

    const std::string section = pieces.size() > 1 ? pieces[1] : "SYSTEM";
    const std::string key = pieces.size() > 2 ? pieces[2] : "PrgName";
    std::string value = pieces.size() > 3 ? pieces[3] : "Value";
    // Names and values the program writes: one line each, names without "=", ";", "[" or "]".
    auto plainName = [](const std::string& s) {
        return !s.empty() && s.find_first_of("=;[]\r\n") == std::string::npos && s.front() > ' ' && s.back() > ' ';
    };
    if (!plainName(section) || !plainName(key) || value.find_first_of("\r\n") != std::string::npos) return 0;

    const std::string probes[] = {"Title", "FileSavePath", "AppTitle", "PrgName", "UnitName", "FormName", "x"};
    const std::string sections[] = {"SYSTEM", "Other", section};
    std::vector<std::optional<std::string>> before;
    for (const auto& s : sections)
        for (const auto& k : probes) before.push_back(ini.Get(s, k));

    ini.Set(section, key, value);
    IniDocument reread(ini.Text());
    FUZZ_CHECK(reread.Get(section, key) == value);
    size_t i = 0;
    for (const auto& s : sections)
        for (const auto& k : probes) {
            bool same = EqualsIgnoringAsciiCase(s, section) && EqualsIgnoringAsciiCase(k, key);
            if (!same) FUZZ_CHECK(reread.Get(s, k) == before[i]);
            ++i;
        }
    return 0;
}
