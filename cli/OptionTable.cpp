// The options of scribant-gen: what each sets, and how --help, the manual
// page and the shell completion describe it.
#include <algorithm>
#include <charconv>

#include "cli/CliOptions.h"
#include "core/CodePage.h"
#include "core/Error.h"
#include "core/FileIo.h"

namespace scribant::cli {

namespace {

using Apply = std::function<void(CliOptions&, const std::string&, const std::string&)>;

// Texts in CliOptions are kept in the code page, so text values pass through here before they are
// stored. A failed conversion is reworded to name the option, and as a UsageError it ends the run
// with exit status 2 instead of 1.
std::string ToCodePage(const std::string& utf8, const std::string& option)
{
    try {
        return Utf8ToCodePage(utf8);
    } catch (const ScribantError&) {
        throw UsageError("the value of " + option + " is not valid UTF-8");
    }
}

// Accepts plain decimal digits for the whole of the text, and throws before the caller stores
// anything.
int ParseCount(const std::string& text, const std::string& option)
{
    int value = 0;
    // from_chars ignores the locale, takes no leading space or plus sign, and reports overflow in
    // ec instead of wrapping around.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Each test catches a different input: ec an empty text or a number too large for int, the end
    // pointer "12x" (read as 12, stopping at the x), and the range "-5" and "10000".
    if (ec != std::errc() || end != text.data() + text.size() || value < 0 || value > 9999)
        throw UsageError(option + " takes a whole number from 0 to 9999, not \"" + SystemTextToCodePage(text) + "\"");
    return value;
}

// Makes the setter of a text option from two member pointers: one picks the group inside
// MainWindowInputs, the other the field inside that group. Both must agree on Group, so pairing a
// field with the wrong group does not compile. TextField(project, &P::edtPrgName) yields a
// function that sets o.inputs.project.edtPrgName.
template <typename Group>
Apply TextField(Group MainWindowInputs::*group, std::string Group::*field)
{
    // The member pointers are captured by value because the function lives on in the static option
    // table, long after this call has returned. Each call overwrites the field.
    return [=](CliOptions& o, const std::string& v, const std::string& opt) { o.inputs.*group.*field = ToCodePage(v, opt); };
}

// The counterpart of TextField for int fields. Positions go through ParseCount as well, so --left
// and --top have the same limits of 0 and 9999 as the counts.
template <typename Group>
Apply NumberField(Group MainWindowInputs::*group, int Group::*field)
{
    return [=](CliOptions& o, const std::string& v, const std::string& opt) { o.inputs.*group.*field = ParseCount(v, opt); };
}

// For options where "not given" and "given but empty" differ. --key '' stores an empty string,
// which OfflineColumns takes as a table without a key, while leaving --key out keeps nullopt and
// makes the first column the key.
Apply Optional(std::optional<std::string> CliOptions::*field)
{
    return [=](CliOptions& o, const std::string& v, const std::string& opt) { o.*field = ToCodePage(v, opt); };
}

// A path is kept as the file system's bytes, whatever their encoding.
Apply Path(std::optional<FilePath> CliOptions::*field)
{
    // Nothing here looks at the disk; whether the file or directory exists shows only when it is
    // used.
    return [=](CliOptions& o, const std::string& v, const std::string&) { o.*field = FilePath::FromUtf8(v); };
}

// Sets the flag and ignores the value. It never sets false, so repeating a flag or moving it
// changes nothing.
Apply Flag(bool CliOptions::*field)
{
    return [=](CliOptions& o, const std::string&, const std::string&) { o.*field = true; };
}

// The same as Flag, for a bool inside one of the input groups instead of in CliOptions itself.
template <typename Group>
Apply FlagField(Group MainWindowInputs::*group, bool Group::*field)
{
    return [=](CliOptions& o, const std::string&, const std::string&) { o.inputs.*group.*field = true; };
}

// The profile is looked up before anything is stored, so an unknown name leaves the earlier one in
// place. The choice also matters beyond the output format: for Lazarus, Generate in Cli.cpp takes
// connection defaults from the link file in every case.
void ApplyProfile(CliOptions& o, const std::string& v, const std::string& opt)
{
    const std::optional<OutputProfile> profile = ProfileNamed(v);
    if (!profile) throw UsageError(opt + " takes delphi7 or lazarus, not \"" + SystemTextToCodePage(v) + "\"");
    o.inputs.project.cbProfile = *profile;
}

// Appends where the other setters overwrite, so repeated --table options collect in order.
// Duplicates are kept, and two entries, even of the same name, make SeveralTables() true.
void ApplyTable(CliOptions& o, const std::string& v, const std::string& opt) { o.tables.push_back(ToCodePage(v, opt)); }

void ApplyColumns(CliOptions& o, const std::string& v, const std::string& opt)
{
    // The conversion comes before the split, so column names end up in the code page like those of
    // --key, which OfflineColumns compares with them byte for byte. --columns-file assigns the
    // same field, so the two replace each other's list and do not add to it.
    o.columns = ParseColumnsOption(ToCodePage(v, opt), opt);
}

// One NAME:TYPE per line, in UTF-8 like the options.
void ApplyColumnsFile(CliOptions& o, const std::string& v, const std::string& opt)
{
    const FilePath path = FilePath::FromUtf8(v);
    auto bytes = ReadFileBytes(path);
    // An unreadable list counts as wrong usage, with exit status 2, and is noticed while the
    // command line is still being parsed.
    if (!bytes) throw UsageError(CannotOpenFile(path));
    // The file is converted as a whole, so one malformed sequence rejects all of it, under the
    // option's name.
    std::string list = ToCodePage(*bytes, opt);
    // Turns the lines into the form --columns takes. "ID:int\r\nName:varchar\r\n" becomes
    // "ID:int,,Name:varchar,,", so ParseColumnsOption has to put up with empty items, which blank
    // lines and a final line break produce too. A line may also hold several items with commas
    // between them.
    std::replace_if(list.begin(), list.end(), [](char c) { return c == '\r' || c == '\n'; }, ',');
    o.columns = ParseColumnsOption(list, opt);
}

using P = ProjectSettingsInputs;
using C = ControlSetInputs;
using D = DataAccessInputs;
// These three are pointers to members, not objects: they name a group, and the CliOptions it
// belongs to is supplied only when a setter runs. They keep the table rows below short.
constexpr auto project = &MainWindowInputs::project;
constexpr auto controls = &MainWindowInputs::controls;
constexpr auto data = &MainWindowInputs::dataAccess;
constexpr auto Text = ValueKind::Text;
constexpr auto Number = ValueKind::Number;

// A default as the usage text shows it: "(Unit1)", "(50)", "(empty)".
std::string Shown(std::string_view codePageText)
{
    // The defaults are in the code page but the help text is UTF-8, hence the conversion. An empty
    // default gets a word, since a bare "()" would tell the reader nothing.
    return "(" + (codePageText.empty() ? std::string("empty") : CodePageToUtf8(codePageText)) + ")";
}
// Chosen for the int defaults, such as those of --left and --top.
std::string Shown(int number) { return "(" + std::to_string(number) + ")"; }

}  // namespace

// Each row holds an option's description beside the function that stores its value, so adding an
// option here covers both. Keep the parts of a row in agreement: a flag has an empty value name,
// ValueKind::None and a setter from Flag or FlagField, while a Number row uses NumberField, whose
// limits the group title repeats.
const std::vector<OptionGroup>& OptionTable()
{
    // Built once, on the first call, because the help texts need defaults converted at run time.
    // Names, value names and titles are string_views and must point at literals; a string put
    // together on the spot would be gone before the table is read. Only help owns its text and may
    // be concatenated. The defaults of --connection-suffix and --query-suffix are read from a
    // fresh ControlSetInputs, so their help follows that struct's initial values.
    static const std::vector<OptionGroup> table = {
        {"Project",
         {
             {"--prg", "", "NAME", Text,
              "project name (default: the settings file, else " + CodePageToUtf8(kDefaultPrgName) + ")",
              TextField(project, &P::edtPrgName)},
             {"--unit", "", "NAME", Text, "unit name " + Shown(kDefaultUnitName), TextField(project, &P::edtUnitName)},
             {"--form", "", "NAME", Text, "form name " + Shown(kDefaultFormName) + "; the form class is \"T\" + NAME",
              TextField(project, &P::edtFormName)},
             {"--caption", "", "TEXT", Text, "form caption " + Shown(kDefaultFormCaption),
              TextField(project, &P::edtFormCaption)},
             {"--uses-global", "", "UNITS", Text, "units added to the interface uses clause, e.g. \"DB, ADODB\"",
              TextField(project, &P::edtAddUseGlobal)},
             {"--uses-local", "", "UNITS", Text, "units for a uses clause in the implementation section",
              TextField(project, &P::edtAddUseLocal)},
             {"--profile", "", "NAME", Text,
              "delphi7 (the default: Delphi 7, VCL and ADO) or lazarus (Lazarus on Linux, LCL and SQLdb; "
              "writes .lpr, .pas, .lfm and .lpi in UTF-8)",
              ApplyProfile},
         }},
        {"Components (counts and positions 0..9999)",
         {
             {"--labels", "", "N", Number, "labels lbl1..lblN at Left = --left, Top = --top * n",
              NumberField(controls, &C::seTLabelNum)},
             {"--edits", "", "N", Number, "edits named \"edt\" + suffix + n at Left = --left + --edit-left-add",
              NumberField(controls, &C::seTEditNum)},
             {"--buttons", "", "N", Number, "buttons named \"btn\" + suffix + n at Left 400, Top 25 * n",
              NumberField(controls, &C::seTButtonNum)},
             {"--connections", "", "N", Number, "ADO connections named \"con\" + suffix + n",
              NumberField(controls, &C::seTAdoConNum)},
             {"--queries", "", "N", Number, "ADO queries named \"qry\" + suffix + n, tied to the first connection",
              NumberField(controls, &C::seTAdoQryNum)},
             {"--left", "", "N", Number, Shown(kDefaultLeft), NumberField(controls, &C::seLeft)},
             {"--top", "", "N", Number, Shown(kDefaultTop), NumberField(controls, &C::seTop)},
             {"--edit-left-add", "", "N", Number, Shown(kDefaultEditLeftAdd), NumberField(controls, &C::seTEditLeftAdd)},
             {"--label-caption", "", "TEXT", Text, "caption prefix of the labels " + Shown(kDefaultLabelCaption),
              TextField(controls, &C::edtLabelCaption)},
             {"--edit-suffix", "", "TEXT", Text, "name suffix of the edits " + Shown(kDefaultEditSuffix),
              TextField(controls, &C::edtEdtAppend)},
             {"--button-suffix", "", "TEXT", Text, "name suffix of the buttons " + Shown(kDefaultButtonSuffix),
              TextField(controls, &C::edtBtnAppend)},
             {"--button-caption", "", "TEXT", Text, "caption prefix of the buttons " + Shown(kDefaultButtonCaption),
              TextField(controls, &C::edtBtnCaption)},
             {"--connection-suffix", "", "TEXT", Text,
              "name suffix of the connections " + Shown(ControlSetInputs{}.edtAdoConName),
              TextField(controls, &C::edtAdoConName)},
             {"--query-suffix", "", "TEXT", Text, "name suffix of the queries " + Shown(ControlSetInputs{}.edtAdoQryName),
              TextField(controls, &C::edtAdoQryName)},
         }},
        {"Data access (show, insert, update and delete methods for a table)",
         {
             {"--table", "", "NAME", ValueKind::Table,
              "the table; its columns come from --columns,\n"
              "--columns-file or the database of the link file.\n"
              "Given more than once, each table's project goes into\n"
              "its own subdirectory of --out, named after the table",
              ApplyTable},
             {"--all-tables", "", "", ValueKind::None,
              "a project for every table of the database, each in\nits own subdirectory of --out",
              Flag(&CliOptions::allTables)},
             {"--columns", "", "LIST", Text,
              "NAME:TYPE items separated by commas, in column order,\n"
              "e.g. ID:int,Name:varchar,Pay:float (one table only);\n"
              ":null after a type marks a column that allows NULL,\n"
              ":identity and :computed one the server fills",
              ApplyColumns},
             {"--columns-file", "", "FILE", ValueKind::File, "one NAME:TYPE[:FLAG] per line (one table only)",
              ApplyColumnsFile},
             {"--key", "", "NAMES", Text,
              "the key columns of --columns, separated by commas\n"
              "(default: its first column); '' for a table without\n"
              "a key, which gets no update or delete method",
              Optional(&CliOptions::keyColumns)},
             {"--query-name", "", "NAME", Text, "query component the methods use " + Shown(kDefaultQueryName),
              TextField(data, &D::edtFuncQryName)},
             {"--connection-name", "", "NAME", Text,
              "connection component that carries the transactions " + Shown(kDefaultConnectionName),
              TextField(data, &D::edtFuncConName)},
             {"--table-buttons", "", "", ValueKind::None,
              "buttons 查询, 新增, 修改 and 删除 on the form that run\n"
              "the table's show, insert, update and delete methods\n"
              "with the values of its edits (only the methods the\n"
              "table has)",
              FlagField(data, &D::cbTableButtons)},
         }},
        {"Database",
         {
             {"--link", "", "FILE", ValueKind::File, "the data link file (default: DbLink.udl in the data directory)",
              Path(&CliOptions::linkFile)},
             {"--list-tables", "", "", ValueKind::None, "print the database's user tables, one per line, and exit",
              Flag(&CliOptions::listTables)},
         }},
        {"Files",
         {
             {"--data-dir", "", "DIR", ValueKind::Directory,
              "data directory with SBTemplates/ and sbset.ini\n(default: data/ beside the executable)",
              Path(&CliOptions::dataDir)},
             {"--out", "", "DIR", ValueKind::Directory,
              "save the three files into DIR (which must exist); a\n"
              "file there that differs from its new text is kept",
              Path(&CliOptions::outDir)},
             {"--force", "", "", ValueKind::None,
              "replace files that differ, keeping each previous one\n"
              "as its Delphi backup (Unit1.~pas, Project1.~dpr, ...)",
              Flag(&CliOptions::force)},
             {"--merge", "", "", ValueKind::None,
              "merge files that differ: your edits since the last\n"
              "save (whose texts are kept in DIR/.scribant/) go into\n"
              "the new texts; overlapping edits get conflict markers\n"
              "and exit status 1; previous files are kept as backups",
              Flag(&CliOptions::merge)},
             {"--diff", "", "", ValueKind::None,
              "write nothing; print a unified diff of the files in\n"
              "--out against their new texts, or with --merge against\n"
              "the merged texts (exit status 0 no change, 1 changes,\n"
              "2 trouble)",
              Flag(&CliOptions::diff)},
             {"--save-settings", "", "", ValueKind::None,
              "store the names, the profile, --table-buttons and the\n"
              "save directory in sbset.ini, as the desktop program\n"
              "does (off by default)",
              Flag(&CliOptions::saveSettings)},
         }},
        {"Information",
         {
             {"--help", "-h", "", ValueKind::None, "this text", Flag(&CliOptions::help)},
             {"--version", "", "", ValueKind::None, "the version of scribant-gen", Flag(&CliOptions::version)},
         }},
    };
    // The table lasts until the program ends, so callers may keep references to its rows and views
    // of their names.
    return table;
}

}  // namespace scribant::cli
