// The server as a stand-in for real SQL Server tables: a T-SQL DDL fixture
// with schemas, an alias type, identity, computed, timestamp and binary
// columns, composite keys and unique indexes, reached through unixODBC and
// FreeTDS as the product reaches SQL Server.
#include "OdbcTestClient.h"
#include "TdsTestServer.h"
#include "db/CatalogueSql.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace scribant::tds {
namespace {

class RealTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The server has to be started before the connection string is built from its port. If the
        // connection fails, the fatal assertion in SetUp keeps gtest from running the test's body.
        server_.Start();
        ASSERT_TRUE(odbc_.Connect(ConnectionString(server_.Port(), "7.4"))) << odbc_.ConnectError().message;
    }

    QueryResult Run(const std::string& sql, const std::vector<std::string>& params = {})
    {
        // Meant for statements that have to succeed. A function that returns a value cannot use
        // ASSERT, so a failure is recorded and the test goes on with whatever rows the result has.
        // Tests that expect an error call odbc_.Query themselves.
        QueryResult result = odbc_.Query(sql, params);
        EXPECT_TRUE(result.ok) << sql << ": " << result.error.message;
        return result;
    }

    std::string Id(const std::string& schema, const std::string& table)
    {
        // The loop is bound to a member of the temporary result, which keeps the whole result
        // alive until the loop ends. Each row holds schema, table name and object id.
        for (const auto& row : Run(sql::TextForAll(sql::kSqlServer2000.tables)).rows)
            if (row.at(0) == schema && row.at(1) == table) return row.at(2).value_or("");
        // The test is marked as failed here, and "0" still lets the caller build and run its next
        // query.
        ADD_FAILURE() << "no table " << schema << "." << table;
        return "0";
    }
    // Name, type, nullable, identity, computed.
    std::vector<Row> ColumnsOf(const std::string& schema, const std::string& table)
    {
        std::vector<Row> columns;
        // The first two cells are the object id and the column id. They are left out because tests
        // compare by name.
        for (const auto& row : Run(sql::TextForOne(sql::kSqlServer2000.columns, Id(schema, table))).rows)
            columns.push_back({row.begin() + 2, row.end()});
        return columns;
    }
    // Rank, key name, column name, position.
    std::vector<Row> KeysOf(const std::string& schema, const std::string& table)
    {
        // Looked up once and kept, since each call of Id reads the whole table list from the
        // server.
        const std::string id = Id(schema, table);
        std::map<Cell, Cell> names;
        // Maps column ids to column names. It has to be filled before the keys are read, because
        // key rows name their columns by id alone.
        for (const auto& row : Run(sql::TextForOne(sql::kSqlServer2000.columns, id)).rows) names[row.at(1)] = row.at(2);
        std::vector<Row> keys;
        // Cells 1 to 4 are rank, key name, column id and position; the id is exchanged for the
        // name. An id without a column would add a default cell to the map and so differ from the
        // expected row.
        for (const auto& row : Run(sql::TextForOne(sql::kSqlServer2000.keys, id)).rows)
            keys.push_back({row.at(1), row.at(2), names[row.at(3)], row.at(4)});
        return keys;
    }

    // Declared before the connection, so it is destroyed after it: the client disconnects while
    // the server still exists.
    TdsTestServer server_{{.fixtureSql = {LoadFixture("catalogue.sql"), LoadFixture("shop.tsql")}}};
    OdbcConnection odbc_;
};

// The catalogue reads of SQL Server 2000's dialect, which this server speaks
// by default. Rows come with object and column ids; `Id` and `Named` turn
// them back into names to compare.
TEST_F(RealTables, ListTablesByTheirSchemas)
{
    std::vector<Row> names;
    // The id itself is not compared, just required to be there, since the other catalogue queries
    // depend on it. The list is compared in order, so the query has to sort by schema and then by
    // name: "Odd]Name" comes before "Order".
    for (const auto& row : Run(sql::TextForAll(sql::kSqlServer2000.tables)).rows) {
        EXPECT_TRUE(row.at(2)) << *row.at(1);
        names.push_back({row.at(0), row.at(1)});
    }
    EXPECT_EQ(names, Rows({{"dbo", "Odd]Name"}, {"dbo", "Order"}, {"Sales", "Order"}, {"Sales", "Order Line"}}));
}

