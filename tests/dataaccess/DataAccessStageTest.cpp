#include "dataaccess/DataAccessStage.h"

#include <gtest/gtest.h>

#include "core/Error.h"
#include "tests/dataaccess/FixedColumns.h"
#include "tests/dataaccess/StaffGolden.h"

namespace scribant {
namespace {

using testing::FixedColumns;

// Two labels, a connection con1 and a query qry1, as the example control set.
ControlSetInputs ExampleControlSet()
{
    ControlSetInputs controls;
    controls.seTLabelNum = 2;
    controls.seTAdoConNum = 1;
    controls.seTAdoQryNum = 1;
    return controls;
}

PlacedComponents Placed(const ControlSetInputs& controls) { return PlacedComponents(TrimmedTexts(controls)); }

class DataAccessStage : public ::testing::Test {
protected:
    // The stage as generate runs it: the plan, then the writing.
    void Run(ColumnSource* source, const PlacedComponents& placed)
    {
        if (const auto plan = PlanDataAccess(inputs, source, placed, OutputProfile::Delphi7))
            WriteDataAccess(buffers, *plan, formClass, placed);
    }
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

    FragmentBuffers buffers;
    std::string formClass = "TForm1";
    DataAccessInputs inputs;
    FixedColumns staff{{testing::StaffColumns(), {"ID"}}};
};

TEST_F(DataAccessStage, WithoutATableNameDoesNothingAndReadsNothing)
{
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
    inputs = {" Staff\t", " qry1 ", "\tcon1\r\n"};
    Run(&staff, Placed(ExampleControlSet()));
    EXPECT_EQ(staff.requested, std::vector<std::string>{"Staff"});
    EXPECT_EQ(buffers.PrivateFuncs, testing::StaffPrivateFuncs());
    EXPECT_EQ(buffers.FormFuncs,
              testing::Joined({testing::StaffShowLines(), testing::StaffInsertLines(), testing::StaffUpdateLines(),
                               testing::StaffDelLines(), testing::SqlFloatLines()}));
    EXPECT_EQ(buffers.ControlDecls.front(), "    lbl3: TLabel;");
}

TEST_F(DataAccessStage, UsesTheFormClassAndNumbersLabelsAfterThosePlaced)
{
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
    inputs = {"Staff", "qryMain", "con1"};
    Run(&staff, Placed(ExampleControlSet()));
    const LineBuffer& decls = buffers.ControlDecls;
    EXPECT_EQ(LineList(decls.begin(), decls.begin() + 2), (LineList{"    qryMain: TADOQuery;", "    lbl3: TLabel;"}));
    EXPECT_EQ(LineList(buffers.ControlDfm.begin(), buffers.ControlDfm.begin() + 8),
              (LineList{"", "  object qryMain: TADOQuery", "    Connection = con1", "    Parameters = <> ",
                        "    Left = 60 ", "    Top = 30 ", "  end ", "  object lbl3: TLabel"}));

    buffers = {};
    Run(&staff, PlacedComponents{});
    EXPECT_EQ(LineList(decls.begin(), decls.begin() + 3),
              (LineList{"    con1: TADOConnection;", "    qryMain: TADOQuery;", "    lbl1: TLabel;"}));
}

// A column edit never takes the name of a control-set edit.
TEST_F(DataAccessStage, ColumnEditsKeepClearOfTheControlSet)
{
    inputs.edtTabName = "Staff";
    FixedColumns info{{{{"Info1", "int"}, {"info2", "int"}}, {"Info1"}}};
    ControlSetInputs controls = ExampleControlSet();
    controls.seTEditNum = 1;
    controls.edtEdtAppend = "Info";
    Run(&info, Placed(controls));
    EXPECT_EQ(buffers.ControlDecls[1], "    edtInfo1_2: TEdit; { Info1 }");
    EXPECT_EQ(buffers.ControlDecls[3], "    edtinfo2: TEdit;");
}

TEST_F(DataAccessStage, FailuresNameTheTableAndWriteNothing)
{
    inputs.edtTabName = " Gone ";
    FixedColumns none{{}};
    EXPECT_EQ(ErrorOf(nullptr), "No column source for table Gone");
    EXPECT_EQ(ErrorOf(&none), "Table Gone has no columns");
    EXPECT_EQ(none.requested, std::vector<std::string>{"Gone"});
    EXPECT_TRUE(BuffersEmpty());
}

}  // namespace
}  // namespace scribant
