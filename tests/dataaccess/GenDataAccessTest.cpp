#include "dataaccess/GenDataAccess.h"

#include <gtest/gtest.h>

#include "tests/dataaccess/StaffGolden.h"

namespace scribant {
namespace {

using testing::Joined;

TEST(GenDataAccess, ShowInsertUpdateDeleteInThisOrder)
{
    FragmentBuffers b;
    GenDataAccess(b, "Form1", "Staff", "qry1", "con1", {testing::StaffColumns(), "ID"}, 1);
    EXPECT_EQ(b.PrivateFuncs, testing::StaffPrivateFuncs());
    EXPECT_EQ(b.FormFuncs, Joined({testing::StaffShowLines(), testing::StaffInsertLines(),
                                   testing::StaffUpdateLines(), testing::StaffDelLines()}));
    EXPECT_EQ(b.ControlDecls.size(), 6u);  // a label and an edit per column, from the show method only
}

// The key is the table's, never the last column read.
TEST(GenDataAccess, TheKeyColumnIsTheTablesKey)
{
    FragmentBuffers b;
    GenDataAccess(b, "Form1", "Staff", "qry1", "con1", {testing::StaffColumns(), "Name"}, 1);
    const LineList& f = b.FormFuncs;
    EXPECT_EQ(f[2], "  voSql_ShowStaff = 'select top 1 * from Staff where Name = %s; '; ");
    const size_t update = testing::StaffShowLines().size() + testing::StaffInsertLines().size();
    EXPECT_EQ(f[update + 2], "  voSql_UpdateStaff = 'update Staff set ID= %d, Name= %s, Pay= %f where Name =  %s ; '; ");
    EXPECT_EQ(f[f.size() - 22], "  voSql_DelStaff = 'delete  from Staff where Name = %s; '; ");
}

}  // namespace
}  // namespace scribant
