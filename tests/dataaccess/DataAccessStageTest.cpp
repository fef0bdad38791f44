/*
 * Runs the data access stage from the user's inputs to the generated text. ReadChosenTable fetches
 * the columns, PlanDataAccess settles the names and buttons, LayOutForm places the controls, and
 * WriteDataAccess appends declarations, form objects and methods to the buffers. The order is
 * fixed: the layout needs the planned table code and the number of buttons, and the writer needs
 * both plan and layout. The fixture holds the inputs, profile and buffers that the tests set, run
 * and compare, and its column source records the tables asked for.
 */
#include "dataaccess/DataAccessStage.h"

#include <gtest/gtest.h>

#include <map>

#include "core/CodePage.h"
#include "core/Error.h"
#include "dataaccess/TextReaders.h"
#include "tests/dataaccess/FixedColumns.h"
#include "tests/dataaccess/StaffGolden.h"

namespace scribant {
namespace {

using testing::FixedColumns;

// Two labels, a connection con1 and a query qry1, as the example control set.
ControlSetInputs ExampleControlSet()
{
    // With two labels placed, the next free one is lbl3, the number several tests expect. A test
    // that names qry1 and con1 in its inputs finds both already placed, so the stage adds neither.
    ControlSetInputs controls;
    controls.seTLabelNum = 2;
    controls.seTAdoConNum = 1;
    controls.seTAdoQryNum = 1;
    return controls;
}

PlacedComponents Placed(const ControlSetInputs& controls) { return PlacedComponents(TrimmedTexts(controls)); }

// The buffers live as long as the test and the stage appends to them, so a test that runs the
// stage again and compares from the start has to reset them first.
class DataAccessStage : public ::testing::Test {
protected:
    // The stage as generate runs it: the plan, then the writing.
    void Run(ColumnSource* source, const PlacedComponents& placed)
    {
        // No plan comes back when no table is chosen, and then nothing is laid out or written. An
        // error from reading or planning leaves the function before WriteDataAccess is reached.
        if (const auto plan = PlanDataAccess(inputs, ReadChosenTable(inputs, source), placed, profile)) {
            layout = LayOutForm(placed, &plan->code, plan->buttons.size(), profile);
            WriteDataAccess(buffers, *plan, formClass, placed, layout, {profile, {}});
        }
    }
    // Returns the message, or "no error" when the run succeeds, so a missing exception shows up as
    // a plain text difference. Exceptions of other kinds pass through and fail the test.
    std::string ErrorOf(ColumnSource* source)
    {
        try {
            Run(source, PlacedComponents{});
        } catch (const ScribantError& e) {
            return e.what();
        }
        return "no error";
    }
    bool BuffersEmpty() const
    {
        const FragmentBuffers& b = buffers;
        return b.ControlDecls.empty() && b.ControlDfm.empty() && b.PrivateFuncs.empty() && b.FormFuncs.empty();
    }

    // Where each object of the form file stands: its Left and Top.
    std::map<std::string, std::pair<int, int>> Positions() const
    {
        std::map<std::string, std::pair<int, int>> positions;
        std::string object;
        // An object line sets the name that the following Left and Top lines belong to. For "
        // object edtID: TEdit" the name starts after the nine characters of "  object " and ends
        // at the colon, giving edtID. The numbers are followed by a space, at which std::stoi
        // stops.
        for (const std::string_view line : buffers.ControlDfm) {
            if (line.starts_with("  object ")) object = std::string(line.substr(9, line.find(':') - 9));
            if (line.starts_with("    Left = ")) positions[object].first = std::stoi(std::string(line.substr(11)));
            if (line.starts_with("    Top = ")) positions[object].second = std::stoi(std::string(line.substr(10)));
        }
        return positions;
    }

