#pragma once

#include <string>
#include <vector>

#include "core/FilePath.h"
#include "core/LineBuffer.h"
#include "core/ProjectNames.h"

namespace scribant {

inline constexpr const char* kDefaultTitle = "Morvane Delphi Scribant V1.0";

// What a session of the program has, owned by the front end (one per
// process): its directories, its settings and the database's table list.
// Texts are code-page bytes; the three directories are paths.
struct SessionState {
    FilePath AppDir;    // directory of the executable, ending in "/"
    FilePath DataDir;   // AppDir + "data/", unless a front end points elsewhere
    FilePath SavePath;  // the save directory
    std::string AppTitle = kDefaultTitle;
    // The names of the last generate, which the settings file keeps for the
    // next run.
    ProjectNames Names;
    // Whether the last generate asked for the table's buttons, which the
    // settings file keeps too.
    bool TableButtons = false;
    LineList TableNames;
    // Whether commands store their settings in the settings file. The desktop
    // program always does; the command-line generator only when asked.
    bool PersistSettings = true;
};

// Values at start: AppDir from `appDir` (the executable's directory when
// empty), DataDir below it, SavePath = AppDir, empty lists.
void InitSession(SessionState& state, const FilePath& appDir = {});

// Where an installed program keeps its data when the directory beside it is
// not writable (a system-wide install used by an ordinary user):
// $XDG_DATA_HOME/scribant/data/, else ~/.local/share/scribant/data/. Made on
// first use and given a copy of each missing file of the installed data
// directory, so the templates stay editable and the settings and link file
// can be stored. Leaves DataDir alone when it is writable or when no user
// directory can be made.
void UseUserDataDirWhenReadOnly(SessionState& state);

FilePath SettingsFilePath(const SessionState& state);
FilePath TemplateDir(const FilePath& dataDir, OutputProfile profile);  // the profile's templates
FilePath LinkFilePath(const SessionState& state);

}  // namespace scribant
