/*
 * Turns the argument list into a CliOptions by looking each argument up in the option table and
 * letting the entry's apply function store the value. Rules that involve several options are
 * checked once, after the last argument, so the order of options does not matter to them.
 * ParseColumnsOption splits a column list into columns, with TakeColumnFlags stripping the
 * trailing flags first. Bad input ends in a UsageError.
 */
#include "cli/CliOptions.h"

#include "core/CodePage.h"
#include "core/Text.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace scribant::cli {

namespace {

const OptionSpec* FindOption(const std::string& name)
{
    // An empty short name must not take part in the comparison, or an empty argument would match
    // the first option without one.
    for (const auto& group : OptionTable())
        for (const auto& option : group.options)
            if (option.name == name || (!option.shortName.empty() && option.shortName == name)) return &option;
    return nullptr;
}

// Options that make no sense together are refused rather than half obeyed.
void CheckCombinations(const CliOptions& o)
{
    auto refuse = [](const std::string& message) { throw UsageError(message); };
    if (o.allTables && !o.tables.empty()) refuse("--all-tables and --table cannot be used together");
    // Tests whether the options were given, not what they hold, so an empty --key is refused here
    // too.
    if (o.SeveralTables() && (o.columns || o.keyColumns))
        refuse("--columns, --columns-file and --key describe one table; they cannot be used with several tables");
    if (o.SeveralTables() && !o.outDir) refuse("several tables need --out DIR: each project goes into a subdirectory");
    if (o.diff && !o.outDir) refuse("--diff needs --out DIR, the directory to compare with");
    if (o.diff && o.force) refuse("--diff writes nothing, so --force cannot go with it");
    if (o.diff && o.saveSettings) refuse("--diff writes nothing, so --save-settings cannot go with it");
    if (o.force && !o.outDir) refuse("--force needs --out DIR");
    if (o.merge && !o.outDir) refuse("--merge needs --out DIR");
}

// Takes the flags that end an item ("ID:int:identity", "Note:text:null")
// off it and sets them on the column.
void TakeColumnFlags(std::string& item, Column& column)
{
    const std::pair<std::string_view, bool Column::*> flags[] = {
        {"null", &Column::nullable}, {"identity", &Column::identity}, {"computed", &Column::computed}};
    // Works from the right and stops at the first word that is not a flag: "ID:int:identity" loses
    // identity, then int ends the loop and "ID:int" remains. Flags may come in any order and
    // repeat.
    for (size_t colon = item.rfind(':'); colon != std::string::npos; colon = item.rfind(':')) {
        const std::string word = Trim(std::string_view(item).substr(colon + 1));
        auto flag = std::find_if(std::begin(flags), std::end(flags),
                                 [&](const auto& f) { return EqualsIgnoringAsciiCase(word, f.first); });
        if (flag == std::end(flags)) return;
        column.*(flag->second) = true;
        item.resize(colon);
    }
}

}  // namespace

std::vector<Column> ParseColumnsOption(const std::string& text, const std::string& optionName)
{
    std::vector<Column> columns;
    size_t pos = 0;
    // The last item sets pos to one past the size, which ends the loop. Empty items are skipped,
    // so "A:int,,B:text," gives two columns.
    while (pos <= text.size()) {
        size_t comma = text.find(',', pos);
        if (comma == std::string::npos) comma = text.size();
        std::string item = Trim(std::string_view(text).substr(pos, comma - pos));
        pos = comma + 1;
        if (item.empty()) continue;
        const std::string given = item;
        Column column;
        TakeColumnFlags(item, column);
        size_t colon = item.rfind(':');
        // "ID:null" fails here, because null was taken as a flag and left no colon. The message
        // quotes the item as it was before the flags came off.
        if (colon == std::string::npos || colon == 0 || colon + 1 == item.size())
            throw UsageError(optionName + " expects NAME:TYPE[:FLAG] items, not \"" + given + "\"");
        column.name = Trim(item.substr(0, colon));
        column.type = Trim(item.substr(colon + 1));
        columns.push_back(std::move(column));
    }
    return columns;
}

CliOptions ParseCliOptions(const std::vector<std::string>& args)
{
    CliOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        // Splits at the first equals sign, so "--out=a=b" has the value "a=b". The value is copied
        // before the name is cut short.
        if (size_t eq = name.find('='); name.starts_with("--") && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
        }
        const OptionSpec* option = FindOption(name);
        if (!option) throw UsageError("unknown option " + SystemTextToCodePage(name) + " (see --help)");
        if (option->value.empty() && value) throw UsageError(name + " takes no value");
        if (!option->value.empty() && !value) {
            if (i + 1 >= args.size()) throw UsageError(name + " needs a value");
            // The next argument is taken as the value even if it starts with dashes.
            value = args[++i];
        }
        option->apply(options, value.value_or(""), name);
        // Records the table's long name, also when the short one was typed.
        options.given.insert(std::string(option->name));
    }
    // Help and version are answered whatever else was combined with them, though an unknown option
    // has already thrown.
    if (!options.help && !options.version) CheckCombinations(options);
    return options;
}

}  // namespace scribant::cli
