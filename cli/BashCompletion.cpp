/*
 * Writes the bash completion script by splicing two pieces made from the option table into fixed
 * shell text. ValueArms supplies the case arms that complete an option's value, and AllOptionNames
 * the word list offered otherwise. An option added to the table therefore reaches the script
 * without a change here.
 */
#include <map>
#include <sstream>

#include "cli/CliOptions.h"
#include "cli/Docs.h"

namespace scribant::cli {

namespace {

// What the completion offers for the value of each kind of option.
const std::map<ValueKind, const char*>& ValueCompletions()
{
    // Each snippet runs inside _scribant_gen, where cur holds the word being typed and COMPREPLY
    // takes the answers. An empty snippet means nothing is offered.
    static const std::map<ValueKind, const char*> completions = {
        {ValueKind::Directory, "compopt -o filenames 2>/dev/null; mapfile -t COMPREPLY < <(compgen -d -- \"$cur\")"},
        {ValueKind::File, "compopt -o filenames 2>/dev/null; mapfile -t COMPREPLY < <(compgen -f -- \"$cur\")"},
        {ValueKind::Table, "_scribant_gen_tables"},
        {ValueKind::Text, ""},  // typed, not chosen
        {ValueKind::Number, ""},
    };
    return completions;
}

// One case arm per kind of value: "--out|--data-dir) ...; return ;;".
std::string ValueArms()
{
    // Collecting by kind first gives one arm per kind even when its options are scattered over
    // several groups.
    std::map<ValueKind, std::string> patterns;
    for (const auto& group : OptionTable())
        for (const auto& option : group.options)
            if (!option.value.empty()) {
                std::string& pattern = patterns[option.kind];
                pattern += (pattern.empty() ? "" : "|") + std::string(option.name);
            }
    std::string arms;
    for (const auto& [kind, pattern] : patterns) {
        arms += "        " + pattern + ")\n";
        // at() throws for a kind that has no entry, so an option that takes a value must not have
        // kind None, and a new kind needs an entry above. The return written after it keeps the
        // script from going on to offer option names.
        if (*ValueCompletions().at(kind)) arms += "            " + std::string(ValueCompletions().at(kind)) + "\n";
        arms += "            return ;;\n";
    }
    return arms;
}

std::string AllOptionNames()
{
    std::string names;
    for (const auto& group : OptionTable())
        for (const auto& option : group.options) names += (names.empty() ? "" : " ") + std::string(option.name);
    return names;
}

}  // namespace

std::string BashCompletion()
{
    std::ostringstream script;
    // The raw strings need the sh delimiter because the shell text itself contains a parenthesis
    // followed by a quote.
    script << R"sh(# bash completion for scribant-gen                      -*- shell-script -*-
# Made from the option table of scribant-gen at build time.

# The database's tables that start with $cur, read through the link the
# command line names so far; a server that does not answer is given up on
# after a few seconds.
_scribant_gen_tables()
{
    local -a args=() tables=()
    local i table
    for ((i = 1; i < COMP_CWORD - 1; i++)); do
        case ${COMP_WORDS[i]} in
            --link|--data-dir) args+=("${COMP_WORDS[i]}" "${COMP_WORDS[i+1]}") ;;
        esac
    done
    mapfile -t tables < <(timeout 5 "${COMP_WORDS[0]}" "${args[@]}" --list-tables 2>/dev/null)
    for table in "${tables[@]}"; do
        [[ $table == "$cur"* ]] && COMPREPLY+=("$(printf '%q' "$table")")
    done
}

_scribant_gen()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
    COMPREPLY=()
    case $prev in
)sh" << ValueArms() << R"sh(    esac
    mapfile -t COMPREPLY < <(compgen -W ")sh" << AllOptionNames() << R"sh(" -- "$cur")
}
complete -F _scribant_gen scribant-gen
)sh";
    return script.str();
}

}  // namespace scribant::cli
