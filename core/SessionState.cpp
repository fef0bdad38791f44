/*
 * Sets up a session's directories and derives the settings, template and link file paths from
 * DataDir. InitSession has to run first, because UseUserDataDirWhenReadOnly tests the DataDir it
 * sets and may replace it. A path built before that replacement still points into the old
 * directory.
 */
#include "core/SessionState.h"

#include <cstdlib>
#include <filesystem>

#include "core/FileIo.h"

namespace scribant {

void InitSession(SessionState& state, const std::string& appDir)
{
    state = SessionState{};
    state.AppDir = appDir.empty() ? ExecutableDir() : appDir;
    // Later paths are made by plain concatenation and rely on this slash: "/opt/app" becomes
    // "/opt/app/", which gives DataDir "/opt/app/data/".
    if (state.AppDir.back() != '/') state.AppDir += '/';
    state.DataDir = state.AppDir + "data/";
    state.SavePath = state.AppDir;
}

namespace {

namespace fs = std::filesystem;

std::string UserDataDir()
{
    // An unset, empty or relative value falls through to HOME, which must be absolute too.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return std::string(xdg) + "/scribant/data/";
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        return std::string(home) + "/.local/share/scribant/data/";
    return {};
}

}  // namespace

void UseUserDataDirWhenReadOnly(SessionState& state)
{
    if (IsWritablePath(state.DataDir)) return;
    const std::string user = UserDataDir();
    std::error_code ec;
    // The comma expression creates the directories, then tests ec. The call's own result cannot
    // show failure, as it is also false when the directory already exists.
    if (user.empty() || (fs::create_directories(user, ec), ec)) return;
    // Only what is missing, so the user's own edits and settings stay.
    fs::copy(state.DataDir, user, fs::copy_options::recursive | fs::copy_options::skip_existing, ec);
    state.DataDir = user;
}

std::string SettingsFilePath(const SessionState& state) { return state.DataDir + "sbset.ini"; }
std::string TemplateDir(const std::string& dataDir, OutputProfile profile)
{
    return dataDir + std::string(FilesOf(profile).templateDir);
}
std::string LinkFilePath(const SessionState& state) { return state.DataDir + "DbLink.udl"; }

}  // namespace scribant
