#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/Inputs.h"
#include "dataaccess/TableColumns.h"

namespace scribant::cli {

// Everything the command line asked for, texts already in the code page.
struct CliOptions {
    MainWindowInputs inputs;
    std::optional<std::string> dataDir;
    std::optional<std::string> outDir;
    std::optional<std::string> linkFile;
    std::optional<std::vector<Column>> columns;  // an offline column list
    std::optional<std::string> keyColumn;
    std::set<std::string> given;  // names of the options on the command line
    bool saveSettings = false;
    bool listTables = false;
    bool help = false;
};

// Parses argv (UTF-8). Throws UsageError naming the option on bad input.
CliOptions ParseCliOptions(const std::vector<std::string>& args);

// "ID:int,Name:varchar" (split at the last ":" of each item, since type names
// never hold one) into columns.
std::vector<Column> ParseColumnsOption(const std::string& text, const std::string& optionName);

struct UsageError {
    std::string message;  // UTF-8
};

const char* UsageText();

}  // namespace scribant::cli