TEST_F(RealTables, DescribeColumnsAsSqlServerDoes)
{
    // Alias types read as their base type, CLR types by their own name; the
    // computed column's type is unknown to the server.
    EXPECT_EQ(ColumnsOf("Sales", "Order"), Rows({{"OrderID", "int", "0", "1", "0"},
                                                 {"Customer", "nvarchar", "0", "0", "0"},
                                                 {"Quantity", "smallint", "0", "0", "0"},
                                                 {"Price", "money", "1", "0", "0"},
                                                 {"Total", "sql_variant", "1", "0", "1"},
                                                 {"Stamp", "timestamp", "0", "0", "0"},
                                                 {"Picture", "varbinary", "1", "0", "0"}}));
    EXPECT_EQ(ColumnsOf("dbo", "Odd]Name"),
              Rows({{"Tag]s", "varchar", "0", "0", "0"}, {"Node", "hierarchyid", "1", "0", "0"}}));
    // Asks for the columns of all tables in one query, where the calls above asked for one table
    // each. The u suffix makes the sum unsigned, to match the type of size().
    size_t columns = Run(sql::TextForAll(sql::kSqlServer2000.columns)).rows.size();
    EXPECT_EQ(columns, 2u + 3 + 7 + 4 + 7);  // dtproperties' too: the table list leaves it out
}

TEST_F(RealTables, ListEveryKeyARowCanBeFoundBy)
{
    // The primary key, then the unique indexes; IX_Order_Line_Item is not unique.
    EXPECT_EQ(KeysOf("Sales", "Order Line"), Rows({{"0", "PK_Order_Line", "OrderID", "1"},
                                                   {"0", "PK_Order_Line", "LineNo", "2"},
                                                   {"2", "AK_Order_Line_Item", "OrderID", "1"},
                                                   {"2", "AK_Order_Line_Item", "Item", "2"}}));
    // The row at index 0 belongs to the primary key, so index 1 is the first row of the next key.
    // Its rank is 1, while the unique index AK_Order_Line_Item above has rank 2; the errors tested
    // further down call the first a UNIQUE KEY constraint and the second a unique index.
    EXPECT_EQ(KeysOf("dbo", "Order").at(1), Rows({{"1", "UQ_Order_Guid", "Guid", "1"}})[0]);
    // The form of the query for all tables just has to run and find something; its details are
    // checked through the form for one table.
    EXPECT_FALSE(Run(sql::TextForAll(sql::kSqlServer2000.keys)).rows.empty());
}

TEST_F(RealTables, IndexTheClusteredIndexFirst)
{
    // dbo.Order's primary key is nonclustered; its clustered index came later.
    EXPECT_EQ(Run("select i.indid, case when i.name like 'PK__Order__%' then 'PK' else i.name end, indexproperty(i.id, i.name, 'IsClustered'), "
                  "indexproperty(i.id, i.name, 'IsUnique') from sysindexes i "
                  "where i.id = object_id('dbo.[Order]') order by i.indid")
                  .rows,
              Rows({{"1", "IX_Order_Placed", "1", "0"},
                    {"2", "PK", "0", "1"},
                    {"3", "UQ_Order_Guid", "0", "1"}}));
}

TEST_F(RealTables, ReachEachSchemasTableOfOneName)
{
    // Both tables are called Order, so a row written into the wrong one would show in the queries
    // below. They reach the tables without a schema, with a schema, and with database and schema.
    Run("insert into dbo.[Order] (Code) values ('A1')");
    Run("insert into [Sales].[Order] (Customer) values (N'Ann')");
    EXPECT_EQ(Run("select Code from [Order]").rows, Rows({{"A1"}}));  // sa is dbo
    EXPECT_EQ(Run("select Customer, Quantity from Sales.[Order]").rows, Rows({{"Ann", "1"}}));  // the default applies
    EXPECT_EQ(Run("select o.Customer from master.Sales.[Order] o where o.OrderID = 100").rows, Rows({{"Ann"}}));
    // The two tables are Order and Order Line; the tables of dbo must not be counted.
    EXPECT_EQ(Run("select count(*) from INFORMATION_SCHEMA.TABLES t where t.TABLE_SCHEMA = 'Sales'").rows, Rows({{"2"}}));
}

