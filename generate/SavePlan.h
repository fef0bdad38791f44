#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/FilePath.h"
#include "generate/FileText.h"
#include "generate/Generate.h"
#include "generate/FileMerge.h"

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
    FilePath path;
    AnyFileText text;  // the bytes its profile writes for the tab
    TargetState state = TargetState::New;
    std::optional<AnyFileText> current;  // the file's bytes now; nothing when new or unreadable
    // For a differing file whose base was kept by an earlier save and whose
    // tab still holds the text as generated: that base. A tab edited in the
    // window is the user's own text, written as it is, never merged.
    std::optional<AnyFileText> base;
    // The user's changes since the base applied onto the new text: made by
    // MergeSavePlan, only when merging was chosen.
    std::optional<MergedText> merge;
    // The bytes as generated, kept after the save as the base of the next
    // merge; nothing when the save keeps none.
    std::optional<AnyFileText> nextBase;

    // The bytes the choice writes.
    const AnyFileText& Written(SaveChoice choice) const
    {
        return choice == SaveChoice::Merge && merge ? merge->text : text;
    }
};

// The output files of a save, in the order project, unit, form (and the
// Lazarus project file), each with the bytes its profile writes.
struct SavePlan {
    std::vector<SaveTarget> targets;

    // The paths of the targets that differ, in order.
    std::vector<FilePath> Differing() const;
    // Whether every differing file has a base to merge with.
    bool AllMergeable() const;
};

// Where a save keeps the texts as generated: a hidden directory of the save
// directory, one file per output file, named as it is.
inline constexpr const char* kBaseDir = ".scribant";
FilePath BasePath(const FilePath& outputPath);

// What a save writes: `tabs` into the files of a project named `names`;
// `generated` holds the texts as generated, which become the base of later
// merges (null when there are none to keep).
struct SaveSource {
    const ProjectNames& names;
    const ProjectTexts& texts;  // as the tabs hold them
    const ProjectTexts* generated = nullptr;
};

// Compares each output file of a save into `saveDir` (named from the
// project's names, in UTF-8 on disk) with its tab's text, and reads the base
// of each differing file that can be merged. Merges nothing, writes nothing.
// Something that is not a regular file (a directory, say) counts as new: the
// write reports it.
SavePlan PlanSave(const SaveSource& source, const FilePath& saveDir);

// Merges each differing file that has a base: the user's changes since then
// applied onto the new text; a file unchanged since its base takes the new
// text. Run only for a save that merges, so a replace needs no merging at
// all.
void MergeSavePlan(SavePlan& plan);

// Delphi's backup name: "~" after the extension's dot (Unit1.pas -> Unit1.~pas).
FilePath BackupPath(const FilePath& path);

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
