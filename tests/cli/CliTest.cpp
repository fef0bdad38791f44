/*
 * Runs the command line in-process and checks what a caller sees: the exit status, both output
 * streams and the files written. The data directory belongs to the fixture, so settings stored by
 * one Gen call are there for later calls in the same test. The statuses are told apart throughout:
 * 0 for success, 1 for a run that failed on its files or data, 2 for options that make no sense.
 * The help tests take their expectations from OptionTable and MainWindowInputs, so a new option or
 * a changed default is checked against the program's own tables.
 */
#include "cli/CliOptions.h"
#include "cli/Version.h"
#include "core/CodePage.h"
#include "tests/cli/CliFixture.h"
#include "tests/support/TestText.h"

namespace scribant::cli {
namespace {

using scribant::testing::CliRun;
using scribant::testing::Cp;
using scribant::testing::ReadFile;

class Cli : public scribant::testing::CliTest {};

TEST_F(Cli, PrintsTheThreeTextsWithoutTouchingTheSettings)
{
    CliRun run = Gen({});
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char* header : {"==> Project1.dpr <==", "==> Unit1.pas <==", "==> Unit1.dfm <=="})
        EXPECT_NE(run.out.find(header), std::string::npos) << header;
    EXPECT_NE(run.out.find("program Project1;"), std::string::npos);
    // ReadFile throws for a file that does not exist, so this shows that a plain run has stored no
    // settings.
    EXPECT_THROW(ReadFile(dataDir + "/sbset.ini"), std::runtime_error);
}

TEST_F(Cli, SavesIntoOutWithChineseCaption)
{
    CliRun run = Gen({"--caption", "员工信息", "--prg", "Demo", "--out", dir.path()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Code saved"), std::string::npos);
    // The form writes characters outside ASCII as decimal code numbers: 员 is U+5458, which is
    // 21592. The file thus stays plain ASCII whatever the encoding of the argument.
    EXPECT_NE(ReadFile(dir.path() + "Unit1.dfm").find("Caption = #21592#24037#20449#24687\r\n"), std::string::npos);
    EXPECT_NE(ReadFile(dir.path() + "Demo.dpr").find("program Demo;"), std::string::npos);
}

// The Lazarus profile writes its four files, in UTF-8 with Linux line breaks;
// its connection starts from the link file's server, database and login.
TEST_F(Cli, LazarusProfileWritesItsFourFilesInUtf8)
{
    // The link file named here does not exist. The run must still succeed, with the connection's
    // host left empty.
    CliRun run = Gen({"--profile", "lazarus", "--caption", "员工信息", "--labels", "1", "--label-caption", "姓名",
                      "--connections", "1", "--link", dataDir + "/none.udl", "--out", dir.path()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(ReadFile(dir.path() + "Project1.lpr").find("program Project1;\n"), std::string::npos);
    EXPECT_NE(ReadFile(dir.path() + "Project1.lpi").find("<Filename Value=\"Unit1.pas\"/>"), std::string::npos);
    const std::string pas = ReadFile(dir.path() + "Unit1.pas");
    EXPECT_NE(pas.find("StdCtrls, DB, SQLDB, MSSQLConn;\n"), std::string::npos);
    EXPECT_NE(pas.find("    con1: TMSSQLConnection;\n    trn1: TSQLTransaction;\n"), std::string::npos);
    // One carriage return anywhere would mean that a template's Windows line break came through.
    EXPECT_EQ(pas.find('\r'), std::string::npos);
    const std::string lfm = ReadFile(dir.path() + "Unit1.lfm");
    EXPECT_NE(lfm.find("  Caption = #21592#24037#20449#24687\n"), std::string::npos);
    EXPECT_NE(lfm.find("    HostName = ''\n"), std::string::npos);  // no link file: left to the user

    // Over a Lazarus unit, the default profile's unit differs: kept until --force.
    CliRun delphi = Gen({"--out", dir.path()});
    // Both profiles call their unit Unit1.pas, so changing the profile in the same directory meets
    // the refusal for differing files.
    EXPECT_EQ(delphi.status, 1);
    EXPECT_NE(delphi.err.find(dir.path() + "Unit1.pas"), std::string::npos) << delphi.err;
}

TEST_F(Cli, SaveSettingsOptionStoresTheNames)
{
    // Without --out the texts are only printed, yet the settings are stored: the two options do
    // not depend on each other.
    ASSERT_EQ(Gen({"--prg", "Kept", "--save-settings"}).status, 0);
    EXPECT_NE(ReadFile(dataDir + "/sbset.ini").find("PrgName=Kept\r\n"), std::string::npos);
    EXPECT_NE(Gen({}).out.find("==> Kept.dpr <=="), std::string::npos);  // read back on the next run
}

// --table-buttons gives the table's buttons; stored with --save-settings, but
// like the profile the command line never reads it back: a run without the
// flag has no buttons.
TEST_F(Cli, TableButtonsOptionGivesTheButtonsAndIsStored)
{
    const std::vector<std::string> staff = {"--table", "Staff", "--columns", "ID:int,Name:varchar"};
    std::vector<std::string> withButtons = staff;
    withButtons.insert(withButtons.end(), {"--table-buttons", "--save-settings"});
    const CliRun run = Gen(withButtons);
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char* expected : {"    procedure btnShowStaffClick(Sender: TObject);", "    OnClick = btnDelStaffClick "})
        EXPECT_NE(run.out.find(expected), std::string::npos) << expected;
    EXPECT_NE(ReadFile(dataDir + "/sbset.ini").find("TableButtons=1\r\n"), std::string::npos);
    // The same arguments without the flag, after TableButtons=1 was stored: the stored value must
    // not bring the buttons back.
    EXPECT_EQ(Gen(staff).out.find("OnClick"), std::string::npos);
}

TEST_F(Cli, FailuresExitNonZeroWithTheMessage)
{
    // The path is given without a closing slash, and the message shows that one is added before
    // the file name. The missing directory is not created.
    CliRun missingOut = Gen({"--out", dir.path() + "nowhere"});
    EXPECT_EQ(missingOut.status, 1);
    EXPECT_EQ(missingOut.err, "scribant-gen: Cannot create file " + dir.path() + "nowhere/Project1.dpr.\n");

    // Gen already puts a --data-dir in front, so this also shows that the later one counts.
    CliRun missingData = Gen({"--data-dir", dir.path() + "none"});
    EXPECT_EQ(missingData.status, 1);
    EXPECT_NE(missingData.err.find("Cannot open file " + dir.path() + "none/SBTemplates/Project1.dpr."),
              std::string::npos);

    // Mistakes in the options themselves, all ending with status 2. Messages are matched as parts
    // of the error output, so a row may give just the telling words. "\xC3" opens a two-byte UTF-8
    // sequence that never ends, while the GBK bytes of 三 are accepted as text and refused only as
    // a number.
    struct Case { std::vector<std::string> args; const char* message; } usage[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"--bogus-选项"}, "unknown option --bogus-选项 (see --help)"},
        {{"--labels", "x"}, "--labels takes a whole number from 0 to 9999"},
        {{"--labels", "三"}, "--labels takes a whole number from 0 to 9999, not \"三\""},
        {{"--labels", Cp("三")}, "not \"三\""},  // GBK bytes, shown as the character they are
        {{"--labels", "10000"}, "--labels takes a whole number"},
        {{"--prg"}, "--prg needs a value"},
        {{"--columns", "ID"}, "--columns expects NAME:TYPE[:FLAG] items, not \"ID\""},
        {{"--columns", "ID:null"}, "--columns expects NAME:TYPE[:FLAG] items, not \"ID:null\""},
        {{"--caption", "\xC3"}, "not valid UTF-8"},
        {{"--help=yes"}, "--help takes no value"},
        {{"--all-tables", "--table", "A", "--out", "."}, "--all-tables and --table cannot be used together"},
        {{"--table", "A", "--table", "B", "--out", ".", "--columns", "ID:int"},
         "--columns, --columns-file and --key describe one table"},
        {{"--all-tables", "--out", ".", "--key", "ID"}, "--columns, --columns-file and --key describe one table"},
        {{"--table", "A", "--table", "B"}, "several tables need --out DIR"},
        {{"--all-tables"}, "several tables need --out DIR"},
        {{"--diff"}, "--diff needs --out DIR"},
        {{"--diff", "--force", "--out", "."}, "--diff writes nothing, so --force cannot go with it"},
        {{"--diff", "--save-settings", "--out", "."}, "--diff writes nothing, so --save-settings cannot go with it"},
        {{"--force"}, "--force needs --out DIR"},
        {{"--profile", "kylix"}, "--profile takes delphi7 or lazarus, not \"kylix\""},
    };
    for (const auto& c : usage) {
        CliRun run = Gen(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

// Flags on a column list mark what the server fills and what may be NULL;
// --key names every key column, or none.
TEST_F(Cli, ColumnFlagsAndKeysShapeTheMethods)
{
    // One column for each treatment. ID is filled by the server and comes back as an out parameter
    // through scope_identity(); Note may be NULL and so is a Variant; Total and Stamp are left out
    // of the insert, each with a comment in the code saying why.
    const std::string columns = "ID:int:identity,Line:int,Note:text:NULL,Total:money:computed,Stamp:timestamp";
    // The space after the comma is allowed. With two key columns, the update takes the old key
    // values as SID and SLine, and the delete joins both conditions with "and".
    CliRun keyed = Gen({"--table", "Lines", "--columns", columns, "--key", "ID, Line"});
    EXPECT_EQ(keyed.status, 0) << keyed.err;
    for (const char* expected : {
             "function InsertLines(const Line: Integer; Note: Variant; out ID: Integer): Boolean;",
             "'set nocount on; insert into Lines(Line, Note) values( %d,  %s); set nocount off; "
             "select scope_identity() as NewID; '",
             "function UpdateLines(const SID, SLine: string; const Line: Integer; Note: Variant): Boolean;",
             "'delete  from Lines where ID = %s and Line = %s; '",
             "{ Total is not written: the server computes it }",
             "{ Stamp is not written: the server sets it }",
         })
        EXPECT_NE(keyed.out.find(expected), std::string::npos) << expected;
    EXPECT_EQ(keyed.err, "");

    // An empty --key says that there is no key, which is not an error: update and delete are left
    // out, as no row could be singled out, and a note on the error stream gives the reason.
    CliRun keyless = Gen({"--table", "Lines", "--columns", columns, "--key", ""});
    EXPECT_EQ(keyless.status, 0) << keyless.err;
    EXPECT_EQ(keyless.out.find("UpdateLines"), std::string::npos);
    EXPECT_EQ(keyless.out.find("DelLines"), std::string::npos);
    EXPECT_NE(keyless.err.find("scribant-gen: note: Table Lines has neither a primary key nor a unique key"),
              std::string::npos);

    CliRun unknown = Gen({"--table", "Lines", "--columns", columns, "--key", "ID,Nope"});
    // Status 1 and not 2: the option is well formed, but its value does not fit the table's
    // columns.
    EXPECT_EQ(unknown.status, 1);
    EXPECT_NE(unknown.err.find("Key column Nope is not a column of table Lines"), std::string::npos) << unknown.err;
}

TEST_F(Cli, HelpListsEveryOptionOfTheTable)
{
    CliRun run = Gen({"--help"});
    EXPECT_EQ(run.status, 0);
    for (const auto& group : OptionTable())
        for (const auto& option : group.options) {
            std::string usage = std::string(option.name) + (option.value.empty() ? "" : " ");
            // The space at the end keeps a longer name from standing in for a shorter one:
            // "--table-buttons" must not pass for an option that is just "--table".
            EXPECT_NE(run.out.find(usage + std::string(option.value) + " "), std::string::npos) << option.name;
        }
    EXPECT_EQ(Gen({"-h"}).out, run.out);
}

// The usage text shows the values every input starts from.
TEST_F(Cli, HelpShowsTheDefaultInputs)
{
    // Default-constructed, so the expected texts follow the program's starting values and are not
    // repeated here.
    const MainWindowInputs start;
    const std::pair<const char*, std::string> defaults[] = {
        {"--unit NAME", start.project.edtUnitName},
        {"--form NAME", start.project.edtFormName},
        {"--caption TEXT", start.project.edtFormCaption},
        {"--left N", std::to_string(start.controls.seLeft)},
        {"--top N", std::to_string(start.controls.seTop)},
        {"--edit-left-add N", std::to_string(start.controls.seTEditLeftAdd)},
        {"--label-caption TEXT", start.controls.edtLabelCaption},
        {"--edit-suffix TEXT", start.controls.edtEdtAppend},
        {"--button-suffix TEXT", start.controls.edtBtnAppend},
        {"--button-caption TEXT", start.controls.edtBtnCaption},
        {"--query-name NAME", start.dataAccess.edtFuncQryName},
        {"--connection-name NAME", start.dataAccess.edtFuncConName},
    };
    const std::string help = Gen({"--help"}).out;
    for (const auto& [option, value] : defaults) {
        const size_t at = help.find(std::string("  ") + option + " ");
        // Fatal, because substr with npos as its start would throw.
        ASSERT_NE(at, std::string::npos) << option;
        const std::string line = help.substr(at, help.find('\n', at) - at);
        // The inputs are held in the code page while the help is UTF-8, so the value is converted
        // before the search. Looking within the one line keeps another option's equal default from
        // matching.
        EXPECT_NE(line.find("(" + CodePageToUtf8(value) + ")"), std::string::npos) << line;
    }
}

TEST_F(Cli, VersionComesFromTheBuild)
{
    CliRun run = Gen({"--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, std::string("scribant-gen ") + kScribantVersion + "\n");
    const std::string version = kScribantVersion;  // digits and dots, as CMake's project(VERSION) has it
    EXPECT_FALSE(version.empty());
    EXPECT_EQ(version.find_first_not_of("0123456789."), std::string::npos) << version;
}

}  // namespace
}  // namespace scribant::cli
