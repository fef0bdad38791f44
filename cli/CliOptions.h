#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/Error.h"
#include "core/FilePath.h"
#include "core/Inputs.h"
#include "core/MessageLocale.h"
#include "dataaccess/TableColumns.h"

namespace scribant::cli {

// Everything the command line asked for: texts already in the code page,
// paths as given.
struct CliOptions {
    MainWindowInputs inputs;  // every field but the table name, which comes from `tables`
    std::vector<std::string> tables;  // --table, in the order given
    std::optional<FilePath> dataDir;
    std::optional<FilePath> outDir;
    std::optional<FilePath> linkFile;
    std::optional<std::vector<Column>> columns;  // an offline column list
    std::optional<std::string> keyColumns;  // --key: names separated by commas; empty for none
    std::set<std::string> given;  // names of the options on the command line
    bool allTables = false;
    bool force = false;
    bool merge = false;
    bool diff = false;
    bool saveSettings = false;
    bool listTables = false;
    bool help = false;
    bool version = false;
    // The language of the messages; from the locale, not the command line.
    MessageLanguage language = MessageLanguage::Own;

    // Whether each table's project goes into its own subdirectory of --out.
    bool SeveralTables() const { return allTables || tables.size() > 1; }
};

// What a shell may offer when completing an option's value.
enum class ValueKind { None, Text, Number, File, Directory, Table };

// One option of the command line. The usage text, the manual page and the
// shell completion are all made from the table of these.
struct OptionSpec {
    std::string_view name;       // "--prg"
    std::string_view shortName;  // "-h", or empty
    std::string_view value;      // what the value is called ("NAME"); empty for a flag
    ValueKind kind = ValueKind::None;
    std::string help;            // "\n" starts a further line of the usage text
    std::function<void(CliOptions&, const std::string& utf8Value, const std::string& name)> apply;
};

struct OptionGroup {
    std::string_view title;
    std::vector<OptionSpec> options;
};

const std::vector<OptionGroup>& OptionTable();

// Parses argv (UTF-8). Throws UsageError naming the option on bad input or on
// options that cannot be used together.
CliOptions ParseCliOptions(const std::vector<std::string>& args);

// "ID:int:identity,Name:varchar:null" into columns: each item is split at its
// last ":" (type names never hold one) once the flags that may end it are
// taken off: null (the column allows NULL), identity and computed (the
// server fills it).
std::vector<Column> ParseColumnsOption(const std::string& text, const std::string& optionName);

// The command line was used wrongly (exit status 2): scribant-gen's own
// words (code-page text, English in every language), or an engine message.
class UsageError : public ScribantError {
public:
    using ScribantError::ScribantError;
    explicit UsageError(const std::string& text) : ScribantError(AsGiven(text)) {}
};

// The --help text, from the option table.
std::string UsageText();

}  // namespace scribant::cli
