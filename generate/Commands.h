#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Inputs.h"
#include "core/ProjectSettings.h"
#include "core/SessionState.h"

namespace scribant {

class ColumnSource;

// The texts of the three code tabs, as code-page bytes with CR LF breaks.
// For the Lazarus profile they are the program (.lpr), the unit and the form
// (.lfm), and `lpi` holds the project file, which no tab shows.
struct CodeTabs {
    std::string mmoDpr;
    std::string mmoPas;
    std::string mmoDfm;
    std::string lpi;
    // What the user should know of the generated methods, for the front end
    // to show: empty, or why a table got no update or delete.
    std::string notice{};
};

// One file a save writes: its name and its text.
struct OutputFile {
    std::string name;
    const std::string* text;
};

// The files of the tabs, named from the session: PrgName.dpr, UnitName.pas
// and UnitName.dfm, or for Lazarus PrgName.lpr, UnitName.pas, UnitName.lfm
// and PrgName.lpi.
std::vector<OutputFile> OutputFiles(const SessionState& state, const CodeTabs& tabs);

// Reset: empties the fragment buffers and the three tabs.
void actInitExecute(SessionState& state, CodeTabs& tabs);

// Loads the three templates (every line break made CR LF) into the tabs, in
// the order project, unit, form. Throws "Cannot open file <path>"; the tabs
// loaded before the failing one keep their text.
void LoadTemplates(const SessionState& state, CodeTabs& tabs);

// Fills the placeholders of the three tabs: project, unit, then form file.
// A buffer's text is moved into its tab rather than copied when it can be,
// leaving the buffer empty.
void FillTemplates(SessionState& state, CodeTabs& tabs);

// What a front end may show while generate runs: the tabs emptied by the
// reset, and the tab captions once the project settings are taken.
struct GenerateEvents {
    std::function<void()> reset;
    std::function<void(const TabCaptions&)> captionsSet;
};

// Generate: checks the typed names (a bad one changes nothing), then reset,
// project settings, reading the templates, control set, data-access stage
// (columns from `columns` when a table is named), and the fills. Stops at the
// first failure; what the steps before it changed stays. The tabs stay empty
// until the fills, except that a template that cannot be read leaves the
// tabs read before it holding their templates.
void actGenCodeExecute(SessionState& state, const MainWindowInputs& inputs, CodeTabs& tabs, ColumnSource* columns,
                       const GenerateEvents& events = {});

// The path of an output file: the save directory joined with one "/" when it
// does not end in one; an empty directory means the current one.
std::string OutputFilePath(const std::string& savePath, const std::string& fileName);

// Asked once, with the paths of the existing files that differ from their
// texts; true lets the save replace them (keeping backups).
using ReplaceConsent = std::function<bool(const std::vector<std::string>& differing)>;

// Save: compares PrgName.dpr, UnitName.pas and UnitName.dfm in the directory
// of the path edit with the three tabs. When some existing file differs,
// `consent` is asked (an empty one refuses); a refusal returns nothing, having
// changed nothing. Otherwise it takes the path edit as the save directory,
// stores the settings and carries out the save (WriteSavePlan): backups
// first, then new and differing files, each replaced atomically; identical
// files stay untouched and directories are never created. Returns the
// confirmation text listing the three paths. Throws "Unable to write to ...",
// "Cannot open file ..." or "Cannot create file ..." naming the file.
std::optional<std::string> actSaveFileExecute(SessionState& state, const std::string& edtFileSavePath,
                                              const CodeTabs& tabs, const ReplaceConsent& consent = {});

}  // namespace scribant
