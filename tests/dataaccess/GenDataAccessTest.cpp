/*
 * Generates the form methods for small tables into empty buffers and compares the lines with the
 * golden Staff unit or with literals. ModelMethods first decides which methods a table gets, and
 * GenDataAccess then writes their declarations to PrivateFuncs and their bodies to FormFuncs. Both
 * calls take the same table, so the model and the target agree.
 */
#include "dataaccess/GenDataAccess.h"

#include <gtest/gtest.h>

#include "tests/dataaccess/StaffGolden.h"

namespace scribant {
namespace {

using testing::Joined;

TEST(GenDataAccess, ShowInsertUpdateDeleteInThisOrder)
{
    FragmentBuffers b;
    const TableCode staff = testing::StaffCode();
    GenDataAccess(b, {"TForm1", "qry1", "con1", staff}, ModelMethods(staff));
    EXPECT_EQ(b.PrivateFuncs, testing::StaffPrivateFuncs());
    EXPECT_EQ(b.FormFuncs, Joined({testing::StaffShowLines(), testing::StaffInsertLines(),
                                   testing::StaffUpdateLines(), testing::StaffDelLines(), testing::FloatHelperLines()}));
    EXPECT_TRUE(b.ControlDecls.empty()) << "the methods place no controls";
}

// The key is the table's, never the last column read.
TEST(GenDataAccess, TheKeyColumnIsTheTablesKey)
{
    FragmentBuffers b;
    const TableCode staff = testing::CodeFor("Staff", {testing::StaffColumns(), {"Name"}});
    GenDataAccess(b, {"TForm1", "qry1", "con1", staff}, ModelMethods(staff));
    const LineBuffer& f = b.FormFuncs;
    EXPECT_EQ(f[2], "  voSql_ShowStaff = 'select top 1 * from Staff where Name = %s; '; ");
    // Another key changes the text of lines but not their number, so the golden lengths still lead
    // to each method's start; the statement stands two lines further, after the head and const.
    const size_t update = testing::StaffShowLines().size() + testing::StaffInsertLines().size();
    EXPECT_EQ(f[update + 2], "  voSql_UpdateStaff = 'update Staff set ID= %d, Name= %s, Pay= %s where Name =  %s ; '; ");
    const size_t del = update + testing::StaffUpdateLines().size();
    EXPECT_EQ(f[del + 2], "  voSql_DelStaff = 'delete  from Staff where Name = %s; '; ");
}

// Without a float column there is no float helper; an exact number gets the
// helper that shows it.
TEST(GenDataAccess, TheFloatHelperOnlyWhereAFloatColumnNeedsIt)
{
    FragmentBuffers b;
    const TableCode table = testing::CodeFor("T", {{{"ID", "int"}, {"Rate", "decimal"}}, {"ID"}});
    GenDataAccess(b, {"TForm1", "qry1", "con1", table}, ModelMethods(table));
    // Show, insert, update and delete give four declarations and DecimalShown the fifth; a float
    // helper would raise the count.
    EXPECT_EQ(b.PrivateFuncs.size(), 5u);
    EXPECT_EQ(b.PrivateFuncs.back(), "    function DecimalShown(Field: TField): string;");
}

}  // namespace
}  // namespace scribant
