// A form's unit merges by declaration: the class's members, the uses
// clauses as lists, the implementation by routine.
#include <gtest/gtest.h>

#include "generate/UnitMerge.h"
#include "generate/UnitParts.h"

namespace scribant {
namespace {

// A generated unit: `fields` after the component fields, `bodies` the
// implementation.
std::string Unit(const std::string& uses, const std::string& fields, const std::string& bodies)
{
    // Both `fields` and `bodies` are spliced in as they stand, so each is either empty or whole
    // lines ending in a newline. A body also brings the blank line that parts it from the next
    // routine or from "end.".
    return "unit Unit1;\n\ninterface\n\nuses\n  " + uses +
           ";\n\ntype\n  TForm1 = class(TForm)\n    lbl1: TLabel;\n    edtID: TEdit;\n" + fields +
           "  private\n    { Private declarations }\n    procedure ShowStaff(const SID: string);\n  public\n"
           "  end;\n\nvar\n  Form1: TForm1;\n\nimplementation\n\n{$R *.lfm}\n\n" + bodies + "end.\n";
}

std::string Show(const std::string& fieldLines)
{
    // `fieldLines` lands after the edtID line, inside the inner begin and end, so a column added
    // here and a line added after qry1.Open have unchanged lines between them.
    return "procedure TForm1.ShowStaff(const SID: string);\nconst\n  voSql = 'select ID';\nbegin\n  qry1.Open;\n"
           "  if qry1.RecordCount = 1 then\n  begin\n    edtID.Text := qry1.FieldByName('ID').AsString;\n" +
           fieldLines + "  end;\nend;\n\n";
}

// The common ancestor for most merges below: a line that differs from it on one side counts as
// that side's change.
const std::string kBase = Unit("Classes, Forms", "", Show(""));
// The user's button and handler, double-clicked in the IDE; a unit added; a
// line in the generated method; a method of the user's own.
const std::string kButton = "    Button1: TButton;\n    procedure Button1Click(Sender: TObject);\n";
const std::string kHandler = "procedure TForm1.Button1Click(Sender: TObject);\nbegin\n  ShowStaff(edtID.Text);\nend;\n\n";
std::string Yours()
{
    std::string show = Show("");
    // The 12 characters replaced are "  qry1.Open;" without its newline. That newline stays behind
    // and ends the Caption line; replacing 13 would run Caption and the following "if" together.
    show.replace(show.find("  qry1.Open;\n"), 12, "  qry1.Open;\n  Caption := SID;");
    return Unit("Classes, Forms, StrUtils", kButton, show + kHandler);
}
// The generator's: a column added.
const std::string kTheirs = Unit("Classes, Forms", "    lbl2: TLabel;\n    edtName: TEdit;\n",
                                 Show("    edtName.Text := qry1.FieldByName('Name').AsString;\n"));

TEST(UnitParts, CutsTheUnitIntoRegionsThatJoinIntoIt)
{
    const auto regions = ParseUnit(Yours());
    ASSERT_TRUE(regions);
    std::string joined;
    std::vector<std::string> keys;
    for (const auto& region : *regions) {
        joined += region.text;
        keys.push_back(region.key);
    }
    // Every byte of the unit belongs to exactly one region, in file order, so a merge that writes
    // regions back cannot lose the text between declarations.
    EXPECT_EQ(joined, Yours());
    // Keys are in lower case, as Pascal names ignore case: edtID gives "member:edtid". Section
    // words and comments in the class are regions too, and "implementation uses end" is there
    // although this unit has no uses clause in its implementation.
    EXPECT_EQ(keys, (std::vector<std::string>{"head", "uses:interface", "type", "member:lbl1", "member:edtid",
                                              "member:button1", "member:button1click", "member:private",
                                              "member:{ private declarations }", "member:showstaff", "member:public",
                                              "interface end", "implementation uses end", "body:tform1.showstaff",
                                              "body:tform1.button1click", "tail"}));
}

TEST(UnitParts, RefusesWhatIsNoFormUnit)
{
    // An empty text, a program, and a unit without an implementation section. The caller gets an
    // empty result for each, which has to be tested before it is dereferenced.
    for (const char* text : {"", "program Project1;\n\nuses\n  Forms;\n\nbegin\nend.\n",
                             "unit Unit1;\ninterface\nuses A;\ntype\n  TForm1 = class(TForm)\n  end;\nend.\n"})
        EXPECT_FALSE(ParseUnit(text)) << text;
}

TEST(UnitMerge, TheUsersButtonAndTheGeneratorsColumnBothArrive)
{
    const auto merged = MergeUnits(kBase, Yours(), kTheirs, "Unit1.pas");
    ASSERT_TRUE(merged);
    EXPECT_TRUE(merged->conflicts.empty());
    // Both sides changed ShowStaff, but on different lines, so the expected method holds the
    // user's Caption line and the generator's edtName line. Among the members the generator's
    // fields come first and the user's button follows.
    std::string show = Show("    edtName.Text := qry1.FieldByName('Name').AsString;\n");
    show.replace(show.find("  qry1.Open;\n"), 12, "  qry1.Open;\n  Caption := SID;");
    EXPECT_EQ(merged->text, Unit("Classes, Forms, StrUtils", "    lbl2: TLabel;\n    edtName: TEdit;\n" + kButton,
                                 show + kHandler));
}

// `conflicts` holds names as the source spells them, such as "TForm1.DelStaff", not the lower-case
// region keys. It is empty when the merge is expected to need no markers.
struct UnitCase {
    const char* name;
    std::string base, yours, theirs;
    std::string expected;
    std::vector<std::string> conflicts;
};

TEST(UnitMerge, EachRegionTakesTheSideThatChangedIt)
{
    const std::string del = "function TForm1.DelStaff: Boolean;\nbegin\n  Result := True;\nend;\n\n";
    const std::string withDel = Unit("Classes, Forms", "", Show("") + del);
    std::string editedDel = del;
    // Only the copy is edited, so `del` stays equal to the routine in the base and the two can
    // stand for a changed and an unchanged side.
    editedDel.replace(editedDel.find("True"), 4, "False");
    // A side that left a region alone yields to the other: DelStaff goes when only the generator
    // dropped it. Once the user has changed it, the whole routine stands against an empty
    // generated half. Inside a method both sides keep, the markers enclose just the clashing line.
    // Uses clauses merge by unit name, the generator's list first and the user's additions after
    // it: DB and StrUtils give "Classes, Forms, DB, StrUtils".
    const UnitCase cases[] = {
        {"uses: the user's unit and the generator's", kBase, Unit("Classes, Forms, StrUtils", "", Show("")),
         Unit("Classes, Forms, DB", "", Show("")), Unit("Classes, Forms, DB, StrUtils", "", Show("")), {}},
        {"uses: a unit the generator dropped", kBase, Unit("Classes, Forms, StrUtils", "", Show("")), Unit("Forms", "", Show("")),
         Unit("Forms, StrUtils", "", Show("")), {}},
        {"a routine the generator dropped goes", withDel, withDel, kBase, kBase, {}},
        {"a dropped routine the user changed conflicts", withDel, Unit("Classes, Forms", "", Show("") + editedDel), kBase,
         Unit("Classes, Forms", "", Show("") + "<<<<<<< Unit1.pas (yours)\n" + editedDel + "=======\n>>>>>>> Unit1.pas (generated)\n"),
         {"TForm1.DelStaff"}},
        {"the same line of a method changed differently", kBase,
         Unit("Classes, Forms", "", Show("    Caption := 'mine';\n")),
         Unit("Classes, Forms", "", Show("    Caption := 'theirs';\n")),
         Unit("Classes, Forms", "",
              Show("<<<<<<< Unit1.pas (yours)\n    Caption := 'mine';\n=======\n    Caption := 'theirs';\n"
                   ">>>>>>> Unit1.pas (generated)\n")),
         {"TForm1.ShowStaff"}},
        {"a field both added differently", kBase, Unit("Classes, Forms", "    edtX: TMaskEdit;\n", Show("")),
         Unit("Classes, Forms", "    edtX: TMemo;\n", Show("")),
         Unit("Classes, Forms", "<<<<<<< Unit1.pas (yours)\n    edtX: TMaskEdit;\n=======\n    edtX: TMemo;\n>>>>>>> Unit1.pas (generated)\n", Show("")),
         {"edtX"}},
    };
    for (const auto& c : cases) {
        // Names the case in any failure below, as the cases share the same assertions.
        SCOPED_TRACE(c.name);
        const auto merged = MergeUnits(c.base, c.yours, c.theirs, "Unit1.pas");
        ASSERT_TRUE(merged);
        EXPECT_EQ(merged->text, c.expected);
        EXPECT_EQ(merged->conflicts, c.conflicts);
    }
}

}  // namespace
}  // namespace scribant
