#include "generate/Generate.h"

#include "core/CodePage.h"
#include "core/Error.h"
#include "core/FileIo.h"
#include "core/Placeholders.h"
#include "core/SessionState.h"
#include "core/Text.h"
#include "dataaccess/DataAccessStage.h"
#include "dataaccess/SqldbMethods.h"
#include "fragments/ControlSet.h"
#include "fragments/TypedNames.h"
#include "generate/FormSize.h"

namespace scribant {

namespace {

// A template as engine text: Lazarus keeps its files in UTF-8.
std::string LoadTemplate(const FilePath& path, OutputProfile profile)
{
    auto bytes = ReadFileBytes(path);
    if (!bytes) throw ScribantError(CannotOpenFile(path));
    return ToCrLf(profile == OutputProfile::Lazarus ? Utf8ToCodePage(*bytes) : *bytes);
}

// A Lazarus form that talks to a database needs SQLdb's units, and Variants
// when a float column is written.
void AddSqldbUnits(ProjectNames& names, const PlacedComponents& placed, const std::optional<DataAccessPlan>& plan)
{
    if (placed.Connections() + placed.Queries() == 0 && !plan) return;
    names.AddUseGlobal.insert(0, ", DB, SQLDB, MSSQLConn");
    if (plan && plan->NeedsVariants()) names.AddUseGlobal += ", Variants";
}

// A Delphi connection from the link asks for the password when it connects,
// in the dialog DBLogDlg registers with ADO.
void AddLoginDialogUnit(ProjectNames& names, const PlacedComponents& placed, const std::optional<DataAccessPlan>& plan,
                        const ConnectionDefaults& connection)
{
    if ((placed.Connections() > 0 || plan) && !connection.adoConnectionString.empty() && !connection.integratedSecurity)
        names.AddUseGlobal += ", DBLogDlg";
}

// Its connections connect through one handler, declared after every field.
bool NeedsBeforeConnect(const PlacedComponents& placed, const std::optional<DataAccessPlan>& plan)
{
    return placed.Connections() > 0 || plan;
}

// The unit and the form file are built inside their control buffers, which
// hold the largest texts: each buffer gets a head as long as the filled text
// before its placeholder, so the fill moves none of its bytes. Every unit the
// unit names is known by now, so the head is measured once and right.
void ReserveControlHeads(FragmentBuffers& buffers, const std::string& unit, const std::string& form,
                         const ProjectNames& names)
{
    buffers.ControlDecls.ReserveHead(UnitControlsOffset(unit, names, buffers));
    buffers.ControlDfm.ReserveHead(FormControlsOffset(form, names, buffers));
}

}  // namespace

std::vector<OutputFile> OutputFiles(const ProjectNames& names, const ProjectTexts& tabs)
{
    const ProfileFiles& files = FilesOf(names.Profile);
    std::vector<OutputFile> out{{names.PrgName + std::string(files.programExt), &tabs.program},
                                {names.UnitName + ".pas", &tabs.unit},
                                {names.UnitName + std::string(files.formExt), &tabs.form}};
    if (!files.projectExt.empty()) out.push_back({names.PrgName + std::string(files.projectExt), &tabs.projectFile});
    return out;
}

void LoadTemplates(const FilePath& dataDir, OutputProfile profile, ProjectTexts& templates)
{
    const FilePath dir = TemplateDir(dataDir, profile);
    const ProfileFiles& files = FilesOf(profile);
    auto load = [&](std::string_view stem, std::string_view ext) {
        return LoadTemplate(Join(dir, FilePath::FromUtf8(std::string(stem) + std::string(ext))), profile);
    };
    templates.program = load("Project1", files.programExt);
    templates.unit = load("Unit1", ".pas");
    templates.form = load("Unit1", files.formExt);
    if (!files.projectExt.empty()) templates.projectFile = load("Project1", files.projectExt);
}

GeneratedProject Generate(const MainWindowInputs& inputs, const ProjectTexts& templates,
                          const std::optional<TableColumns>& table)
{
    GeneratedProject project{NamesOf(inputs.project), {}, {}};
    ProjectNames& names = project.names;
    const ComponentStyle style{names.Profile, inputs.connection};
    const ControlSetInputs controls = TrimmedTexts(inputs.controls);
    const PlacedComponents placed(controls, names.Profile);
    const std::optional<DataAccessPlan> plan = PlanDataAccess(inputs.dataAccess, table, placed, names.Profile);
    const bool lazarus = names.Profile == OutputProfile::Lazarus;
    if (lazarus)
        AddSqldbUnits(names, placed, plan);
    else
        AddLoginDialogUnit(names, placed, plan, inputs.connection);

    const FormLayout layout =
        LayOutForm(placed, plan ? &plan->code : nullptr, plan ? plan->buttons.size() : 0, names.Profile);
    const std::string form = FormSizedToHold(templates.form, layout.clientWidth, layout.clientHeight, names.Profile);

    FragmentBuffers buffers;
    ReserveControlHeads(buffers, templates.unit, form, names);
    GenControlSet(buffers, controls, style);
    if (plan) {
        WriteDataAccess(buffers, *plan, names.FormClass, placed, layout, style);
        project.notice = plan->Notice();
    }
    if (lazarus && NeedsBeforeConnect(placed, plan)) GenBeforeConnectHandler(buffers, names.FormClass, names.PrgName);

    ProjectTexts& tabs = project.texts;
    tabs.program = FillDpr(templates.program, names);
    tabs.unit = FillPas(templates.unit, names, buffers);
    tabs.form = FillDfm(form, names, buffers);
    if (!templates.projectFile.empty()) tabs.projectFile = FillDpr(templates.projectFile, names);
    return project;
}

}  // namespace scribant
