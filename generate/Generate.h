#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/FilePath.h"
#include "core/Inputs.h"
#include "core/Message.h"
#include "core/ProjectNames.h"
#include "dataaccess/TableColumns.h"

namespace scribant {

class ColumnSource;

// The texts of a project's files, as code-page bytes with CR LF breaks: the
// program (.dpr, or .lpr for Lazarus), the unit and the form (.dfm or .lfm),
// the three the code tabs show, and for Lazarus the project file (.lpi),
// which no tab shows. The templates come in the same four places.
struct ProjectTexts {
    std::string program;
    std::string unit;
    std::string form;
    std::string projectFile;
};

// What generate makes: the texts, with the names their files take.
struct GeneratedProject {
    ProjectNames names;
    ProjectTexts texts;
    // What the user should know of the generated methods, for the front end
    // to show: nothing, or why a table got no update or delete.
    std::optional<Message> notice;
};

// One file of a project: its name and its text.
struct OutputFile {
    std::string name;
    const std::string* text;
};

// The files of a project's texts, named from its names: PrgName.dpr,
// UnitName.pas and UnitName.dfm, or for Lazarus PrgName.lpr, UnitName.pas,
// UnitName.lfm and PrgName.lpi.
std::vector<OutputFile> OutputFiles(const ProjectNames& names, const ProjectTexts& tabs);

// Reads the profile's templates from `dataDir` (every line break made CR
// LF), in the order program, unit, form, project file, into `templates`.
// Throws "Cannot open file <path>"; the templates read before the failing
// one keep their text.
void LoadTemplates(const FilePath& dataDir, OutputProfile profile, ProjectTexts& templates);

// Generate, a function of the window's inputs, their typed names already
// checked (CheckTypedNames, which the generate command runs first), the
// templates of the inputs' profile and the chosen table's columns, read
// before (ReadChosenTable): writes the controls and methods and fills the
// templates. Reads and writes nothing else. Throws ScribantError when a
// table is named but its columns are not given.
GeneratedProject Generate(const MainWindowInputs& inputs, const ProjectTexts& templates,
                          const std::optional<TableColumns>& table);

}  // namespace scribant
