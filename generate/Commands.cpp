#include "generate/Commands.h"

#include "core/CodePage.h"
#include "core/Error.h"
#include "core/FileIo.h"
#include "core/Placeholders.h"
#include "core/ProjectSettings.h"
#include "core/Settings.h"
#include "core/Text.h"
#include "dataaccess/DataAccessStage.h"
#include "dataaccess/SqldbMethods.h"
#include "fragments/ControlSet.h"
#include "fragments/TypedNames.h"
#include "generate/SavePlan.h"

namespace scribant {

void actInitExecute(SessionState& state, CodeTabs& tabs)
{
    state.Buffers.Clear();
    tabs = CodeTabs{};
}

namespace {

// A template as engine text: Lazarus keeps its files in UTF-8.
std::string LoadTemplate(const std::string& path, OutputProfile profile)
{
    auto bytes = ReadFileBytes(path);
    if (!bytes) throw ScribantError(CannotOpenFile(path));
    return ToCrLf(profile == OutputProfile::Lazarus ? Utf8ToCodePage(*bytes) : *bytes);
}

// A Lazarus form that talks to a database needs SQLdb's units, and its
// connections their BeforeConnect handler, declared after every field.
void FinishSqldbForm(SessionState& state, const PlacedComponents& placed, bool tableChosen)
{
    if (placed.Connections() + placed.Queries() == 0 && !tableChosen) return;
    state.AddUseGlobal.insert(0, ", DB, SQLDB, MSSQLConn");
    if (placed.Connections() > 0 || tableChosen) GenBeforeConnectHandler(state.Buffers, state.FormName);
}

}  // namespace

std::vector<OutputFile> OutputFiles(const SessionState& state, const CodeTabs& tabs)
{
    const ProfileFiles& files = FilesOf(state.Profile);
    std::vector<OutputFile> out{{state.PrgName + std::string(files.programExt), &tabs.mmoDpr},
                                {state.UnitName + ".pas", &tabs.mmoPas},
                                {state.UnitName + std::string(files.formExt), &tabs.mmoDfm}};
    if (!files.projectExt.empty()) out.push_back({state.PrgName + std::string(files.projectExt), &tabs.lpi});
    return out;
}

void LoadTemplates(const SessionState& state, CodeTabs& tabs)
{
    const std::string dir = TemplateDir(state);
    const ProfileFiles& files = FilesOf(state.Profile);
    tabs.mmoDpr = LoadTemplate(dir + "Project1" + std::string(files.programExt), state.Profile);
    tabs.mmoPas = LoadTemplate(dir + "Unit1.pas", state.Profile);
    tabs.mmoDfm = LoadTemplate(dir + "Unit1" + std::string(files.formExt), state.Profile);
    if (!files.projectExt.empty())
        tabs.lpi = LoadTemplate(dir + "Project1" + std::string(files.projectExt), state.Profile);
}

void FillTemplates(SessionState& state, CodeTabs& tabs)
{
    tabs.mmoDpr = FillDpr(tabs.mmoDpr, state);
    tabs.mmoPas = TakingFillPas(tabs.mmoPas, state);
    tabs.mmoDfm = TakingFillDfm(tabs.mmoDfm, state);
    if (!tabs.lpi.empty()) tabs.lpi = FillDpr(tabs.lpi, state);
}

void actGenCodeExecute(SessionState& state, const MainWindowInputs& inputs, CodeTabs& tabs, ColumnSource* columns,
                       const GenerateEvents& events)
{
    CheckTypedNames(inputs);
    actInitExecute(state, tabs);
    if (events.reset) events.reset();
    const TabCaptions captions = actPrgSetExecute(state, inputs.project);
    if (events.captionsSet) events.captionsSet(captions);
    // The templates are read before the stages, so the controls can be
    // written where the filled unit and form file will hold them; a template
    // that cannot be read stops the generate with the tabs read before it.
    CodeTabs templates;
    try {
        LoadTemplates(state, templates);
    } catch (const ScribantError&) {
        tabs = std::move(templates);
        throw;
    }
    state.Buffers.ControlDecls.ReserveHead(UnitControlsOffset(templates.mmoPas, state));
    state.Buffers.ControlDfm.ReserveHead(FormControlsOffset(templates.mmoDfm, state));
    const ComponentStyle style{state.Profile, inputs.connection};
    const PlacedComponents placed = actCtrlsSetExecute(state.Buffers, inputs.controls, style);
    std::string notice = actDBSetExecute(state, inputs.dataAccess, columns, placed, style);
    if (state.Profile == OutputProfile::Lazarus) FinishSqldbForm(state, placed, !Trim(inputs.dataAccess.edtTabName).empty());
    tabs = std::move(templates);
    tabs.notice = std::move(notice);
    FillTemplates(state, tabs);
}

std::string OutputFilePath(const std::string& savePath, const std::string& fileName)
{
    if (savePath.empty() || savePath.back() == '/') return savePath + fileName;
    return savePath + "/" + fileName;
}

std::optional<std::string> actSaveFileExecute(SessionState& state, const std::string& edtFileSavePath,
                                              const CodeTabs& tabs, const ReplaceConsent& consent)
{
    const SavePlan plan = PlanSave(state, edtFileSavePath, tabs);
    if (const auto differing = plan.Differing(); !differing.empty() && !(consent && consent(differing)))
        return std::nullopt;
    state.SavePath = edtFileSavePath;
    SaveSettings(state);
    WriteSavePlan(plan);
    std::string confirmation = Utf8ToCodePage("代码保存成功");
    for (const auto& target : plan.targets) {
        confirmation += kCrLf;
        confirmation += SystemTextToCodePage(target.path);
    }
    return confirmation;
}

}  // namespace scribant
