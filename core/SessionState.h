#pragma once

#include <string>
#include <vector>

#include "core/Inputs.h"
#include "core/LineBuffer.h"

namespace scribant {

using LineList = std::vector<std::string>;

// Ordered line lists the generators append to; template filling reads them.
// No line holds a line break.
struct FragmentBuffers {
    LineBuffer ControlDecls;
    LineBuffer ControlDfm;
    LineBuffer PrivateData;   // no writer: always empty
    LineBuffer PrivateFuncs;
    LineBuffer PublicData;    // no writer: always empty
    LineBuffer PublicFuncs;   // no writer: always empty
    LineBuffer GlobalFuncs;   // no writer: always empty
    LineBuffer FormFuncs;
    LineBuffer FormFuncHeads; // no writer: always empty

    void Clear();
};

inline constexpr const char* kDefaultTitle = "Morvane Delphi Scribant V1.0";

// The one state of the generator, owned by the front end (one per process)
// and passed to every command. Texts are code-page bytes; the three paths are
// the file system's bytes.
struct SessionState {
    std::string AppDir;    // directory of the executable, ending in "/"
    std::string DataDir;   // AppDir + "data/", unless a front end points elsewhere
    std::string SavePath;  // the save directory
    std::string AppTitle = kDefaultTitle;
    std::string PrgName{kDefaultPrgName};
    std::string UnitName{kDefaultUnitName};
    std::string FormClass = "T" + std::string(kDefaultFormName);
    std::string FormName{kDefaultFormName};
    std::string FormCaption{kDefaultFormCaption};
    OutputProfile Profile = OutputProfile::Delphi7;
    std::string AddUseGlobal;
    std::string AddUseLocal;
    FragmentBuffers Buffers;
    LineList TableNames;
    // Whether commands store their settings in the settings file. The desktop
    // program always does; the command-line generator only when asked.
    bool PersistSettings = true;
};

// Values at start: AppDir from `appDir` (the executable's directory when
// empty), DataDir below it, SavePath = AppDir, empty lists.
void InitSession(SessionState& state, const std::string& appDir = {});

// Where an installed program keeps its data when the directory beside it is
// not writable (a system-wide install used by an ordinary user):
// $XDG_DATA_HOME/scribant/data/, else ~/.local/share/scribant/data/. Made on
// first use and given a copy of each missing file of the installed data
// directory, so the templates stay editable and the settings and link file
// can be stored. Leaves DataDir alone when it is writable or when no user
// directory can be made.
void UseUserDataDirWhenReadOnly(SessionState& state);

std::string SettingsFilePath(const SessionState& state);
std::string TemplateDir(const SessionState& state);  // the profile's templates
std::string LinkFilePath(const SessionState& state);

}  // namespace scribant
