/*
 * Names are settled in two passes: the first cleans every table name and records its case-folded
 * form, the second hands names out in order, so a numbered name can also avoid a table that comes
 * later.
 */
#include "cli/TableDirs.h"

#include <set>

#include "core/FilePath.h"

namespace scribant::cli {

namespace {

constexpr size_t kMaxNameBytes = 200;  // leaves room below NAME_MAX (255) for a suffix

std::string SafeName(const std::string& table)
{
    std::string name = FilePath::FromEngineText(table).Utf8();  // as it will be on disk
    for (char& c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || byte < 0x20 || byte == 0x7F) c = '_';
    }
    // Otherwise "." or ".." would name the output directory itself or its parent; ".." becomes
    // "__".
    for (char& c : name) {
        if (c != '.') break;
        c = '_';
    }
    if (name.size() > kMaxNameBytes) {
        // A three-byte character at bytes 199 to 201 moves the cut back to 199.
        size_t cut = kMaxNameBytes;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
        name.resize(cut);
    }
    return name.empty() ? "_" : name;
}

std::string Folded(std::string name)
{
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return name;
}

}  // namespace

std::vector<FilePath> TableDirNames(const std::vector<std::string>& tables)
{
    std::vector<std::string> bases;
    std::set<std::string> ownNames;
    for (const auto& table : tables) {
        bases.push_back(SafeName(table));
        ownNames.insert(Folded(bases.back()));
    }
    std::set<std::string> taken;
    std::vector<FilePath> names;
    for (const auto& base : bases) {
        std::string name = base;
        for (int n = 2; taken.contains(Folded(name)); ++n) {
            name = base + "-" + std::to_string(n);
            // The base is already taken, so going back to it keeps the loop running: "A", "a",
            // "a-2" become "A", "a-3", "a-2".
            if (ownNames.contains(Folded(name))) name = base;  // another table's own name: try the next number
        }
        taken.insert(Folded(name));
        names.push_back(FilePath::FromUtf8(std::move(name)));
    }
    return names;
}

}  // namespace scribant::cli