    FragmentBuffers buffers;
    FormLayout layout;
    OutputProfile profile = OutputProfile::Delphi7;
    std::string formClass = "TForm1";
    DataAccessInputs inputs;
    FixedColumns staff{{testing::StaffColumns(), {"ID"}}};
};

TEST_F(DataAccessStage, WithoutATableNameDoesNothingAndReadsNothing)
{
    // A name of blanks alone counts as none. The run with a null source must not raise the "No
    // column source" error either, so the empty name has to be noticed before the source is looked
    // at.
    for (const char* name : {"", " \t\r\n"}) {
        inputs.edtTabName = name;
        Run(&staff, PlacedComponents{});
        Run(nullptr, PlacedComponents{});
    }
    EXPECT_TRUE(staff.requested.empty());
    EXPECT_TRUE(BuffersEmpty());
}

TEST_F(DataAccessStage, WritesTheMethodsWithTrimmedNames)
{
    // The blanks around all three inputs must be gone both in the request to the source and in the
    // generated code. The method bodies follow in the order show, insert, update, delete, with the
    // helpers they call last.
    inputs = {" Staff\t", " qry1 ", "\tcon1\r\n"};
    Run(&staff, Placed(ExampleControlSet()));
    EXPECT_EQ(staff.requested, std::vector<std::string>{"Staff"});
    EXPECT_EQ(buffers.PrivateFuncs, testing::StaffPrivateFuncs());
    EXPECT_EQ(buffers.FormFuncs,
              testing::Joined({testing::StaffShowLines(), testing::StaffInsertLines(), testing::StaffUpdateLines(),
                               testing::StaffDelLines(), testing::FloatHelperLines()}));
    EXPECT_EQ(buffers.ControlDecls.front(), "    lbl3: TLabel;");
}

TEST_F(DataAccessStage, UsesTheFormClassAndNumbersLabelsAfterThosePlaced)
{
    // The form class appears in the heads of the methods, so it must follow the chosen class. The
    // labels continue after the two placed ones as lbl3 to lbl5, one for each column, while the
    // edits take the column's name.
    inputs.edtTabName = "Staff";
    formClass = "TMain";
    Run(&staff, Placed(ExampleControlSet()));
    EXPECT_EQ(buffers.FormFuncs.front(), "procedure TMain.ShowStaff(const SID: string);");
    EXPECT_EQ(buffers.ControlDecls,
              (LineList{"    lbl3: TLabel;", "    edtID: TEdit;", "    lbl4: TLabel;", "    edtName: TEdit;",
                        "    lbl5: TLabel;", "    edtPay: TEdit;"}));
}

// The methods use the query and connection named on the database page; when
// the control set did not place them, the stage does, after its own.
TEST_F(DataAccessStage, AddsTheQueryAndConnectionTheMethodsUseWhenMissing)
{
    // The control set places con1 and qry1, so only qryMain is missing and is added ahead of the
    // column controls. Its Connection refers to the con1 that is already there.
    inputs = {"Staff", "qryMain", "con1"};
    Run(&staff, Placed(ExampleControlSet()));
    const LineBuffer& decls = buffers.ControlDecls;
    EXPECT_EQ(LineList(decls.begin(), decls.begin() + 2), (LineList{"    qryMain: TADOQuery;", "    lbl3: TLabel;"}));
    EXPECT_EQ(LineList(buffers.ControlDfm.begin(), buffers.ControlDfm.begin() + 8),
              (LineList{"", "  object qryMain: TADOQuery", "    Connection = con1", "    Parameters = <> ",
                        "    Left = 60 ", "    Top = 30 ", "  end ", "  object lbl3: TLabel"}));

    // Emptying the buffers assigns to the same object, so the reference decls stays valid. With
    // nothing placed the connection is added too, before the query that refers to it, and the
    // labels start from lbl1.
    buffers = {};
    Run(&staff, PlacedComponents{});
    EXPECT_EQ(LineList(decls.begin(), decls.begin() + 3),
              (LineList{"    con1: TADOConnection;", "    qryMain: TADOQuery;", "    lbl1: TLabel;"}));
}

// A column edit never takes the name of a control-set edit.
TEST_F(DataAccessStage, ColumnEditsKeepClearOfTheControlSet)
{
    inputs.edtTabName = "Staff";
    // The control set's one edit, with the typed part Info, is named edtInfo1. The column Info1
    // therefore has to become edtInfo1_2, with its real name in a comment, while info2 meets no
    // edit of that name and keeps it.
    FixedColumns info{{{{"Info1", "int"}, {"info2", "int"}}, {"Info1"}}};
    ControlSetInputs controls = ExampleControlSet();
    controls.seTEditNum = 1;
    controls.edtEdtAppend = "Info";
    Run(&info, Placed(controls));
    EXPECT_EQ(buffers.ControlDecls[1], "    edtInfo1_2: TEdit; { Info1 }");
    EXPECT_EQ(buffers.ControlDecls[3], "    edtinfo2: TEdit;");
}

// A button for each method the table has, named after it, with its handler
// declared after the fields.
TEST_F(DataAccessStage, TableButtonsRunTheMethodsTheTableHas)
{
    // Update and delete find their row by key, so a keyless table gets neither button. In the last
    // table neither column can be set by an update, so that button is dropped, but the key is
    // still enough for a delete. Show, insert and clear remain in each case.
    struct Case {
        const char* name;
        TableColumns table;
        std::vector<TableAction> actions;
    } cases[] = {
        {"keyed", {testing::StaffColumns(), {"ID"}},
         {TableAction::Show, TableAction::Insert, TableAction::Update, TableAction::Delete, TableAction::Clear}},
        {"keyless", {testing::StaffColumns(), {}}, {TableAction::Show, TableAction::Insert, TableAction::Clear}},
        {"nothing to write", {{{"ID", "int", false, true}, {"Stamp", "timestamp"}}, {"ID"}},
         {TableAction::Show, TableAction::Insert, TableAction::Delete, TableAction::Clear}},
    };
    inputs.edtTabName = "Staff";
    inputs.cbTableButtons = true;
    for (const Case& c : cases) {
        FixedColumns table{c.table};
        // Planning alone decides the buttons, so these cases stop there and leave the buffers
        // empty for the full run below.
        const auto plan = PlanDataAccess(inputs, ReadChosenTable(inputs, &table), PlacedComponents{}, profile);
        ASSERT_TRUE(plan);
        std::vector<TableAction> actions;
        for (const TableButton& button : plan->buttons) actions.push_back(button.action);
        EXPECT_EQ(actions, c.actions) << c.name;
    }

    Run(&staff, PlacedComponents{});
    const LineBuffer& decls = buffers.ControlDecls;
    // The last ten declarations are the five buttons and then their five handlers. The order
    // matters in Delphi: a class section does not accept a field after a method.
    EXPECT_EQ(LineList(decls.end() - 10, decls.end()),
              (LineList{"    btnShowStaff: TButton;", "    btnInsertStaff: TButton;", "    btnUpdateStaff: TButton;",
                        "    btnDelStaff: TButton;", "    btnClearStaff: TButton;",
                        "    procedure btnShowStaffClick(Sender: TObject);",
                        "    procedure btnInsertStaffClick(Sender: TObject);",
                        "    procedure btnUpdateStaffClick(Sender: TObject);",
                        "    procedure btnDelStaffClick(Sender: TObject);",
                        "    procedure btnClearStaffClick(Sender: TObject);"}));
    const LineBuffer& dfm = buffers.ControlDfm;
    // Each button takes eight lines, so the last sixteen are the fourth and fifth. The column
    // starts at 20 and steps by 30, which puts them at 20 + 3 * 30 = 110 and 20 + 4 * 30 = 140.
    EXPECT_EQ(LineList(dfm.end() - 16, dfm.end()),
              (LineList{"  object btnDelStaff: TButton", "    Left = 317 ", "    Top = 110 ", "    Width = 75 ",
                        "    Height = 25 ", "    Caption = #21024#38500 ", "    OnClick = btnDelStaffClick ",
                        "  end ", "  object btnClearStaff: TButton", "    Left = 317 ", "    Top = 140 ",
                        "    Width = 75 ", "    Height = 25 ", "    Caption = #28165#31354 ",
                        "    OnClick = btnClearStaffClick ", "  end "}));
}

// Names the user typed or the control set placed push the buttons' and
// handlers' names on, as they do the methods'.
TEST_F(DataAccessStage, TableButtonNamesKeepClearOfTheFormsNames)
{
    // The query is named btnShowStaff, so the first button becomes btnShowStaff_2. Its handler is
    // built from the final button name, giving btnShowStaff_2Click, which also avoids the
    // connection named btnShowStaffClick. The typed part InsertStaff does not by itself use up
    // btnInsertStaff, so the second button keeps its plain name.
    inputs = {"Staff", "btnShowStaff", "btnShowStaffClick", true};
    ControlSetInputs controls;
    controls.seTButtonNum = 2;
    controls.edtBtnAppend = "InsertStaff";
    const auto plan = PlanDataAccess(inputs, ReadChosenTable(inputs, &staff), Placed(controls), profile);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->buttons[0].name, "btnShowStaff_2");
    EXPECT_EQ(plan->buttons[0].handler, "btnShowStaff_2Click");
    EXPECT_EQ(plan->buttons[1].name, "btnInsertStaff");
}

// The column rows go below the control set, 24 pixels apart (30 in the
// Lazarus profile, whose edits are about 26 high); the buttons stand in a
// column clear of every label, edit and button placed before them, from the
// first row down.
TEST_F(DataAccessStage, RowsGoBelowTheControlSetAndButtonsBesideEverything)
{
    struct Case {
        OutputProfile profile;
        ControlSetInputs controls;
        int buttonsLeft, firstTop, rowStep;
    };
    ControlSetInputs withButtons = ExampleControlSet();
    withButtons.seTButtonNum = 3;
    ControlSetInputs farEdits;
    farEdits.seTEditNum = 2;
    farEdits.seLeft = 500;  // edits at 600, to 721
    // The buttons start 16 pixels right of the widest thing beside them. The column edits run from
    // 180 to 301, which gives 317; the far edits end at 721, which gives 737. The Lazarus case
    // uses the same controls as the second one, so that only the row step changes, from 24 to 30.
    const Case cases[] = {
        {OutputProfile::Delphi7, {}, 317, 20, 24},
        {OutputProfile::Delphi7, withButtons, 491, 116, 24},
        {OutputProfile::Delphi7, farEdits, 737, 97, 24},
        {OutputProfile::Lazarus, withButtons, 491, 116, 30},
    };
    inputs.edtTabName = "Staff";
    inputs.cbTableButtons = true;
    for (const Case& c : cases) {
        // Without the reset, the objects of the previous case would still stand in the form text
        // that Positions reads.
        buffers = {};
        profile = c.profile;
        Run(&staff, PlacedComponents(TrimmedTexts(c.controls), c.profile));
        const auto positions = Positions();
        // The first three pairs are the column edits, one row step apart; the other four are
        // buttons, 30 apart in both profiles. Both groups start at the same top, so a taller row
        // must not move the buttons. The entries match the names array by index.
        const std::pair<int, int> expected[] = {
            {180, c.firstTop},       {180, c.firstTop + c.rowStep},      {180, c.firstTop + 2 * c.rowStep},
            {c.buttonsLeft, c.firstTop}, {c.buttonsLeft, c.firstTop + 30}, {c.buttonsLeft, c.firstTop + 60},
            {c.buttonsLeft, c.firstTop + 90}};
        const char* names[] = {"edtID", "edtName", "edtPay", "btnShowStaff", "btnInsertStaff", "btnUpdateStaff",
                               "btnDelStaff"};
        for (size_t i = 0; i < std::size(names); ++i)
            EXPECT_EQ(positions.at(names[i]), expected[i]) << names[i] << " at left " << c.buttonsLeft;
    }
}

// What a handler passes for each column: the edit's text converted to the
// parameter's type, Null for an empty edit of a nullable column, text for
// the types the methods take as text; a key always as its text, bytes as
// bytes.
TEST_F(DataAccessStage, HandlersPassEachEditAsItsParametersType)
{
    // The argument is the Pascal expression expected for the insert. The conversion helpers also
    // receive the column's name as a string literal, in which an apostrophe is doubled, while the
    // edit's own name replaces it with an underscore.
    struct Case {
        Column column;
        std::string argument;
    } cases[] = {
        {{"ID", "int"}, "TextToInteger(edtID.Text, 'ID')"},
        {{"ID", "smallint", true}, "TextToIntegerOrNull(edtID.Text, 'ID')"},
        {{"Big", "bigint"}, "TextToInt64(edtBig.Text, 'Big')"},
        {{"Pay", "float"}, "TextToFloat(edtPay.Text, 'Pay')"},
        {{"Pay", "real", true}, "TextToFloatOrNull(edtPay.Text, 'Pay')"},
        {{"Name", "varchar"}, "edtName.Text"},
        {{"Name", "nvarchar", true}, "TextOrNull(edtName.Text, 'Name')"},
        {{"Price", "decimal"}, "TextToDecimal(edtPrice.Text, 'Price')"},
        {{"Price", "money", true}, "TextToDecimalOrNull(edtPrice.Text, 'Price')"},
        {{"Hired", "datetime"}, "edtHired.Text"},
        {{"Logo", "varbinary"}, "TextToBytes(edtLogo.Text, 'Logo')"},
        {{"Logo", "image", true}, "TextToBytesOrNull(edtLogo.Text, 'Logo')"},
        {{"O'Brien", "int"}, "TextToInteger(edtO_Brien.Text, 'O''Brien')"},
    };
    const PlacedComponents placed;
    for (const Case& c : cases) {
        // A new scope for each case keeps the names free. With a shared one, the second column
        // called ID would no longer get edtID and the expected texts would not match.
        FormScope scope{placed};
        // The single column is also the table's key, so the same column can be checked as a
        // written value through the insert and as a key through the show method.
        const TableCode code = NameTable("T", {{c.column}, {c.column.name}}, scope, "qry1", "con1");
        const ColumnCode& column = code.columns.front();
        const TableMethods methods = ModelMethods(code);
        EXPECT_EQ(ValueArgument(methods.Find(MethodKind::Insert)->written.front(), column.edit + ".Text"), c.argument);
        // Only the two byte types convert their key, and without the OrNull form even for the
        // nullable image column. An int key stays plain text because the methods take SID as a
        // string.
        const bool bytes = c.column.type == "varbinary" || c.column.type == "image";
        EXPECT_EQ(ValueArgument(methods.Find(MethodKind::Show)->key.front(), column.edit + ".Text"),
                  bytes ? "TextToBytes(" + column.edit + ".Text, 'Logo')" : column.edit + ".Text");
    }
}

TEST_F(DataAccessStage, FailuresNameTheTableAndWriteNothing)
{
    inputs.edtTabName = " Gone ";
    FixedColumns none{{}};
    // Both messages carry the trimmed name. The null source cannot record anything, so the single
    // request noted below comes from the second call, where the table was read and found to have
    // no columns.
    EXPECT_EQ(ErrorOf(nullptr), "No column source for table Gone");
    EXPECT_EQ(ErrorOf(&none), "Table Gone has no columns");
    EXPECT_EQ(none.requested, std::vector<std::string>{"Gone"});
    EXPECT_TRUE(BuffersEmpty());
}

}  // namespace
}  // namespace scribant
