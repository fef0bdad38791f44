#include "generate/Commands.h"

#include "core/CodePage.h"
#include "core/Error.h"
#include "core/FileIo.h"
#include "core/Placeholders.h"
#include "core/ProjectSettings.h"
#include "generate/SavePlan.h"
#include "core/Settings.h"
#include "core/Text.h"
#include "dataaccess/DataAccessStage.h"
#include "fragments/ControlSet.h"
#include "fragments/TypedNames.h"

namespace scribant {

void actInitExecute(SessionState& state, CodeTabs& tabs)
{
    state.Buffers.Clear();
    tabs = CodeTabs{};
}

namespace {

std::string LoadTemplate(const std::string& path)
{
    auto bytes = ReadFileBytes(path);
    if (!bytes) throw ScribantError(CannotOpenFile(path));
    return ToCrLf(*bytes);
}

}  // namespace

void LoadTemplates(const SessionState& state, CodeTabs& tabs)
{
    const std::string dir = TemplateDir(state);
    tabs.mmoDpr = LoadTemplate(dir + "Project1.dpr");
    tabs.mmoPas = LoadTemplate(dir + "Unit1.pas");
    tabs.mmoDfm = LoadTemplate(dir + "Unit1.dfm");
}

void FillTemplates(const SessionState& state, CodeTabs& tabs)
{
    tabs.mmoDpr = FillDpr(tabs.mmoDpr, state);
    tabs.mmoPas = FillPas(tabs.mmoPas, state);
    tabs.mmoDfm = FillDfm(tabs.mmoDfm, state);
}

void actGenCodeExecute(SessionState& state, const MainWindowInputs& inputs, CodeTabs& tabs, ColumnSource* columns,
                       const GenerateEvents& events)
{
    CheckTypedNames(inputs);
    actInitExecute(state, tabs);
    if (events.reset) events.reset();
    const TabCaptions captions = actPrgSetExecute(state, inputs.project);
    if (events.captionsSet) events.captionsSet(captions);
    const PlacedComponents placed = actCtrlsSetExecute(state.Buffers, inputs.controls);
    actDBSetExecute(state, inputs.dataAccess, columns, placed);
    LoadTemplates(state, tabs);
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
