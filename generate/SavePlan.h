#pragma once

#include <optional>
#include <string>
#include <vector>

#include "generate/Commands.h"
#include "core/SessionState.h"

namespace scribant {

// How an output file compares with the text about to be written.
enum class TargetState {
    New,      // no file there: written
    Same,     // byte for byte the text: left untouched
    Differs,  // another text (or one that cannot be read): replaced only with consent
};

struct SaveTarget {
    std::string path;                      // as the file system spells it
    const std::string* tabText = nullptr;  // the tab's text, when the file holds it as it is
    std::string converted;                 // else the bytes its profile writes (FileBytes)
    TargetState state = TargetState::New;
    std::optional<std::string> current;    // the file's bytes now; nothing when new or unreadable

    // The bytes to write: megabytes at the largest inputs, so not copied
    // from a tab that needs no conversion.
    std::string_view Text() const { return tabText ? std::string_view(*tabText) : std::string_view(converted); }
};

// The output files of a save, in the order project, unit, form (and the
// Lazarus project file), each with the bytes its profile writes (FileBytes).
struct SavePlan {
    std::vector<SaveTarget> targets;

    // The paths of the targets that differ, in order.
    std::vector<std::string> Differing() const;
};

// Compares each output file of a save into `saveDir` (named from the session's
// PrgName and UnitName, in UTF-8 on disk) with its tab's text. Writes nothing.
// Something that is not a regular file (a directory, say) counts as new: the
// write reports it.
SavePlan PlanSave(const SessionState& state, const std::string& saveDir, const CodeTabs& tabs);

// Delphi's backup name: "~" after the extension's dot (Unit1.pas -> Unit1.~pas).
std::string BackupPath(const std::string& path);

// Carries the plan out. A differing file that cannot be replaced (read-only)
// stops the save with "Cannot create file <path>" before anything is written.
// Then the previous bytes of every differing file are kept in its backup,
// each written atomically with the file's own mode; a backup that cannot be
// written stops the save with "Cannot create file <backup>" before anything
// is replaced, and a differing file that cannot be read stops it with "Cannot
// open file <path>". Then new and differing files
// are written atomically, in order; a failing one ends the save with "Cannot
// create file <path>" and the files written before it stay. Same files are not
// touched.
void WriteSavePlan(const SavePlan& plan);

// The question before replacing: names the differing files and their backups.
std::string ReplaceQuestion(const std::vector<std::string>& differing);

}  // namespace scribant
