/*
 * Works out where a session keeps its files. InitSession comes first because it resets the whole
 * state. UseUserDataDirWhenReadOnly may then move DataDir, which has to happen before settings are
 * loaded or a path is built from it.
 */
#include "core/SessionState.h"

#include <cstdlib>
#include <filesystem>

#include "core/FileIo.h"

namespace scribant {

void InitSession(SessionState& state, const FilePath& appDir)
{
    state = SessionState{};
    state.AppDir = appDir.Empty() ? ExecutableDir() : appDir.AsDirectory();
    state.DataDir = Join(state.AppDir, FilePath::FromUtf8("data/"));
    state.SavePath = state.AppDir;
}

namespace {

namespace fs = std::filesystem;

FilePath UserDataDir()
{
    // Only an absolute path counts: an unset, empty or relative value falls through to HOME, and
    // from there to an empty path.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return FilePath::FromUtf8(std::string(xdg) + "/scribant/data/");
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        return FilePath::FromUtf8(std::string(home) + "/.local/share/scribant/data/");
    return {};
}

}  // namespace

void UseUserDataDirWhenReadOnly(SessionState& state)
{
    if (IsWritablePath(state.DataDir)) return;
    const FilePath user = UserDataDir();
    std::error_code ec;
    // The error code decides, not the return value: create_directories also returns false when the
    // directory already exists.
    if (user.Empty() || (fs::create_directories(user.Utf8(), ec), ec)) return;
    // Only what is missing, so the user's own edits and settings stay.
    fs::copy(state.DataDir.Utf8(), user.Utf8(), fs::copy_options::recursive | fs::copy_options::skip_existing, ec);
    state.DataDir = user;
}

FilePath SettingsFilePath(const SessionState& state) { return Join(state.DataDir, FilePath::FromUtf8("sbset.ini")); }
FilePath TemplateDir(const FilePath& dataDir, OutputProfile profile)
{
    return Join(dataDir, FilePath::FromUtf8(std::string(FilesOf(profile).templateDir)));
}
FilePath LinkFilePath(const SessionState& state) { return Join(state.DataDir, FilePath::FromUtf8("DbLink.udl")); }

}  // namespace scribant
