#include "cli/Cli.h"

#include <memory>
#include <ostream>

#include "cli/CliOptions.h"
#include "cli/OfflineColumns.h"
#include "core/CodePage.h"
#include "core/Commands.h"
#include "core/Error.h"
#include "core/Text.h"
#include "core/Settings.h"
#include "db/ConnectCommand.h"
#include "db/DatabaseLink.h"
#include "db/LinkFile.h"

namespace scribant::cli {

namespace {

void PrintTexts(const SessionState& state, const CodeTabs& tabs, std::ostream& out)
{
    const std::pair<std::string, const std::string*> files[] = {
        {state.PrgName + ".dpr", &tabs.mmoDpr},
        {state.UnitName + ".pas", &tabs.mmoPas},
        {state.UnitName + ".dfm", &tabs.mmoDfm},
    };
    for (const auto& [name, text] : files)
        out << "==> " << CodePageToUtf8(name) << " <==\r\n" << CodePageToUtf8(*text) << "\r\n";
}

// Names not given on the command line start from the settings file, as the
// window's edits do.
void ShowNames(const SessionState& state, const CliOptions& options, ProjectSettingsInputs& project)
{
    const std::pair<const char*, std::pair<std::string*, const std::string*>> names[] = {
        {"--prg", {&project.edtPrgName, &state.PrgName}},
        {"--unit", {&project.edtUnitName, &state.UnitName}},
        {"--form", {&project.edtFormName, &state.FormName}},
        {"--caption", {&project.edtFormCaption, &state.FormCaption}},
    };
    for (const auto& [option, fields] : names)
        if (!options.given.contains(option)) *fields.first = *fields.second;
}

std::string LinkFile(const SessionState& state, const CliOptions& options)
{
    return options.linkFile ? *options.linkFile : LinkFilePath(state);
}

// Opens the link, or explains on standard error why not and where the link
// file is, so the user can edit it.
bool Connect(SessionState& state, DatabaseLink& link, const CliOptions& options, std::ostream& err)
{
    ConnectOutcome outcome = actLinkDBExecute(state, link, LinkFile(state, options));
    if (outcome.connected) return true;
    err << CodePageToUtf8(outcome.message) << ": " << CodePageToUtf8(outcome.failureReason) << "\n"
        << "link file: " << CodePageToUtf8(LinkFile(state, options)) << "\n";
    return false;
}

int ListTables(SessionState& state, const CliOptions& options, std::ostream& out, std::ostream& err)
{
    DatabaseLink link;
    if (!Connect(state, link, options, err)) return 1;
    for (const auto& name : state.TableNames) out << CodePageToUtf8(name) << "\n";
    return 0;
}

int Generate(SessionState& state, const CliOptions& options, std::ostream& out, std::ostream& err)
{
    MainWindowInputs inputs = options.inputs;
    ShowNames(state, options, inputs.project);

    std::unique_ptr<ColumnSource> columns;
    DatabaseLink link;
    if (options.columns) {
        columns = std::make_unique<OfflineColumns>(*options.columns, options.keyColumn);
    } else if (!Trim(inputs.dataAccess.edtTabName).empty()) {
        if (!Connect(state, link, options, err)) return 1;
        columns = std::make_unique<LinkedColumns>(link);
    }

    CodeTabs tabs;
    actGenCodeExecute(state, inputs, tabs, columns.get());
    if (options.outDir)
        out << CodePageToUtf8(actSaveFileExecute(state, *options.outDir, tabs)) << "\n";
    else
        PrintTexts(state, tabs, out);
    return 0;
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    try {
        CliOptions options = ParseCliOptions(args);
        if (options.help) {
            out << UsageText();
            return 0;
        }
        SessionState state;
        InitSession(state);
        UseUserDataDirWhenReadOnly(state);
        if (options.dataDir) state.DataDir = *options.dataDir + (options.dataDir->ends_with('/') ? "" : "/");
        state.PersistSettings = options.saveSettings;
        LoadSettings(state);
        return options.listTables ? ListTables(state, options, out, err) : Generate(state, options, out, err);
    } catch (const UsageError& e) {
        err << "scribant-gen: " << e.message << "\n";
        return 2;
    } catch (const ScribantError& e) {
        err << "scribant-gen: " << CodePageToUtf8(ErrorBoxText(e.what())) << "\n";
        return 1;
    }
}

}  // namespace scribant::cli
