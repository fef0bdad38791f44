#pragma once

// The save cases the engine and the window both run: files already in the
// save directory, the user's answer, and what the directory holds afterwards.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "generate/Commands.h"
#include "tests/support/TempDir.h"

namespace scribant::testing {

// File name -> content. kNew stands for the text the save writes to that file.
using Files = std::map<std::string, std::string>;
inline const std::string kNew = "<the new text>";

enum class SaveFault {
    None,
    ReadOnlyDir,     // the save directory is read-only, so no backup can be made there
    ReadOnlyBackup,  // Unit1.~pas exists read-only
    ReadOnlyUnit,    // Unit1.pas itself is read-only
    LinkedUnit,      // Unit1.pas is a symbolic link to ../real/Unit1.pas, which holds before's content
    LinkedUnitInReadOnlyDir,  // both: the linked file could be replaced, but its backup cannot be made
};

inline bool LinksUnit(SaveFault f) { return f == SaveFault::LinkedUnit || f == SaveFault::LinkedUnitInReadOnlyDir; }
inline bool MakesDirReadOnly(SaveFault f) { return f == SaveFault::ReadOnlyDir || f == SaveFault::LinkedUnitInReadOnlyDir; }

struct SaveCase {
    const char* name;
    Files before;
    SaveFault fault = SaveFault::None;
    bool answer = false;                   // to the question, when asked
    std::vector<std::string> asked;        // the files the question names; empty: not asked
    Files after;                           // every file of the directory afterwards
    std::string errorFile;                 // the file "Cannot create file" names; empty: no error
};

inline void PrintTo(const SaveCase& c, std::ostream* out) { *out << c.name; }

inline const std::vector<SaveCase>& SaveCases()
{
    static const std::vector<SaveCase> cases = {
        {"new directory", {}, SaveFault::None, false, {},
         {{"Project1.dpr", kNew}, {"Unit1.pas", kNew}, {"Unit1.dfm", kNew}}, ""},
        {"identical files", {{"Project1.dpr", kNew}, {"Unit1.pas", kNew}, {"Unit1.dfm", kNew}}, SaveFault::None,
         false, {}, {{"Project1.dpr", kNew}, {"Unit1.pas", kNew}, {"Unit1.dfm", kNew}}, ""},
        {"differing, answered No",
         {{"Project1.dpr", kNew}, {"Unit1.pas", "edited unit"}, {"Unit1.dfm", "edited form"}}, SaveFault::None,
         false, {"Unit1.pas", "Unit1.dfm"},
         {{"Project1.dpr", kNew}, {"Unit1.pas", "edited unit"}, {"Unit1.dfm", "edited form"}}, ""},
        {"differing, answered Yes",
         {{"Project1.dpr", kNew}, {"Unit1.pas", "edited unit"}, {"Unit1.dfm", "edited form"}}, SaveFault::None,
         true, {"Unit1.pas", "Unit1.dfm"},
         {{"Project1.dpr", kNew}, {"Unit1.pas", kNew}, {"Unit1.~pas", "edited unit"}, {"Unit1.dfm", kNew},
          {"Unit1.~dfm", "edited form"}}, ""},
        {"one missing, one differing", {{"Project1.dpr", "edited project"}}, SaveFault::None, true,
         {"Project1.dpr"},
         {{"Project1.dpr", kNew}, {"Project1.~dpr", "edited project"}, {"Unit1.pas", kNew}, {"Unit1.dfm", kNew}},
         ""},
        // Neither the backup nor the file can be made there: the file is named.
        {"read-only directory", {{"Unit1.pas", "edited unit"}}, SaveFault::ReadOnlyDir, true, {"Unit1.pas"},
         {{"Unit1.pas", "edited unit"}}, "Unit1.pas"},
        {"read-only backup", {{"Unit1.pas", "edited unit"}, {"Unit1.~pas", "older unit"}},
         SaveFault::ReadOnlyBackup, true, {"Unit1.pas"}, {{"Unit1.pas", "edited unit"}, {"Unit1.~pas", "older unit"}},
         "Unit1.~pas"},
        {"read-only differing file", {{"Unit1.pas", "edited unit"}}, SaveFault::ReadOnlyUnit, true, {"Unit1.pas"},
         {{"Unit1.pas", "edited unit"}}, "Unit1.pas"},
        {"symbolic link", {{"Unit1.pas", "edited unit"}}, SaveFault::LinkedUnit, true, {"Unit1.pas"},
         {{"Project1.dpr", kNew}, {"Unit1.pas", kNew}, {"Unit1.~pas", "edited unit"}, {"Unit1.dfm", kNew}}, ""},
        {"symbolic link, no room for the backup", {{"Unit1.pas", "edited unit"}},
         SaveFault::LinkedUnitInReadOnlyDir, true, {"Unit1.pas"}, {{"Unit1.pas", "edited unit"}}, "Unit1.~pas"},
    };
    return cases;
}

// Files left alone carry this modification time, set before the save.
inline constexpr time_t kOldTime = 1000000000;

class SaveCaseDir {
public:
    // `out` is made below `root`; real/ beside it holds a linked file.
    SaveCaseDir(const std::string& root, const ProjectTexts& tabs)
        : out_(root + "out/"), real_(root + "real/"), tabs_(tabs)
    {
    }
    const std::string& Out() const { return out_; }

