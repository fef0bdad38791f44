// scribant-gen --out never replaces a differing file without --force, and
// --diff shows what a save would change.
#include <filesystem>
#include <functional>
#include <sys/stat.h>

#include "FpcCheck.h"
#include "tests/cli/CliFixture.h"
#include "tests/support/Shell.h"

namespace scribant::testing {
namespace {

// Only the fixed head of the message: the refused paths follow it, one to a line and indented by
// two spaces, so a test appends the ones it expects.
const char* const kRefusal =
    "scribant-gen: these files differ from the generated text; nothing was written (--merge keeps your edits, "
    "--force replaces them; both keep backups):\n";

// Replaces the first occurrence only. When the pattern is missing the test is marked failed but
// goes on with the text unchanged, so a template change shows up here by the pattern's name rather
// than as a puzzling result later.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// Names only, without descending, so .scribant counts as one entry whatever it holds. Sorted
// because directory_iterator gives no fixed order and the tests compare whole lists.
std::vector<std::string> Entries(const std::string& dir)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// Adds an empty output directory to the command-line fixture. The base SetUp runs first, since a
// save needs the templates it copies.
class CliSave : public CliTest {
protected:
    void SetUp() override
    {
        CliTest::SetUp();
        MakeDir(out);
    }
    // Saves the default project and keeps its unit's text.
    void SaveOnce()
    {
        // A failed ASSERT leaves only SaveOnce, not the test that called it; unit then stays
        // empty.
        ASSERT_EQ(Gen({"--out", out}).status, 0);
        unit = ReadFile(out + "Unit1.pas");
    }
    // Built from the base class's dir, which is constructed before this member. The closing slash
    // lets tests append file names directly.
    std::string out = dir.path() + "out/";
    std::string unit;
};

// One differing file holds back the whole save, including files that would be new. The refusal
// lists the paths in the order the files are generated, unit before form, not sorted.
TEST_F(CliSave, RefusesDifferingFilesNamingEachAndWritesNothing)
{
    SaveOnce();
    WriteFile(out + "Unit1.pas", "edited unit");
    WriteFile(out + "Unit1.dfm", "edited form");
    CliRun run = Gen({"--out", out, "--prg", "Other"});  // Other.dpr would be new: not written either
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, kRefusal + ("  " + out + "Unit1.pas\n  " + out + "Unit1.dfm\n"));
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(ReadFile(out + "Unit1.pas"), "edited unit");
    // The unedited Project1.dpr and the .scribant directory come from the first save; '.' sorts
    // before the letters.
    EXPECT_EQ(Entries(out), (std::vector<std::string>{".scribant", "Project1.dpr", "Unit1.dfm", "Unit1.pas"}));
}

// Only Unit1.pas was edited, so only it gets a backup: no Unit1.~dfm or Project1.~dpr may appear.
// In the sorted list '~' comes after the letters, which puts Unit1.~pas last.
TEST_F(CliSave, ForceReplacesKeepingTheBackupsOfReplacedFilesOnly)
{
    SaveOnce();
    WriteFile(out + "Unit1.pas", "edited unit");
    CliRun run = Gen({"--out", out, "--force"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadFile(out + "Unit1.pas"), unit);
    EXPECT_EQ(ReadFile(out + "Unit1.~pas"), "edited unit");
    EXPECT_EQ(Entries(out), (std::vector<std::string>{".scribant", "Project1.dpr", "Unit1.dfm", "Unit1.pas", "Unit1.~pas"}));
    EXPECT_EQ(Gen({"--out", out}).status, 0);  // now identical: saved again without --force
}

// Replacing needs no merge, so it works where the library that merges lines
// cannot be loaded: a --force save over a file with a base never loads it,
// while a --merge of the same file does.
TEST_F(CliSave, ForceNeverLoadsTheMergeLibrary)
{
    SaveOnce();
    // Each run starts from the same edited unit, because the --force run has put the generated
    // text back by the time --merge is tried.
    const auto run = [&](const char* option) {
        WriteFile(out + "Unit1.pas", "edited unit");
        // LD_DEBUG=files makes the dynamic loader report on stderr the libraries it opens, and
        // 2>&1 brings that report into the captured output. This needs the real program in a
        // process of its own; the in-process Gen would share the libraries of the test itself.
        return RunShell("LD_DEBUG=files '" SCRIBANT_GEN_PROGRAM "' --data-dir '" + dataDir + "' --out '" + out + "' " +
                        option + " 2>&1");
    };
    const ShellRun force = run("--force");
    EXPECT_EQ(force.status, 0) << force.out;
    EXPECT_EQ(force.out.find("libgit2"), std::string::npos);
    EXPECT_EQ(ReadFile(out + "Unit1.pas"), unit);
    // The counterpart that gives the check above its meaning: if the loader's report were missing
    // or named the library differently, the search would fail here too, instead of the --force
    // check passing for nothing.
    const ShellRun merge = run("--merge");
    EXPECT_NE(merge.out.find("libgit2"), std::string::npos);
}

// One state of the output directory and what --diff must answer to it. arrange prepares that
// state; an empty outParts means that nothing at all may be printed.
struct DiffCase {
    const char* name;
    std::function<void(const std::string& out, const std::string& dataDir)> arrange;
    int status;
    std::vector<std::string> outParts;  // in this order in the output
    std::string err;                    // "<out>" stands for the directory
};

// The status follows diff's convention: 0 for no difference, 1 for differences, 2 for trouble. A
// missing directory or an unreadable file must therefore give 2, so that a script does not take it
// for a difference.
TEST_F(CliSave, DiffExitsAsDiffDoesAndWritesNothing)
{
    auto saved = [this](const std::string&, const std::string&) { SaveOnce(); };
    const DiffCase cases[] = {
        {"empty directory", [](auto&, auto&) {}, 1,
         {"--- /dev/null\n+++ <out>Project1.dpr\n@@ -0,0 +1,13 @@\n+program Project1;\r\n", "+++ <out>Unit1.pas\n",
          "+++ <out>Unit1.dfm\n"},
         ""},
        {"saved before", saved, 0, {}, ""},
        {"one line edited",
         [&](const std::string& o, auto&) {
             SaveOnce();
             std::string edited = unit;
             edited.replace(edited.find("unit Unit1;"), 11, "unit Unit1; {mine}");
             WriteFile(o + "Unit1.pas", edited);
         },
         1, {"--- <out>Unit1.pas\n+++ <out>Unit1.pas\n@@ -1,4 +1,4 @@\n-unit Unit1; {mine}\r\n+unit Unit1;\r\n"},
         ""},
        {"unreadable file",
         [](const std::string& o, auto&) {
             WriteFile(o + "Unit1.pas", "x");
             ::chmod((o + "Unit1.pas").c_str(), 0);
         },
         2, {}, "scribant-gen: Cannot open file <out>Unit1.pas.\n"},
        {"missing directory", [](const std::string& o, auto&) { std::filesystem::remove(o); }, 2, {},
         "scribant-gen: No directory <out>.\n"},
        {"missing template",
         [](auto&, const std::string& data) { std::filesystem::remove(data + "/SBTemplates/Unit1.dfm"); }, 2, {},
         "scribant-gen: Cannot open file " + dataDir + "/SBTemplates/Unit1.dfm.\n"},
    };
    auto withOut = [&](std::string text) {
        // Every placeholder is replaced, searching from the start each time; this ends because the
        // directory's own path does not contain "<out>".
        for (size_t at; (at = text.find("<out>")) != std::string::npos;) text.replace(at, 5, out);
        return text;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an emptied directory and freshly copied templates, so the files or
        // permissions one case leaves do not reach the next.
        std::filesystem::remove_all(out);
        MakeDir(out);
        CopyTemplates(dataDir);
        c.arrange(out, dataDir);
        // directory_iterator throws on a missing directory, so the case that removes it is
        // compared as an empty list, before and after.
        const auto before = std::filesystem::exists(out) ? Entries(out) : std::vector<std::string>{};

        CliRun run = Gen({"--out", out, "--diff"});
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.err, withOut(c.err));
        // Each search starts where the previous part was found, which checks the order of the
        // files as well as their presence. After a miss, at is npos and the parts that follow fail
        // too.
        size_t at = 0;
        for (const auto& part : c.outParts) {
            at = run.out.find(withOut(part), at);
            EXPECT_NE(at, std::string::npos) << part << "\nin\n" << run.out;
        }
        if (c.outParts.empty()) {
            EXPECT_EQ(run.out, "");
        }
        EXPECT_EQ(std::filesystem::exists(out) ? Entries(out) : std::vector<std::string>{}, before);
    }
}

// The diff is UTF-8 whatever the files' code page: paths and texts alike.
// The user's edits since the last save survive a regenerate with --merge;
// --diff --merge shows the merged texts first and writes nothing.
TEST_F(CliSave, MergeKeepsTheUsersEditsInTheNewProject)
{
    const std::vector<std::string> staff{"--table", "Staff", "--columns", "ID:int,Name:varchar,Pay:float", "--out", out};
    std::vector<std::string> wider = staff;
    // Index 3 is the value after "--columns". The wider list adds a field for Hired, a change of
    // the generator's that must arrive beside the user's comment line.
    wider[3] += ",Hired:datetime";
    ASSERT_EQ(Gen(staff).status, 0);
    const std::string edited = Replaced(ReadFile(out + "Unit1.pas"), "{$R *.dfm}\r\n", "{$R *.dfm}\r\n// mine\r\n");
    WriteFile(out + "Unit1.pas", edited);

    std::vector<std::string> diff = wider;
    diff.insert(diff.end(), {"--diff", "--merge"});
    // Run before the real merge, on the same files: it must announce the new field with status 1
    // and leave the edited unit as it is.
    CliRun shown = Gen(diff);
    EXPECT_EQ(shown.status, 1) << shown.err;
    EXPECT_NE(shown.out.find("+    edtHired: TEdit;"), std::string::npos);
    EXPECT_EQ(shown.out.find("// mine"), std::string::npos);  // kept, so no change
    EXPECT_EQ(ReadFile(out + "Unit1.pas"), edited);

    std::vector<std::string> merge = wider;
    merge.push_back("--merge");
    CliRun run = Gen(merge);
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string merged = ReadFile(out + "Unit1.pas");
    EXPECT_NE(merged.find("// mine"), std::string::npos);
    EXPECT_NE(merged.find("edtHired: TEdit;"), std::string::npos);
    // The backup holds the user's text from before the merge, not the text generated first.
    EXPECT_EQ(ReadFile(out + "Unit1.~pas"), edited);
    // The stored base must be the generated text, not the merged one. If the user's line got into
    // it, the next merge would find it in the base but not in the new text and take it for
    // something the generator dropped.
    EXPECT_EQ(ReadFile(out + ".scribant/Unit1.pas").find("// mine"), std::string::npos);
}

// The user and the generator change the same property and the same line of
// a method: each conflict is named, the file is left unusable until it is
// resolved, the run ends with status 1 and the user's files are kept.
TEST_F(CliSave, MergeConflictsAreNamedLeaveTheFilesUnusableAndEndWithStatus1)
{
    for (const char* profile : {"delphi7", "lazarus"}) {
        SCOPED_TRACE(profile);
        const bool lazarus = std::string(profile) == "lazarus";
        const std::string dir = out + profile + "/", form = lazarus ? "Unit1.lfm" : "Unit1.dfm";
        MakeDir(dir);
        const std::vector<std::string> args{"--profile", profile, "--table", "Staff", "--out", dir};
        // Puts the arguments common to both runs in front; more is a copy, so args stays unchanged
        // for the next call.
        auto with = [&](std::vector<std::string> more) {
            more.insert(more.begin(), args.begin(), args.end());
            return more;
        };
        ASSERT_EQ(Gen(with({"--columns", "ID:int,Name:varchar"})).status, 0);
        // Both sides must change the same spot to conflict. The user adds a comment to the insert
        // statement while the Hired column lengthens it; the caption goes from Form1 to Mine here
        // and to Theirs in the generator's text.
        const std::string unit = Replaced(ReadFile(dir + "Unit1.pas"), "'insert into", "'insert /* audited */ into");
        const std::string formText = Replaced(ReadFile(dir + form), "Caption = 'Form1'", "Caption = 'Mine'");
        WriteFile(dir + "Unit1.pas", unit);
        WriteFile(dir + form, formText);

        CliRun run = Gen(with({"--columns", "ID:int,Name:varchar,Hired:datetime", "--caption", "Theirs", "--merge"}));
        EXPECT_EQ(run.status, 1);
        const std::string conflicts = " between your edits and the new text, marked with <<<<<<< and >>>>>>>: ";
        // Each file counts its own conflicts and names the place: a method with its class for the
        // unit, a property with its component for the form.
        EXPECT_EQ(run.err, "scribant-gen: " + dir + "Unit1.pas: 1 conflict" + conflicts + "TForm1.InsertStaff\n" +
                               "scribant-gen: " + dir + form + ": 1 conflict" + conflicts + "Form1.Caption\n");
        const std::string merged = ReadFile(dir + form);
        EXPECT_NE(merged.find(form + " (yours)"), std::string::npos) << merged;
        EXPECT_NE(ReadFile(dir + "Unit1.pas").find("<<<<<<< Unit1.pas (yours)"), std::string::npos);
        // The markers must stop a real form reader, so that a form with an open conflict cannot be
        // loaded by mistake.
        const FpcCheckResult parsed = ParseFormFile({"Project1", "Unit1", "", "", merged});
        EXPECT_FALSE(parsed.ok) << "Free Pascal read the form with its conflict";
        // Conflict or not, the text the user had before the run stays complete in the backup.
        EXPECT_EQ(ReadFile(dir + "Unit1.~pas"), unit);
        EXPECT_EQ(ReadFile(dir + (lazarus ? "Unit1.~lfm" : "Unit1.~dfm")), formText);
    }
}

// Without the stored base there is no telling the user's edits from the generator's, so --merge
// refuses with status 1. The message differs from kRefusal: it must not offer --merge again.
TEST_F(CliSave, MergeWithoutABaseRefusesAsBefore)
{
    SaveOnce();
    std::filesystem::remove_all(out + ".scribant");
    WriteFile(out + "Unit1.pas", "edited unit");
    CliRun run = Gen({"--out", out, "--merge"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "scribant-gen: these files differ from the generated text; nothing was written (they have no "
                       "base to merge with; --force replaces them, keeping backups):\n  " +
                           out + "Unit1.pas\n");
    EXPECT_EQ(ReadFile(out + "Unit1.pas"), "edited unit");
}

// Whatever the profile's encoding on disk (the code page for Delphi 7, UTF-8
// for Lazarus), the diff is UTF-8: the new files' texts, the lines of a file
// already there, and the paths.
TEST_F(CliSave, DiffIsUtf8InBothProfiles)
{
    for (const char* profile : {"delphi7", "lazarus"}) {
        SCOPED_TRACE(profile);
        const std::string chinese = out + profile + "/输出/";
        // Makes the profile's directory and the one below it in one call. The Chinese name puts
        // text outside ASCII into the paths of the diff as well.
        std::filesystem::create_directories(chinese);
        const std::vector<std::string> args{"--profile", profile, "--out", chinese, "--table", "Staff"};
        auto with = [&](std::vector<std::string> more) {
            more.insert(more.begin(), args.begin(), args.end());
            return more;
        };
        // Nothing is saved yet, so the old side is /dev/null and the whole unit appears as added
        // lines.
        CliRun run = Gen(with({"--diff", "--columns", "编号:int,姓名:nvarchar"}));
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_NE(run.out.find("--- /dev/null\n+++ " + chinese + "Unit1.pas\n"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("FieldByName('姓名')"), std::string::npos) << run.out;

        ASSERT_EQ(Gen(with({"--columns", "编号:int,姓名:nvarchar"})).status, 0);
        // Now the unit exists in the profile's own encoding and one column is new. The old field
        // must show as context, a space before its four of indentation, and the new one with a
        // plus. Read in the wrong encoding, the unchanged line would come out garbled or as a
        // change.
        run = Gen(with({"--diff", "--merge", "--columns", "编号:int,姓名:nvarchar,住址:nvarchar"}));
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_NE(run.out.find("\n     edtXingMing: TEdit; { 姓名 }"), std::string::npos) << run.out;  // a line of the saved file
        EXPECT_NE(run.out.find("+    edtZhuZhi: TEdit; { 住址 }"), std::string::npos) << run.out;
    }
}

}  // namespace
}  // namespace scribant::testing
