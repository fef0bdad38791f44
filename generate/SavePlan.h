#pragma once

#include <optional>
#include <string>
#include <vector>

#include "generate/Generate.h"
#include "generate/TextMerge.h"

namespace scribant {

// How an output file compares with the text about to be written.
enum class TargetState {
    New,      // no file there: written
    Same,     // byte for byte the text: left untouched
    Differs,  // another text (or one that cannot be read): replaced only with consent
};

// What the user chose for the differing files of a save.
enum class SaveChoice {
    Cancel,   // write nothing
    Replace,  // write the new texts, keeping backups
    Merge,    // write the merges where there is a base, the new texts elsewhere, keeping backups
};

struct SaveTarget {
    std::string path;                      // as the file system spells it
    const std::string* tabText = nullptr;  // the tab's text, when the file holds it as it is
    std::string converted;                 // else the bytes its profile writes (FileBytes)
    TargetState state = TargetState::New;
    std::optional<std::string> current;    // the file's bytes now; nothing when new or unreadable
    // For a differing file whose base was kept by an earlier save: the
    // user's changes since then applied onto the new text.
    std::optional<MergedText> merge;
    // The bytes as generated, kept after the save as the base of the next
    // merge; nothing when the save keeps none.
    std::optional<std::string> nextBase;

    // The bytes to write: megabytes at the largest inputs, so not copied
    // from a tab that needs no conversion.
    std::string_view Text() const { return tabText ? std::string_view(*tabText) : std::string_view(converted); }
    // The bytes the choice writes.
    std::string_view Written(SaveChoice choice) const
    {
        return choice == SaveChoice::Merge && merge ? std::string_view(merge->text) : Text();
    }
};

// The output files of a save, in the order project, unit, form (and the
// Lazarus project file), each with the bytes its profile writes (FileBytes).
struct SavePlan {
    std::vector<SaveTarget> targets;

    // The paths of the targets that differ, in order.
    std::vector<std::string> Differing() const;
    // Whether every differing file has a merge.
    bool AllMergeable() const;
};

// Where a save keeps the texts as generated: a hidden directory of the save
// directory, one file per output file, named as it is.
inline constexpr const char* kBaseDir = ".scribant";
std::string BasePath(const std::string& outputPath);

// What a save writes: `tabs` into the files of a project named `names`;
// `generated` holds the texts as generated, which become the base of later
// merges (null when there are none to keep).
struct SaveSource {
    const ProjectNames& names;
    const CodeTabs& tabs;
    const CodeTabs* generated = nullptr;
};

// Compares each output file of a save into `saveDir` (named from the
// project's names, in UTF-8 on disk) with its tab's text, and merges each
// differing file that has a base. Writes nothing.
// Something that is not a regular file (a directory, say) counts as new: the
// write reports it.
SavePlan PlanSave(const SaveSource& source, const std::string& saveDir);

// Delphi's backup name: "~" after the extension's dot (Unit1.pas -> Unit1.~pas).
std::string BackupPath(const std::string& path);

// Carries the plan out with the choice made for the differing files. A
// differing file that cannot be replaced (read-only) stops the save with
// "Cannot create file <path>" before anything is written. Then the previous
// bytes of every file to be replaced are kept in its backup, each written
// atomically with the file's own mode; a backup that cannot be written stops
// the save with "Cannot create file <backup>" before anything is replaced,
// and a differing file that cannot be read stops it with "Cannot open file
// <path>". Then new and replaced files are written atomically, in order; a
// failing one ends the save with "Cannot create file <path>" and the files
// written before it stay. Files whose bytes would not change are not
// touched. Last, the bases are written.
void WriteSavePlan(const SavePlan& plan, SaveChoice choice);

}  // namespace scribant
