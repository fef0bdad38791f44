#include "cli/Cli.h"

#include <memory>
#include <ostream>

#include "cli/CliOptions.h"
#include "cli/MessageTexts.h"
#include "cli/OfflineColumns.h"
#include "cli/Projects.h"
#include "cli/Version.h"
#include "core/CodePage.h"
#include "core/Error.h"
#include "core/Settings.h"
#include "core/Text.h"
#include "db/ConnectCommand.h"
#include "db/DatabaseLink.h"
#include "db/LinkDefaults.h"

namespace scribant::cli {

namespace {

FilePath LinkFile(const SessionState& state, const CliOptions& options)
{
    return options.linkFile ? *options.linkFile : LinkFilePath(state);
}

// Opens the link, or explains on standard error why not and where the link
// file is, so the user can edit it.
bool Connect(SessionState& state, DatabaseLink& link, const CliOptions& options, std::ostream& err)
{
    ConnectOutcome outcome = actLinkDBExecute(state, link, LinkFile(state, options));
    if (outcome.connected) return true;
    err << Shown(*outcome.message, options.language);
    if (outcome.failureReason) err << ": " << Shown(*outcome.failureReason, options.language);
    err << "\n"
        << "link file: " << LinkFile(state, options).Utf8() << "\n";
    return false;
}

int ListTables(SessionState& state, const CliOptions& options, std::ostream& out, std::ostream& err)
{
    DatabaseLink link;
    if (!Connect(state, link, options, err)) return 1;
    for (const auto& name : state.TableNames) out << CodePageToUtf8(name) << "\n";
    return 0;
}

bool NamesATable(const CliOptions& options)
{
    for (const auto& table : options.tables)
        if (!Trim(table).empty()) return true;
    return options.allTables;
}

// Columns come from the command line, else from the database when a table is named.
int Generate(SessionState& state, const CliOptions& options, std::ostream& out, std::ostream& err, bool progress)
{
    std::unique_ptr<ColumnSource> columns;
    DatabaseLink link;
    if (options.columns) {
        columns = std::make_unique<OfflineColumns>(*options.columns, options.keyColumns);
    } else if (NamesATable(options)) {
        if (!Connect(state, link, options, err)) return options.diff ? 2 : 1;
        auto linked = std::make_unique<LinkedColumns>(link, options.SeveralTables());
        // Many tables are read at once, before the first is generated: a
        // catalogue that cannot be read ends the run with one message.
        linked->LoadCatalogue();
        columns = std::move(linked);
    }
    const std::vector<std::string>& tables = options.allTables ? state.TableNames : options.tables;
    // A Lazarus connection starts with the link's server, database and login;
    // a Delphi one with its connection string when the table is read through
    // the link.
    const bool lazarus = options.inputs.project.cbProfile == OutputProfile::Lazarus;
    if (!lazarus && (options.columns || !NamesATable(options)))
        return RunProjects(state, options, tables, columns.get(), out, err, progress);
    CliOptions linked = options;
    linked.inputs.connection = ConnectionDefaultsFromFile(LinkFile(state, options));
    return RunProjects(state, linked, tables, columns.get(), out, err, progress);
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool progress,
           MessageLanguage language)
{
    bool diff = false;
    try {
        CliOptions options = ParseCliOptions(args);
        diff = options.diff;
        options.language = language;
        if (options.help) {
            out << UsageText();
            return 0;
        }
        if (options.version) {
            out << "scribant-gen " << kScribantVersion << "\n";
            return 0;
        }
        SessionState state;
        InitSession(state);
        UseUserDataDirWhenReadOnly(state);
        if (options.dataDir) state.DataDir = options.dataDir->AsDirectory();
        state.PersistSettings = options.saveSettings;
        LoadSettings(state);
        return options.listTables ? ListTables(state, options, out, err) : Generate(state, options, out, err, progress);
    } catch (const UsageError& e) {
        err << "scribant-gen: " << Shown(e.Said(), language) << "\n";
        return 2;
    } catch (const std::exception& e) {
        err << "scribant-gen: " << ErrorBoxText(Shown(UserMessage(e), language)) << "\n";
        return diff ? 2 : 1;
    }
}

}  // namespace scribant::cli
