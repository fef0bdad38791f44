#include "cli/CliOptions.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <map>

#include "core/CodePage.h"
#include "core/Error.h"
#include "core/FileIo.h"
#include "core/Text.h"

namespace scribant::cli {

namespace {

std::string ToCodePage(const std::string& utf8, const std::string& option)
{
    try {
        return Utf8ToCodePage(utf8);
    } catch (const ScribantError&) {
        throw UsageError{"the value of " + option + " is not valid UTF-8"};
    }
}

int ParseCount(const std::string& text, const std::string& option)
{
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 0 || value > 9999)
        throw UsageError{option + " takes a whole number from 0 to 9999, not \"" + text + "\""};
    return value;
}

using TextSetter = std::function<void(CliOptions&, const std::string& utf8, const std::string& option)>;

template <typename Group>
TextSetter TextField(Group MainWindowInputs::*group, std::string Group::*field)
{
    return [=](CliOptions& o, const std::string& v, const std::string& opt) { o.inputs.*group.*field = ToCodePage(v, opt); };
}

template <typename Group>
TextSetter NumberField(Group MainWindowInputs::*group, int Group::*field)
{
    return [=](CliOptions& o, const std::string& v, const std::string& opt) { o.inputs.*group.*field = ParseCount(v, opt); };
}

TextSetter Optional(std::optional<std::string> CliOptions::*field)
{
    return [=](CliOptions& o, const std::string& v, const std::string& opt) { o.*field = ToCodePage(v, opt); };
}

const std::map<std::string, TextSetter>& ValueOptions()
{
    using P = ProjectSettingsInputs;
    using C = ControlSetInputs;
    using D = DataAccessInputs;
    constexpr auto project = &MainWindowInputs::project;
    constexpr auto controls = &MainWindowInputs::controls;
    constexpr auto data = &MainWindowInputs::dataAccess;
    static const std::map<std::string, TextSetter> options = {
        {"--prg", TextField(project, &P::edtPrgName)},
        {"--unit", TextField(project, &P::edtUnitName)},
        {"--form", TextField(project, &P::edtFormName)},
        {"--caption", TextField(project, &P::edtFormCaption)},
        {"--uses-global", TextField(project, &P::edtAddUseGlobal)},
        {"--uses-local", TextField(project, &P::edtAddUseLocal)},
        {"--labels", NumberField(controls, &C::seTLabelNum)},
        {"--edits", NumberField(controls, &C::seTEditNum)},
        {"--buttons", NumberField(controls, &C::seTButtonNum)},
        {"--connections", NumberField(controls, &C::seTAdoConNum)},
        {"--queries", NumberField(controls, &C::seTAdoQryNum)},
        {"--left", NumberField(controls, &C::seLeft)},
        {"--top", NumberField(controls, &C::seTop)},
        {"--edit-left-add", NumberField(controls, &C::seTEditLeftAdd)},
        {"--label-caption", TextField(controls, &C::edtLabelCaption)},
        {"--edit-suffix", TextField(controls, &C::edtEdtAppend)},
        {"--button-suffix", TextField(controls, &C::edtBtnAppend)},
        {"--button-caption", TextField(controls, &C::edtBtnCaption)},
        {"--connection-suffix", TextField(controls, &C::edtAdoConName)},
        {"--query-suffix", TextField(controls, &C::edtAdoQryName)},
        {"--table", TextField(data, &D::edtTabName)},
        {"--query-name", TextField(data, &D::edtFuncQryName)},
        {"--connection-name", TextField(data, &D::edtFuncConName)},
        {"--data-dir", Optional(&CliOptions::dataDir)},
        {"--out", Optional(&CliOptions::outDir)},
        {"--link", Optional(&CliOptions::linkFile)},
        {"--key", Optional(&CliOptions::keyColumn)},
        {"--columns",
         [](CliOptions& o, const std::string& v, const std::string& opt) {
             o.columns = ParseColumnsOption(ToCodePage(v, opt), opt);
         }},
        {"--columns-file",
         [](CliOptions& o, const std::string& v, const std::string& opt) {
             auto bytes = ReadFileBytes(ToCodePage(v, opt));
             if (!bytes) throw UsageError{"Cannot open file " + v};
             // One NAME:TYPE per line, in UTF-8 like the options.
             std::string list = ToCodePage(*bytes, opt);
             std::replace_if(list.begin(), list.end(), [](char c) { return c == '\r' || c == '\n'; }, ',');
             o.columns = ParseColumnsOption(list, opt);
         }},
    };
    return options;
}

}  // namespace

std::vector<Column> ParseColumnsOption(const std::string& text, const std::string& optionName)
{
    std::vector<Column> columns;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t comma = text.find(',', pos);
        if (comma == std::string::npos) comma = text.size();
        std::string item = Trim(std::string_view(text).substr(pos, comma - pos));
        pos = comma + 1;
        if (item.empty()) continue;
        size_t colon = item.rfind(':');
        if (colon == std::string::npos || colon == 0 || colon + 1 == item.size())
            throw UsageError{optionName + " expects NAME:TYPE items, not \"" + CodePageToUtf8(item) + "\""};
        columns.push_back({Trim(item.substr(0, colon)), Trim(item.substr(colon + 1))});
    }
    return columns;
}

CliOptions ParseCliOptions(const std::vector<std::string>& args)
{
    CliOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        if (size_t eq = name.find('='); name.starts_with("--") && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
        }
        if (name == "--help" || name == "-h") {
            options.help = true;
        } else if (name == "--save-settings") {
            options.saveSettings = true;
        } else if (name == "--list-tables") {
            options.listTables = true;
        } else if (auto it = ValueOptions().find(name); it != ValueOptions().end()) {
            if (!value) {
                if (i + 1 >= args.size()) throw UsageError{name + " needs a value"};
                value = args[++i];
            }
            it->second(options, *value, name);
            options.given.insert(name);
        } else {
            throw UsageError{"unknown option " + name + " (see --help)"};
        }
    }
    return options;
}

}  // namespace scribant::cli
