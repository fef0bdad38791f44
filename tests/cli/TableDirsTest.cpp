#include "cli/TableDirs.h"

#include <gtest/gtest.h>

#include "tests/support/TestText.h"

namespace scribant::cli {
namespace {

using testing::Cp;

// The names as they will be on disk.
std::vector<std::string> DirNames(const std::vector<std::string>& tables)
{
    std::vector<std::string> names;
    for (const FilePath& dir : TableDirNames(tables)) names.push_back(dir.Utf8());
    return names;
}

TEST(TableDirNames, MakesEachTableASafeDistinctDirectoryName)
{
    struct Case { const char* name; std::vector<std::string> tables, dirs; } cases[] = {
        {"names kept", {"Staff", "O'Brien", Cp("员工"), "Order Details"},
         {"Staff", "O'Brien", "员工", "Order Details"}},  // on disk in UTF-8
        {"slash and control characters", {"Sales/2024", std::string("a\tb\x7F", 4), "x\ny"},
         {"Sales_2024", "a_b_", "x_y"}},
        {"leading dots", {".", "..", ".hidden", "a.b."}, {"_", "__", "_hidden", "a.b."}},
        {"empty", {""}, {"_"}},
        {"equal but for case", {"Orders", "ORDERS", "orders"}, {"Orders", "ORDERS-2", "orders-3"}},
        {"mapping to the same text", {"a/b", "a_b", "a\x01" "b"}, {"a_b", "a_b-2", "a_b-3"}},
        {"a suffix never takes another table's name", {"t", "T", "t-2"}, {"t", "T-3", "t-2"}},
    };
    for (const auto& c : cases) EXPECT_EQ(DirNames(c.tables), c.dirs) << c.name;
}

// File names hold at most 255 bytes; a long Chinese name is cut between
// characters, and one cut to the same text as another still gets its own.
TEST(TableDirNames, LongNamesAreCutBetweenCharacters)
{
    std::string longName;
    for (int i = 0; i < 128; ++i) longName += Cp("表");  // 384 bytes in UTF-8
    auto dirs = DirNames({longName, longName + "x"});
    EXPECT_EQ(dirs[0].size(), 66u * 3);  // 66 characters, 198 bytes of UTF-8
    EXPECT_EQ(dirs[1], dirs[0] + "-2");
}

}  // namespace
}  // namespace scribant::cli