TEST_F(RealTables, RefuseWhatSqlServerRefuses)
{
    // These rows are what the cases run into. The first gets OrderID 100 and gives the updates
    // something to change, the second holds the code and the GUID that are inserted again, and the
    // third holds the pair 100 and 'pen' for the unique index.
    Run("insert into Sales.[Order] (Customer, Quantity) values (N'Ann', 2)");
    Run("insert into dbo.[Order] (Code, Guid) values ('A1', '6F9619FF-8B86-D011-B42D-00C04FC964FF')");
    Run("insert into Sales.[Order Line] (OrderID, LineNo, Item) values (100, 1, N'pen')");
    struct Case {
        const char* sql;
        SQLINTEGER number;
        const char* message;
    };
    // The cases share one database, and each has to be refused, so a case that got through would
    // change what the later ones meet. The messages may be parts of the whole text: the primary
    // key's violation ends before the generated name. A repeated key gives 2627 for a constraint
    // and 2601 for a plain unique index. 'O''Brien Ltd' is 11 characters, one more than Customer
    // holds.
    const Case cases[] = {
        {"insert into Sales.[Order] (OrderID, Customer) values (7, N'x')", 544,
         "Cannot insert explicit value for identity column in table 'Order' when IDENTITY_INSERT is set to OFF."},
        {"update Sales.[Order] set OrderID = 7", 8102, "Cannot update identity column 'OrderID'."},
        {"insert into Sales.[Order] (Customer, Total) values (N'x', 1)", 271,
         "The column \"Total\" cannot be modified because it is either a computed column or is the result of a UNION "
         "operator."},
        {"update Sales.[Order] set Price = 1, Total = 2 where OrderID = 100", 271, "The column \"Total\""},
        {"insert into Sales.[Order] (Customer, Stamp) values (N'x', 0x01)", 273,
         "Cannot insert an explicit value into a timestamp column."},
        {"update Sales.[Order] set Stamp = 0x01", 272, "Cannot update a timestamp column."},
        {"insert into Sales.[Order] (Customer) values (NULL)", 515,
         "Cannot insert the value NULL into column 'Customer', table 'master.Sales.Order'; column does not allow "
         "nulls. INSERT fails."},
        {"update Sales.[Order] set Quantity = NULL", 515, "column does not allow nulls. UPDATE fails."},
        {"insert into dbo.[Order] (Code) values ('A1')", 2627,
         "Violation of PRIMARY KEY constraint '"},
        {"insert into dbo.[Order] (Code, Guid) values ('B2', '6F9619FF-8B86-D011-B42D-00C04FC964FF')", 2627,
         "Violation of UNIQUE KEY constraint 'UQ_Order_Guid'. Cannot insert duplicate key in object 'dbo.Order'."},
        {"insert into Sales.[Order Line] (OrderID, LineNo, Item) values (100, 2, N'pen')", 2601,
         "Cannot insert duplicate key row in object 'Sales.Order Line' with unique index 'AK_Order_Line_Item'."},
        {"insert into Sales.[Order] (Customer, Picture) values (N'x', 'abc')", 257,
         "Implicit conversion from data type varchar to varbinary is not allowed. Use the CONVERT function to run this "
         "query."},
        {"update Sales.[Order] set Picture = N'abc'", 257, "Implicit conversion from data type varchar to varbinary"},
        {"insert into Sales.[Order Line] (OrderID, LineNo, Item) values ('x1', 1, N'pen')", 245,
         "Conversion failed when converting the varchar value 'x1' to data type int."},
        {"insert into Sales.[Order] (Customer) values (N'O''Brien Ltd')", 8152,
         "String or binary data would be truncated."},
        {"update dbo.[Order] set Code = 'A1234'", 8152, "String or binary data would be truncated."},
    };
    for (const Case& c : cases) {
        // Called directly because Run would report the expected error as a failure of the test.
        QueryResult result = odbc_.Query(c.sql);
        EXPECT_FALSE(result.ok) << c.sql;
        EXPECT_EQ(result.error.native, c.number) << c.sql << ": " << result.error.message;
        // Searched for as a part, since the driver may put its own text before the server's
        // message.
        EXPECT_NE(result.error.message.find(c.message), std::string::npos) << c.sql << ": " << result.error.message;
    }
    // Nothing refused changed a row; a text as long as its column fits.
    EXPECT_TRUE(odbc_.Query("update Sales.[Order] set Customer = N'O''Brien Lt'").ok);
    // A single row with its first id, quantity 2 and no price shows that no refused insert or
    // update left anything behind. The new name has exactly 10 characters.
    EXPECT_EQ(Run("select OrderID, Customer, Quantity, Price from Sales.[Order]").rows,
              Rows({{"100", "O'Brien Lt", "2", nullptr}}));
}