    void Arrange(const SaveCase& c) const
    {
        MakeDir(out_);
        MakeDir(real_);
        for (const auto& [name, content] : c.before) {
            std::string path = out_ + name;
            if (LinksUnit(c.fault) && name == "Unit1.pas") {
                std::filesystem::create_symlink("../real/Unit1.pas", path);
                path = real_ + name;
            }
            WriteFile(path, Resolve(name, content));
            SetOldTime(path);
        }
        if (c.fault == SaveFault::ReadOnlyBackup) ::chmod((out_ + "Unit1.~pas").c_str(), 0444);
        if (c.fault == SaveFault::ReadOnlyUnit) ::chmod((out_ + "Unit1.pas").c_str(), 0444);
        if (MakesDirReadOnly(c.fault)) ::chmod(out_.c_str(), 0555);
    }

    // The directory holds exactly `after` (and the base directory); files whose content did not change
    // kept their modification time, so they were not written again.
    void ExpectOutcome(const SaveCase& c) const
    {
        std::map<std::string, std::string> expected, found;
        for (const auto& [name, content] : c.after) expected[name] = Resolve(name, content);
        // The texts as generated that a save keeps for merging are the merge
        // tests' business.
        for (const auto& entry : std::filesystem::directory_iterator(out_))
            if (entry.path().filename() != kBaseDir)
                found[entry.path().filename().string()] = ReadFile(entry.path().string());
        EXPECT_EQ(found, expected);
        for (const auto& [name, content] : found) {
            auto before = c.before.find(name);
            if (before != c.before.end() && Resolve(name, before->second) == content) {
                EXPECT_EQ(MTime(out_ + name), kOldTime) << name << " was written again";
            }
        }
        if (LinksUnit(c.fault)) {
            EXPECT_TRUE(std::filesystem::is_symlink(out_ + "Unit1.pas")) << "the link was replaced";
            EXPECT_EQ(ReadFile(real_ + "Unit1.pas"), expected["Unit1.pas"]);
        }
    }

    std::vector<std::string> Paths(const std::vector<std::string>& names) const
    {
        std::vector<std::string> paths;
        for (const auto& name : names) paths.push_back(out_ + name);
        return paths;
    }

private:
    std::string Resolve(const std::string& name, const std::string& content) const
    {
        if (content != kNew) return content;
        if (name.ends_with(".dpr")) return tabs_.program;
        return name.ends_with(".pas") ? tabs_.unit : tabs_.form;
    }
    static void SetOldTime(const std::string& path)
    {
        const timespec times[2] = {{kOldTime, 0}, {kOldTime, 0}};
        ::utimensat(AT_FDCWD, path.c_str(), times, 0);
    }
    static time_t MTime(const std::string& path)
    {
        struct stat st {};
        ::stat(path.c_str(), &st);
        return st.st_mtime;
    }

    std::string out_, real_;
    ProjectTexts tabs_;
};

}  // namespace scribant::testing
