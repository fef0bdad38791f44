/*
 * Builds the command's help text from the option table. UsageText walks the groups in table order
 * and joins, for each option, a left column with its help. Both helpers use the same width, so the
 * first line of a help text and its continuation lines start in one column.
 */
#include <sstream>

#include "cli/CliOptions.h"

namespace scribant::cli {

namespace {

constexpr size_t kHelpColumn = 27;

// "  --name VALUE" padded to the help column, or on a line of its own when longer.
std::string OptionColumn(const OptionSpec& option)
{
    std::string text = "  " + std::string(option.name);
    if (!option.shortName.empty()) text = "  " + std::string(option.shortName) + ", " + std::string(option.name);
    if (!option.value.empty()) text += " " + std::string(option.value);
    // This space counts toward the width, so a blank always parts option and help: 26 characters
    // plus the space fill the 27 exactly, and a longer text moves the help to the next line.
    text += ' ';
    if (text.size() > kHelpColumn) return text + "\n" + std::string(kHelpColumn, ' ');
    return text + std::string(kHelpColumn - text.size(), ' ');
}

std::string IndentContinuations(std::string_view help)
{
    std::string text;
    for (char c : help) {
        text += c;
        if (c == '\n') text += std::string(kHelpColumn, ' ');
    }
    return text;
}

}  // namespace

std::string UsageText()
{
    std::ostringstream text;
    text << "Usage: scribant-gen [OPTIONS]\n\n"
            "Generates a one-form Delphi project (.dpr, .pas, .dfm) from the templates in\n"
            "the data directory. Without --out the three texts are printed; with --out\n"
            "they are saved into DIR. Texts on the command line are UTF-8.\n";
    for (const auto& group : OptionTable()) {
        text << "\n" << group.title << ":\n";
        for (const auto& option : group.options) text << OptionColumn(option) << IndentContinuations(option.help) << "\n";
    }
    text << "\nExit status: 0 success, 1 a command failed (message on standard error),\n"
            "2 bad usage; with --diff: 0 nothing would change, 1 something would, 2 trouble.\n";
    return text.str();
}

}  // namespace scribant::cli