TEST_F(RealTables, GiveEachSessionItsLastIdentity)
{
    // Insert and query go in one batch, as a client does that wants the new key at once. The two
    // SET statements around them must not add results that would hide the row with the key.
    const char* batch = "set nocount on; insert into Sales.[Order] (Customer) values (N'Ann'); "
                        "select scope_identity() as NewID; set nocount off";
    // This has to run before the first insert: a session that has inserted nothing yet gets NULL
    // from both.
    EXPECT_EQ(Run("select scope_identity(), @@identity").rows, Rows({{nullptr, nullptr}}));
    EXPECT_EQ(Run(batch).rows, Rows({{"100"}}));
    EXPECT_EQ(Run(batch).rows, Rows({{"105"}}));  // IDENTITY(100, 5)
    // Asked in a separate request, so the value belongs to the session and outlives the batch that
    // made it.
    EXPECT_EQ(Run("select @@identity").rows, Rows({{"105"}}));
    OdbcConnection other;
    ASSERT_TRUE(other.Connect(ConnectionString(server_.Port(), "7.4")));
    // The second connection has inserted nothing and gets NULL, even though the table's ids have
    // moved on by now.
    EXPECT_EQ(other.Query("select scope_identity()").rows, Rows({{nullptr}}));
    Run("insert into Sales.[Order] (Customer) values (N'Bob')");
    // The counter itself belongs to the table: Bob is the third row and gets 105 + 5 = 110.
    EXPECT_EQ(Run("select OrderID from Sales.[Order] order by OrderID").rows, Rows({{"100"}, {"105"}, {"110"}}));
}

TEST_F(RealTables, KeepBinaryValuesByteForByte)
{
    // The bytes include zero, 0xFF, line feed, carriage return, backslash and a single quote,
    // which would be changed or cut off if the value were handled as text on its way.
    Run("insert into Sales.[Order] (Customer, Picture) values (N'literal', 0x00FF0A0D5C27)");
    // 0x without digits is a value of length zero and has to come back as empty text, not as NULL.
    Run("insert into Sales.[Order] (Customer, Picture) values (N'empty', 0x)");
    // The same column is now written through a bound parameter. Zero bytes at the beginning and
    // the end show that the length is carried along and not found by looking for a terminator.
    QueryResult bound = odbc_.QueryWithBytes("insert into Sales.[Order] (Customer, Picture) values (N'bound', ?)",
                                             {0x00, 0x80, 0xFF, 0x00});
    EXPECT_TRUE(bound.ok) << bound.error.message;
    EXPECT_EQ(Run("select Customer, Picture from Sales.[Order] order by OrderID").rows,
              Rows({{"literal", "00ff0a0d5c27"}, {"empty", ""}, {"bound", "0080ff00"}}));
    // Finds the row bound as a parameter by a hex literal, so both ways of writing have to store
    // the same kind of value.
    EXPECT_EQ(Run("select Customer from Sales.[Order] where Picture = 0x0080FF00").rows, Rows({{"bound"}}));
}

TEST_F(RealTables, StampEveryWriteAfresh)
{
    Run("insert into Sales.[Order] (Customer) values (N'Ann')");
    Run("insert into Sales.[Order] (Customer) values (N'Bob')");
    // Ordering by OrderID keeps Ann at index 0 and Bob at index 1 in both reads, so the stamps can
    // be compared by position.
    std::vector<Row> before = Run("select Stamp from Sales.[Order] order by OrderID").rows;
    ASSERT_EQ(before.size(), 2u);
    // Binary values arrive as hex text with two digits for each byte, hence 16.
    EXPECT_EQ(before[0][0]->size(), 16u);  // eight bytes
    EXPECT_NE(before[0], before[1]);
    // Changes Ann's row alone. Her stamp has to differ afterwards although the statement does not
    // mention it, and Bob's has to stay as it was.
    Run("update Sales.[Order] set Price = 2 where OrderID = 100");
    std::vector<Row> after = Run("select Stamp from Sales.[Order] order by OrderID").rows;
    EXPECT_NE(after[0], before[0]);
    EXPECT_EQ(after[1], before[1]);
}

}  // namespace
}  // namespace scribant::tds
