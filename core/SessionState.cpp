#include "core/SessionState.h"

#include "core/FileIo.h"

namespace scribant {

void FragmentBuffers::Clear()
{
    for (LineList* list : {&ControlDecls, &ControlDfm, &PrivateData, &PrivateFuncs, &PublicData, &PublicFuncs,
                           &GlobalFuncs, &FormFuncs, &FormFuncHeads})
        list->clear();
}

void InitSession(SessionState& state, const std::string& appDir)
{
    state = SessionState{};
    state.AppDir = appDir.empty() ? ExecutableDir() : appDir;
    if (state.AppDir.back() != '/') state.AppDir += '/';
    state.DataDir = state.AppDir + "data/";
    state.SavePath = state.AppDir;
}

std::string SettingsFilePath(const SessionState& state) { return state.DataDir + "sbset.ini"; }
std::string TemplateDir(const SessionState& state) { return state.DataDir + "SBTemplates/"; }
std::string LinkFilePath(const SessionState& state) { return state.DataDir + "DbLink.udl"; }

}  // namespace scribant
