#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Inputs.h"
#include "core/ProjectSettings.h"
#include "core/SessionState.h"
#include "generate/Generate.h"
#include "generate/SavePlan.h"

namespace scribant {

// What a front end may show while generate runs: the tabs emptied by the
// reset, and the tab captions once the project settings are taken.
struct GenerateEvents {
    std::function<void()> reset;
    std::function<void(const TabCaptions&)> captionsSet;
};

// The generate command of both front ends: checks the typed names (a bad
// one changes nothing), then resets, takes the project inputs and the
// table-buttons choice into the session and stores its settings
// (actPrgSetExecute), reads the profile's templates and runs Generate into
// `project`. Stops at the first failure;
// what the steps before it changed stays, and a template that cannot be read
// leaves `project.texts` holding the templates read before it.
void actGenCodeExecute(SessionState& state, const MainWindowInputs& inputs, GeneratedProject& project,
                       ColumnSource* columns, const GenerateEvents& events = {});


// Asked once when some existing file differs from its text, with the plan:
// the differing files, and which have a base to merge with. An empty one
// cancels.
using SaveConsent = std::function<SaveChoice(const SavePlan& plan)>;

// A file the save merged: the user's edits kept in the new text.
struct MergedFile {
    size_t index;      // of the file among the project's files (OutputFiles)
    FilePath path;
    std::string text;  // the merged text, as engine text
    // What both sides changed, each left between conflict markers and named
    // as MergedText names it.
    std::vector<std::string> conflicts;
    bool keptEdits;  // whether the merge differs from the new text: the user had edits
};

struct SaveOutcome {
    // "Code saved" and the paths, one a line.
    Message confirmation{MessageId::CodeSaved};
    std::vector<MergedFile> merged;
    int Conflicts() const;
};

// Save: compares the files of the source in `saveDir` (the save path typed)
// with its texts (PlanSave). When some existing file differs, `consent` is
// asked; a cancel returns nothing, having changed nothing. Otherwise it takes
// `saveDir` as the save directory, stores the settings and carries out
// the save (WriteSavePlan): backups first, then new and changed files, each
// replaced atomically, then the texts as generated, kept in the save
// directory's .scribant/ as the base of the next merge; files that would not
// change stay untouched and the save directory is never created. Throws
// "Unable to write to ...", "Cannot open file ..." or "Cannot create file
// ..." naming the file.
std::optional<SaveOutcome> actSaveFileExecute(SessionState& state, const FilePath& saveDir,
                                              const SaveSource& source, const SaveConsent& consent = {});

// The second half of a save, for a front end that planned it (PlanSave) and
// chose for the differing files itself: merges when the choice is Merge
// (MergeSavePlan), takes `saveDir` as the save directory, stores the
// settings and writes the plan.
SaveOutcome SavePlanned(SessionState& state, const FilePath& saveDir, SavePlan& plan, SaveChoice choice);

}  // namespace scribant
