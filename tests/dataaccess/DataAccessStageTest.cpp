#include "dataaccess/DataAccessStage.h"

#include <gtest/gtest.h>

#include "core/Error.h"
#include "tests/dataaccess/FixedColumns.h"
#include "tests/dataaccess/StaffGolden.h"

namespace scribant {
namespace {

using testing::FixedColumns;

class DataAccessStage : public ::testing::Test {
protected:
    std::string ErrorOf(ColumnSource* source)
    {
        try {
            actDBSetExecute(state, inputs, source, 0);
        } catch (const ScribantError& e) {
            return e.what();
        }
        return "no error";
    }
    bool BuffersEmpty() const
    {
        const FragmentBuffers& b = state.Buffers;
        return b.ControlDecls.empty() && b.ControlDfm.empty() && b.PrivateFuncs.empty() && b.FormFuncs.empty();
    }

    SessionState state;
    DataAccessInputs inputs;
    FixedColumns staff{{testing::StaffColumns(), "ID"}};
};

TEST_F(DataAccessStage, WithoutATableNameDoesNothingAndReadsNothing)
{
    for (const char* name : {"", " \t\r\n"}) {
        inputs.edtTabName = name;
        actDBSetExecute(state, inputs, &staff, 0);
        actDBSetExecute(state, inputs, nullptr, 0);
    }
    EXPECT_TRUE(staff.requested.empty());
    EXPECT_TRUE(BuffersEmpty());
}

TEST_F(DataAccessStage, WritesTheMethodsWithTrimmedNames)
{
    inputs = {" Staff\t", " qry1 ", "\tcon1\r\n"};
    actDBSetExecute(state, inputs, &staff, 0);
    EXPECT_EQ(staff.requested, std::vector<std::string>{"Staff"});
    EXPECT_EQ(state.Buffers.PrivateFuncs, testing::StaffPrivateFuncs());
    EXPECT_EQ(state.Buffers.FormFuncs,
              testing::Joined({testing::StaffShowLines(), testing::StaffInsertLines(), testing::StaffUpdateLines(),
                               testing::StaffDelLines()}));
    EXPECT_EQ(state.Buffers.ControlDecls.front(), "    lbl1: TLabel;");
}

TEST_F(DataAccessStage, UsesTheSessionsFormAndNumbersLabelsAfterThosePlaced)
{
    inputs.edtTabName = "Staff";
    state.FormName = "Main";
    actDBSetExecute(state, inputs, &staff, 2);
    EXPECT_EQ(state.Buffers.FormFuncs.front(), "procedure TMain.ShowStaff(const SID: string);");
    EXPECT_EQ(state.Buffers.ControlDecls,
              (LineList{"    lbl3: TLabel;", "    edtID: TEdit;", "    lbl4: TLabel;", "    edtName: TEdit;",
                        "    lbl5: TLabel;", "    edtPay: TEdit;"}));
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
