// Two owners' tables of one name (dbo.Ledger and clerk.Ledger, whose primary
// key constraints share a name too): Scribant reads the columns and key of
// exactly the table an unqualified name reaches for the login, never a mix.
#include "db/Catalogue.h"
#include "db/CatalogueSql.h"
#include "tests/db/ServerFixture.h"

namespace scribant {
namespace {

const testing::SampleDatabase kLedgers{"Ledgers", {"catalogue.sql", "owners.sql"}};

class Owners : public testing::ServerTest {
protected:
    std::vector<std::string> FirstColumn(const char* sql, const std::string& table)
    {
        std::vector<std::string> values;
        for (Row& row : link.Connection().Query(sql, {table})) values.push_back(row.at(0));
        return values;
    }
};

TEST_F(Owners, ColumnsAndKeyComeFromTheTableTheNameReachesForTheLogin)
{
    struct Case {
        const char* login;
        const char* table;
        std::vector<std::string> columns;  // as the column query returns them
        std::vector<std::string> key;
    };
    const Case cases[] = {
        // sa is dbo: dbo's Ledger; clerk's Drafts is out of reach.
        {"sa", "Ledger", {"EntryID", "Amount", "Memo"}, {"EntryID"}},
        {"sa", "Drafts", {}, {}},
        // clerk's own tables first.
        {"clerk", "Ledger", {"Code", "Title", "Opened"}, {"Code"}},
        {"clerk", "Drafts", {"Note"}, {}},
    };
    for (const Case& c : cases) {
        StartDatabase(kLedgers, c.login);
        link.Open(LinkPath());
        std::string where = std::string(c.login) + " reading " + c.table;
        EXPECT_EQ(FirstColumn(sql::kColumns, c.table), c.columns) << where;
        EXPECT_EQ(FirstColumn(sql::kPrimaryKey, c.table), c.key) << where;
        TableColumns read = ReadTableColumns(link.Connection(), c.table);
        EXPECT_EQ(read.columns.size(), c.columns.size()) << where;
        if (!c.columns.empty()) {
            EXPECT_EQ(read.keyColumn, c.key.empty() ? c.columns[0] : c.key[0]) << where;
        }
    }
}

}  // namespace
}  // namespace scribant
