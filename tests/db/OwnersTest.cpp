// Two owners' tables of one name (dbo.Ledger and clerk.Ledger, whose primary
// key constraints share a name too): the list names each apart, and Scribant
// reads the columns and key of exactly the table a name reaches, never a mix.
#include "db/Catalogue.h"
#include "tests/db/ServerFixture.h"

namespace scribant {
namespace {

const testing::SampleDatabase kLedgers{"Ledgers", {"catalogue.sql", "owners.sql"}};

class Owners : public testing::EachCatalogue {};

TEST_P(Owners, EachTableIsListedAndReadByItsOwnName)
{
    struct Case {
        const char* login;
        const char* table;  // as the list shows it
        std::vector<std::string> columns;
        std::vector<std::string> key;
        const char* schema;    // what statements qualify the table with
        const char* codeName;  // what methods are named after, when not the table's name
    };
    const Case cases[] = {
        // sa is dbo: dbo's tables bare, clerk's qualified; a bare name that
        // two schemas share is qualified in statements.
        {"sa", "Ledger", {"EntryID", "Amount", "Memo"}, {"EntryID"}, "dbo", ""},
        {"sa", "clerk.Ledger", {"Code", "Title", "Opened"}, {"Code"}, "clerk", "clerk.Ledger"},
        {"sa", "clerk.Drafts", {"Note"}, {}, "clerk", ""},
        {"sa", "Drafts", {}, {}, "", ""},
        // clerk's own tables first, bare; dbo's qualified.
        {"clerk", "Ledger", {"Code", "Title", "Opened"}, {"Code"}, "clerk", ""},
        {"clerk", "Drafts", {"Note"}, {}, "", ""},
        {"clerk", "dbo.Ledger", {"EntryID", "Amount", "Memo"}, {"EntryID"}, "dbo", "dbo.Ledger"},
    };
    const std::vector<std::string> listed[] = {{"Ledger", "clerk.Drafts", "clerk.Ledger"},
                                               {"Drafts", "Ledger", "dbo.Ledger"}};
    for (const Case& c : cases) {
        // A peer server is reached as its one login.
        if (testing::PeerServer() && std::string(c.login) != "sa") continue;
        StartDatabase(kLedgers, c.login);
        link.Open(LinkPath());
        const std::string where = std::string(c.login) + " reading " + c.table;
        EXPECT_EQ(LoadTableList(link.Connection()), listed[std::string(c.login) == "clerk"]) << where;
        const TableColumns read = ReadTableColumns(link.Connection(), c.table);
        std::vector<std::string> columns;
        for (const Column& column : read.columns) columns.push_back(column.name);
        EXPECT_EQ(columns, c.columns) << where;
        if (c.columns.empty()) continue;
        EXPECT_EQ(read.keyColumns, c.key) << where;
        EXPECT_EQ(read.schema, c.schema) << where;
        EXPECT_EQ(read.codeName, c.codeName) << where;
    }
    SCRIBANT_TEST_SERVER_ONLY("the login clerk, whose cases were left out");
}

INSTANTIATE_TEST_SUITE_P(Catalogues, Owners, testing::kEachCatalogue, testing::CatalogueName);

}  // namespace
}  // namespace scribant
