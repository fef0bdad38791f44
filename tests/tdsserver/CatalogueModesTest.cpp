// The server as SQL Server 2000 and as a later T-SQL server with the sys.*
// catalogue views: the catalogue reads a client makes in each, what each
// refuses, the UNION typing that a TDS 7.1 client cannot read, and requests
// that stall. Through unixODBC and FreeTDS unless the engine alone is meant.
#include "OdbcTestClient.h"
#include "SqlEngine.h"
#include "SqlTranslator.h"
#include "TdsTestServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace scribant::tds {
namespace {

using Clock = std::chrono::steady_clock;
using Mode = CatalogueMode;

// ---------------------------------------------------------------- the reads

// The catalogue reads of a client, each with the filter that narrows it to
// one table or name; "{id}" stands for the object id the client inlines.
std::string Tables2000(const std::string& filter)
{
    // The object id comes from object_id() over a bracketed name, so each "]" inside a name must
    // be doubled to stay part of it: a table named a]b is looked up as [dbo].[a]]b]. The filter
    // lands between the WHERE clause and ORDER BY, so it must be empty or begin with " and". The
    // CASE ranks dbo 0 and other owners 1, which puts dbo.Single ahead of Archive.Single although
    // "A" sorts before "d".
    return "select cast(t.TABLE_SCHEMA as nvarchar(128)), cast(t.TABLE_NAME as nvarchar(128)), "
           "object_id('[' + replace(t.TABLE_SCHEMA, ']', ']]') + '].[' + replace(t.TABLE_NAME, ']', ']]') + ']') "
           "from INFORMATION_SCHEMA.TABLES t where t.TABLE_TYPE = 'BASE TABLE' and not (t.TABLE_SCHEMA = 'dbo' and "
           "t.TABLE_NAME in ('dtproperties', 'sysdiagrams'))" +
           filter + " order by case when t.TABLE_SCHEMA = 'dbo' then 0 else 1 end, t.TABLE_SCHEMA, t.TABLE_NAME";
}
// Two markers take two names in one request. The text relies on the alias t and the column
// TABLE_NAME, which InformationTables shares, so that read uses this filter too.
constexpr char kTableNamed2000[] = " and (t.TABLE_NAME = ? or t.TABLE_NAME = ?)";

std::string Columns2000(const std::string& filter)
{
    // The join matches a column's base type (xtype) against systypes.xusertype, so a column of a
    // user-defined type shows the system type beneath it. Where no row matches, the left join
    // leaves ty.name null and coalesce falls back to the name of the declared type. The join to
    // sysobjects with xtype 'U' keeps out the columns of system tables and views.
    return "select c.id, c.colid, cast(c.name as nvarchar(128)), cast(coalesce(ty.name, type_name(c.xusertype)) as "
           "nvarchar(128)), c.isnullable, columnproperty(c.id, c.name, 'IsIdentity'), columnproperty(c.id, c.name, "
           "'IsComputed') from syscolumns c join sysobjects o on o.id = c.id left join systypes ty on ty.xusertype = "
           "c.xtype where o.xtype = 'U'" +
           filter + " order by c.id, c.colorder, c.colid";
}
// The id goes into the text instead of a parameter; the test puts the number in place of {id}
// before it sends the query.
constexpr char kColumnsOf2000[] = " and c.id = {id}";

std::string Keys2000(const std::string& filter)
{
    // Status bit 2048 marks a primary key and 4096 a unique constraint; a unique index with
    // neither ranks 2. Index id 0 is a heap and 255 the text and image data, so the range 1 to 254
    // leaves real indexes. ORDER BY counts select columns: table id, rank, index name, then keyno
    // (the fifth), skipping colid, so a composite key comes out in key order and not in column
    // order.
    return "select i.id, case when (i.status & 2048) <> 0 then 0 when (i.status & 4096) <> 0 then 1 else 2 end, "
           "cast(i.name as nvarchar(128)), k.colid, k.keyno from sysindexes i join sysindexkeys k on k.id = i.id and "
           "k.indid = i.indid join sysobjects o on o.id = i.id where o.xtype = 'U' and i.indid between 1 and 254 and "
           "indexproperty(i.id, i.name, 'IsUnique') = 1" +
           filter + " order by 1, 2, 3, 5";
}
// Narrows Keys2000 by the alias i; the filter for columns names c and would not fit here.
constexpr char kKeysOf2000[] = " and i.id = {id}";

std::string TablesViews(const std::string& filter)
{
    // Gives the same three columns in the same order as Tables2000, so the rows of both modes can
    // be compared cell by cell. Here the object id is a plain column and no name has to be quoted.
    return "select cast(s.name as nvarchar(128)), cast(t.name as nvarchar(128)), t.object_id from sys.tables t join "
           "sys.schemas s on s.schema_id = t.schema_id where t.is_ms_shipped = 0 and not (s.name = 'dbo' and t.name in "
           "('dtproperties', 'sysdiagrams'))" +
           filter + " order by case when s.name = 'dbo' then 0 else 1 end, s.name, t.name";
}
// The same two-name filter for sys.tables, where the column is called name.
constexpr char kTableNamedViews[] = " and (t.name = ? or t.name = ?)";

std::string InformationTables(const std::string& filter)
{
    // Leaves dtproperties in, unlike the two table reads above, and sets no order. Cases built on
    // it must therefore list dtproperties where the filter admits it, and set ordered to false.
    return "select cast(t.TABLE_SCHEMA as nvarchar(128)), cast(t.TABLE_NAME as nvarchar(128)) from "
           "INFORMATION_SCHEMA.TABLES t where t.TABLE_TYPE = 'BASE TABLE'" +
           filter;
}

std::string ColumnsViews(const std::string& filter)
{
    // Column for column the counterpart of Columns2000. The join looks up the base type by
    // user_type_id = system_type_id; a CLR type such as hierarchyid has a system type id that is
    // no type's user_type_id in SQL Server, so its name has to come from type_name of the declared
    // type.
    return "select c.object_id, c.column_id, cast(c.name as nvarchar(128)), cast(coalesce(ty.name, "
           "type_name(c.user_type_id)) as nvarchar(128)), c.is_nullable, c.is_identity, c.is_computed from sys.columns "
           "c join sys.tables t on t.object_id = c.object_id left join sys.types ty on ty.user_type_id = "
           "c.system_type_id where t.is_ms_shipped = 0" +
           filter + " order by c.object_id, c.column_id";
}
// Names c.object_id, the views' counterpart of syscolumns.id.
constexpr char kColumnsOfViews[] = " and c.object_id = {id}";

std::string InformationColumns(const std::string& where)
{
    // Takes a whole WHERE clause, not an " and" to append: the query has no condition of its own,
    // and an empty string reads the columns of every table.
    return "select cast(c.TABLE_SCHEMA as nvarchar(128)), cast(c.TABLE_NAME as nvarchar(128)), cast(c.COLUMN_NAME as "
           "nvarchar(128)) from INFORMATION_SCHEMA.COLUMNS c" +
           where;
}
// Schema and table are two parameters in this order, so the case that uses it passes {"DBO", "员工
// 档案"}.
constexpr char kColumnsOfTable[] = " where c.TABLE_SCHEMA = ? and c.TABLE_NAME = ?";

std::string KeysViews(const std::string& filter)
{
    // Ranks keys as Keys2000 does, 0 primary key, 1 unique constraint, 2 unique index, but from
    // flag columns in place of status bits. A key_ordinal of 0 belongs to an included column,
    // which is no part of the key, so it is filtered out.
    return "select i.object_id, case when i.is_primary_key = 1 then 0 when i.is_unique_constraint = 1 then 1 else 2 "
           "end, cast(i.name as nvarchar(128)), ic.column_id, ic.key_ordinal from sys.indexes i join sys.index_columns "
           "ic on ic.object_id = i.object_id and ic.index_id = i.index_id join sys.tables t on t.object_id = "
           "i.object_id where t.is_ms_shipped = 0 and i.is_unique = 1 and ic.key_ordinal > 0" +
           filter + " order by 1, 2, 3, 5";
}
// Fits KeysViews by its alias i, with the same {id} placeholder as the other id filters.
constexpr char kKeysOfViews[] = " and i.object_id = {id}";

ServerOptions Options(Mode mode, const char* fixture)
{
    // The scripts are listed with catalogue.sql first, so that the system tables and dtproperties
    // come before what the fixture adds.
    ServerOptions options;
    options.fixtureSql = {LoadFixture("catalogue.sql"), LoadFixture(fixture)};
    options.catalogueMode = mode;
    return options;
}

// A server and one connection to it, closed before the server stops.
class Client {
    // Members are destroyed in reverse order of declaration. Standing before odbc, the server
    // outlives the connection; with the two swapped it would stop while the client was still
    // connected.
    TdsTestServer server_;

public:
    // The server must be started before its port goes into the connection string. A failed
    // connection does not throw: it is kept in connected_, and the tests assert Connected() before
    // they send anything.
    explicit Client(ServerOptions options, const char* tdsVersion = "7.4") : server_(std::move(options))
    {
        server_.Start();
        connected_ = odbc.Connect(ConnectionString(server_.Port(), tdsVersion));
    }

    bool Connected() const { return connected_; }

    // The object id of `name` ("dbo.Account"), as text.
    std::string IdOf(const std::string& name)
    {
        // A failed query, a row count other than one or a NULL id (no such object) gives "?",
        // which equals no id. The comparison then fails with the rows printed, and nothing
        // dereferences an empty cell.
        QueryResult result = odbc.Query("select object_id(?)", {name});
        return result.ok && result.rows.size() == 1 && result.rows[0][0] ? *result.rows[0][0] : "?";
    }

    // `rows` with each "#name" cell replaced by that object's id.
    std::vector<Row> WithIds(std::vector<Row> rows)
    {
        // NULL cells are skipped, and the rest after "#" is passed to object_id() as it stands, so
        // "#[员工 档案]" keeps its brackets. Each marked cell costs one query on this connection. An
        // expected value that really began with "#" could not be written in a case.
        for (Row& row : rows)
            for (Cell& cell : row)
                if (cell && cell->starts_with('#')) cell = IdOf(cell->substr(1));
        return rows;
    }

    // Public because the tests query through it directly. It must stay declared after server_.
    OdbcConnection odbc;

private:
    bool connected_ = false;
};

// One row of the table below. The name becomes part of the test's name, so it must be unique and
// hold only letters, digits and underscores. The trailing member has a default, so that a case
// lists it only when its query is unordered.
struct ReadCase {
    const char* name;
    Mode mode;
    const char* fixture;
    std::string sql;
    std::vector<std::string> params;
    const char* idOf;       // the table whose id replaces {id}; nullptr when the text has none
    std::vector<Row> rows;  // "#schema.table" cells stand for that table's id
    bool ordered = true;    // false: the query has no ORDER BY, so rows compare in any order
};

// GoogleTest finds this overload through the argument's type and prints the case's name on
// failure; without it the parameter would appear as raw bytes.
void PrintTo(const ReadCase& c, std::ostream* out)
{
    *out << c.name;
}

// Each case starts a server of its own with its fixture and mode, so no case sees what another one
// left behind.
class CatalogueReads : public ::testing::TestWithParam<ReadCase> {};

// Each read gives what SQL Server gives for it: names in declared case from
// SQL Server 2000's tables and INFORMATION_SCHEMA, in lower case from the
// later server's syscolumns and sys.* views, every name compared without
// regard to case.
TEST_P(CatalogueReads, AnswerAsTheModesServerDoes)
{
    const ReadCase& c = GetParam();
    Client client(Options(c.mode, c.fixture));
    ASSERT_TRUE(client.Connected()) << client.odbc.ConnectError().message;
    // The parameter is const and shared, so the id is put into a copy.
    std::string sql = c.sql;
    // Replaces the first {id} only, four characters long: for an id of 42, " and c.id = {id}"
    // becomes " and c.id = 42". A case that sets idOf must have the placeholder in its text, as
    // replace throws when find returns npos.
    if (c.idOf) sql.replace(sql.find("{id}"), 4, client.IdOf(c.idOf));
    QueryResult result = client.odbc.Query(sql, c.params);
    ASSERT_TRUE(result.ok) << result.error.message;
    // The ids are looked up in the same server that answered, so the cases need not know which
    // numbers it assigns.
    std::vector<Row> expected = client.WithIds(c.rows);
    // Without ORDER BY the server may return rows in any sequence. Sorting both sides still
    // catches missing, extra and repeated rows; ordered reads skip this, so that their sequence is
    // tested too.
    if (!c.ordered) {
        std::ranges::sort(result.rows);
        std::ranges::sort(expected);
    }
    EXPECT_EQ(result.rows, expected);
}

// dtproperties (catalogue.sql) comes before the tables a fixture adds; its
// column names are in lower case already.
const std::vector<Row> kDtpropertiesColumns = Rows({{"#dtproperties", "1", "id", "int", "0", "0", "0"},
                                                    {"#dtproperties", "2", "objectid", "int", "1", "0", "0"},
                                                    {"#dtproperties", "3", "property", "varchar", "0", "0", "0"},
                                                    {"#dtproperties", "4", "value", "varchar", "1", "0", "0"},
                                                    {"#dtproperties", "5", "uvalue", "nvarchar", "1", "0", "0"},
                                                    {"#dtproperties", "6", "lvalue", "image", "1", "0", "0"},
                                                    {"#dtproperties", "7", "version", "int", "0", "0", "0"}});

// The first list is taken by value, so appending leaves the shared constant as it was. The order
// of the arguments matters, because the column reads that use it are ordered by object id.
std::vector<Row> Joined(std::vector<Row> first, const std::vector<Row>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// keyranks.tsql's dbo.Account: the primary key (AccountNo, Region), then the
// unique constraint, then the unique index, whatever their names.
const std::vector<Row> kAccountKeys = Rows({{"#dbo.Account", "0", "PK_Account", "2", "1"},
                                            {"#dbo.Account", "0", "PK_Account", "1", "2"},
                                            {"#dbo.Account", "1", "UQ_Account_Email", "3", "1"},
                                            {"#dbo.Account", "2", "AK_Account_Handle", "4", "1"}});

// keys.tsql's keys, table by table in the order of their ids.
const std::vector<Row> kKeysFixtureKeys = Rows({{"#dtproperties", "0", "pk_dtproperties", "1", "1"},
                                                {"#dtproperties", "0", "pk_dtproperties", "3", "2"},
                                                {"#dbo.Single", "0", "PK_Single", "1", "1"},
                                                {"#dbo.Composite", "0", "PK_Composite", "2", "1"},
                                                {"#dbo.Composite", "0", "PK_Composite", "1", "2"},
                                                {"#dbo.ByConstraint", "1", "UQ_ByConstraint", "2", "1"},
                                                {"#dbo.ByConstraint", "1", "UQ_ByConstraint", "3", "2"},
                                                {"#dbo.ByIndex", "2", "AK_ByIndex_Serial", "2", "1"},
                                                {"#dbo.NullableUnique", "2", "AK_NullableUnique_Email", "1", "1"},
                                                {"#Archive.Single", "0", "PK_Archive_Single", "1", "1"}});

// serverproperty() returns sql_variant; the cast gives the client a plain nvarchar column.
constexpr char kProductVersion[] = "select cast(serverproperty('ProductVersion') as nvarchar(128))";

// Built at start-up from the row constants above, which must stay defined earlier in the file to
// be initialised first. The named reads pass two names in a case other than the declared one and
// expect three rows, because "SINGLE" matches both dbo.Single and Archive.Single. The key cases
// use the same expected rows in both modes, since index names keep their case in sys.indexes.
const ReadCase kReadCases[] = {
    {"ProductVersion2000", Mode::SqlServer2000, "keys.tsql", kProductVersion, {}, nullptr, Rows({{"8.00.2039"}})},
    {"ProductVersionViews", Mode::SystemViews, "keys.tsql", kProductVersion, {}, nullptr, Rows({{"12.0.2000.8"}})},

    {"UserName2000", Mode::SqlServer2000, "keys.tsql", "select cast(user_name() as nvarchar(128))", {}, nullptr,
     Rows({{"dbo"}})},
    {"Tables2000", Mode::SqlServer2000, "keys.tsql", Tables2000(""), {}, nullptr,
     Rows({{"dbo", "ByConstraint", "#dbo.ByConstraint"},
           {"dbo", "ByIndex", "#dbo.ByIndex"},
           {"dbo", "Composite", "#dbo.Composite"},
           {"dbo", "Keyless", "#dbo.Keyless"},
           {"dbo", "NullableUnique", "#dbo.NullableUnique"},
           {"dbo", "Single", "#dbo.Single"},
           {"Archive", "Single", "#Archive.Single"}})},
    {"TablesNamed2000", Mode::SqlServer2000, "keys.tsql", Tables2000(kTableNamed2000), {"SINGLE", "byindex"}, nullptr,
     Rows({{"dbo", "ByIndex", "#dbo.ByIndex"},
           {"dbo", "Single", "#dbo.Single"},
           {"Archive", "Single", "#Archive.Single"}})},
    {"ColumnsOf2000", Mode::SqlServer2000, "keys.tsql", Columns2000(kColumnsOf2000), {}, "dbo.Composite",
     Rows({{"#dbo.Composite", "1", "OrderID", "int", "0", "0", "0"},
           {"#dbo.Composite", "2", "Line", "smallint", "0", "0", "0"},
           {"#dbo.Composite", "3", "Total", "sql_variant", "1", "0", "1"},
           {"#dbo.Composite", "4", "Stamp", "timestamp", "0", "0", "0"}})},
    {"Columns2000", Mode::SqlServer2000, "keyranks.tsql", Columns2000(""), {}, nullptr,
     Joined(kDtpropertiesColumns, Rows({{"#dbo.Account", "1", "Region", "char", "0", "0", "0"},
                                               {"#dbo.Account", "2", "AccountNo", "int", "0", "0", "0"},
                                               {"#dbo.Account", "3", "Email", "varchar", "0", "0", "0"},
                                               {"#dbo.Account", "4", "Handle", "nvarchar", "0", "0", "0"},
                                               {"#dbo.Account", "5", "OpenedOn", "datetime", "1", "0", "0"}}))},
    {"KeysOf2000", Mode::SqlServer2000, "keyranks.tsql", Keys2000(kKeysOf2000), {}, "dbo.Account", kAccountKeys},
    {"Keys2000", Mode::SqlServer2000, "keys.tsql", Keys2000(""), {}, nullptr, kKeysFixtureKeys},

    {"SchemaNameViews", Mode::SystemViews, "keys.tsql", "select cast(schema_name() as nvarchar(128))", {}, nullptr,
     Rows({{"dbo"}})},
    {"TablesViews", Mode::SystemViews, "keys.tsql", TablesViews(""), {}, nullptr,
     Rows({{"dbo", "byconstraint", "#dbo.ByConstraint"},
           {"dbo", "byindex", "#dbo.ByIndex"},
           {"dbo", "composite", "#dbo.Composite"},
           {"dbo", "keyless", "#dbo.Keyless"},
           {"dbo", "nullableunique", "#dbo.NullableUnique"},
           {"dbo", "single", "#dbo.Single"},
           {"Archive", "single", "#Archive.Single"}})},
    {"TablesNamedViews", Mode::SystemViews, "keys.tsql", TablesViews(kTableNamedViews), {"SINGLE", "ByIndex"}, nullptr,
     Rows({{"dbo", "byindex", "#dbo.ByIndex"},
           {"dbo", "single", "#dbo.Single"},
           {"Archive", "single", "#Archive.Single"}})},
    {"TablesOfTwoOwnersViews", Mode::SystemViews, "owners.sql", TablesViews(""), {}, nullptr,
     Rows({{"dbo", "ledger", "133575514"}, {"clerk", "drafts", "117575457"}, {"clerk", "ledger", "85575343"}})},
    {"InformationTablesViews", Mode::SystemViews, "keys.tsql", InformationTables(""), {}, nullptr,
     Rows({{"dbo", "dtproperties"},
           {"dbo", "Single"},
           {"dbo", "Composite"},
           {"dbo", "ByConstraint"},
           {"dbo", "ByIndex"},
           {"dbo", "NullableUnique"},
           {"dbo", "Keyless"},
           {"Archive", "Single"}}),
     false},
    {"InformationTablesNamedViews", Mode::SystemViews, "keys.tsql", InformationTables(kTableNamed2000),
     {"single", "BYINDEX"}, nullptr, Rows({{"dbo", "Single"}, {"dbo", "ByIndex"}, {"Archive", "Single"}}), false},
    {"ColumnsOfViews", Mode::SystemViews, "odd.tsql", ColumnsViews(kColumnsOfViews), {}, "[员工 档案]",
     Rows({{"#[员工 档案]", "1", "编号", "int", "0", "1", "0"},
           {"#[员工 档案]", "2", "first name", "nvarchar", "1", "0", "0"},
           {"#[员工 档案]", "3", "type", "varchar", "0", "0", "0"},
           {"#[员工 档案]", "4", "o'brien%", "decimal", "1", "0", "0"},
           {"#[员工 档案]", "5", "a-b", "bit", "0", "0", "0"},
           {"#[员工 档案]", "6", "2020sales", "money", "1", "0", "0"},
           {"#[员工 档案]", "7", "photo", "varbinary", "1", "0", "0"},
           {"#[员工 档案]", "8", "when", "datetime2", "1", "0", "0"},
           {"#[员工 档案]", "9", "node", "hierarchyid", "1", "0", "0"},
           {"#[员工 档案]", "10", "stamp", "timestamp", "0", "0", "0"},
           {"#[员工 档案]", "11", "total", "sql_variant", "1", "0", "1"}})},
    {"ColumnsViews", Mode::SystemViews, "keyranks.tsql", ColumnsViews(""), {}, nullptr,
     Joined(kDtpropertiesColumns, Rows({{"#dbo.Account", "1", "region", "char", "0", "0", "0"},
                                              {"#dbo.Account", "2", "accountno", "int", "0", "0", "0"},
                                              {"#dbo.Account", "3", "email", "varchar", "0", "0", "0"},
                                              {"#dbo.Account", "4", "handle", "nvarchar", "0", "0", "0"},
                                              {"#dbo.Account", "5", "openedon", "datetime", "1", "0", "0"}}))},
    {"SyscolumnsViews", Mode::SystemViews, "keyranks.tsql", Columns2000(kColumnsOf2000), {}, "dbo.Account",
     Rows({{"#dbo.Account", "1", "region", "char", "0", "0", "0"},
           {"#dbo.Account", "2", "accountno", "int", "0", "0", "0"},
           {"#dbo.Account", "3", "email", "varchar", "0", "0", "0"},
           {"#dbo.Account", "4", "handle", "nvarchar", "0", "0", "0"},
           {"#dbo.Account", "5", "openedon", "datetime", "1", "0", "0"}})},
    {"InformationColumnsOfViews", Mode::SystemViews, "odd.tsql", InformationColumns(kColumnsOfTable),
     {"DBO", "员工 档案"}, nullptr,
     Rows({{"dbo", "员工 档案", "编号"},
           {"dbo", "员工 档案", "First Name"},
           {"dbo", "员工 档案", "type"},
           {"dbo", "员工 档案", "O'Brien%"},
           {"dbo", "员工 档案", "a-b"},
           {"dbo", "员工 档案", "2020Sales"},
           {"dbo", "员工 档案", "Photo"},
           {"dbo", "员工 档案", "When"},
           {"dbo", "员工 档案", "Node"},
           {"dbo", "员工 档案", "Stamp"},
           {"dbo", "员工 档案", "Total"}}),
     false},
    {"InformationColumnsViews", Mode::SystemViews, "keyranks.tsql", InformationColumns(""), {}, nullptr,
     Rows({{"dbo", "dtproperties", "id"},
           {"dbo", "dtproperties", "objectid"},
           {"dbo", "dtproperties", "property"},
           {"dbo", "dtproperties", "value"},
           {"dbo", "dtproperties", "uvalue"},
           {"dbo", "dtproperties", "lvalue"},
           {"dbo", "dtproperties", "version"},
           {"dbo", "Account", "Region"},
           {"dbo", "Account", "AccountNo"},
           {"dbo", "Account", "Email"},
           {"dbo", "Account", "Handle"},
           {"dbo", "Account", "OpenedOn"}}),
     false},
    {"KeysOfViews", Mode::SystemViews, "keyranks.tsql", KeysViews(kKeysOfViews), {}, "dbo.Account", kAccountKeys},
    {"KeysViews", Mode::SystemViews, "keys.tsql", KeysViews(""), {}, nullptr, kKeysFixtureKeys},
};

// Names each test after its case, so that a filter can pick one by name instead of by index.
INSTANTIATE_TEST_SUITE_P(EachRead, CatalogueReads, ::testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- one catalogue, two forms

std::string LowerAscii(std::string text)
{
    // Changes A to Z only: 'Q' becomes 'q', while the bytes of UTF-8 names such as 编号 pass through
    // untouched. This matches the ASCII lowering of the SystemViews catalogue; a locale's tolower
    // could alter other bytes.
    for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return text;
}

// Runs a query on the engine directly, with no server or driver between, after translating it with
// that engine's own names. An error is recorded as a test failure and gives no rows; ADD_FAILURE
// serves here because the ASSERT macros need a function that returns void.
std::vector<ResultRow> EngineRows(SqlEngine& engine, const std::string& tsql)
{
    EngineOutcome outcome = engine.Execute(TranslateToSqlite(tsql, engine.Names()), {});
    if (auto* error = std::get_if<ServerMessage>(&outcome)) {
        ADD_FAILURE() << tsql << ": " << error->text;
        return {};
    }
    return std::get<StatementResult>(outcome).rows;
}

// The parameter is the file name of a fixture.
class SampleDatabases : public ::testing::TestWithParam<const char*> {};

// Every sample database reads the same through SQL Server 2000's tables and
// through the sys.* views of a later server, but for the case of the names
// the views give in lower case.
TEST_P(SampleDatabases, ReadTheSameInBothCatalogueModes)
{
    // Both engines run the same scripts in the same order. The compared rows contain object ids as
    // they are, so the two must assign equal ids.
    const std::vector<std::string> scripts{LoadFixture("catalogue.sql"), LoadFixture(GetParam())};
    SqlEngine sqlServer2000(scripts), systemViews(scripts, "sa", Mode::SystemViews);
    // The same read in its two forms. lowerCaseColumn is the zero-based column whose names the
    // views give in lower case; empty means the rows must match exactly.
    struct Pair {
        std::string old, views;
        std::optional<size_t> lowerCaseColumn;
    };
    // Column 1 of the table read is the table name, after the schema, whose case is kept. Column 2
    // of the column read is the column name, after the table id and column id. Key reads return
    // index names, which are not lowered.
    const Pair pairs[] = {
        {Tables2000(""), TablesViews(""), 1},
        {Columns2000(""), ColumnsViews(""), 2},
        {Keys2000(""), KeysViews(""), std::nullopt},
    };
    for (const Pair& pair : pairs) {
        std::vector<ResultRow> expected = EngineRows(sqlServer2000, pair.old);
        for (ResultRow& row : expected) {
            if (!pair.lowerCaseColumn) continue;
            // Edits the expected row in place. std::get throws if the cell is not text, which a
            // table or column name is.
            SqlValue& name = row[*pair.lowerCaseColumn];
            name = LowerAscii(std::get<std::string>(name));
        }
        // Two empty results would compare equal, and EngineRows returns no rows after an error, so
        // a read that found nothing must not count as agreement.
        EXPECT_FALSE(expected.empty()) << pair.old;
        EXPECT_EQ(EngineRows(systemViews, pair.views), expected) << pair.views;
    }
}

INSTANTIATE_TEST_SUITE_P(EachSample, SampleDatabases,
                         ::testing::Values("northwind.sql", "pubs.sql", "owners.sql", "adventureworks.tsql", "odd.tsql",
                                           "keys.tsql", "keyranks.tsql", "shop.tsql"),
                         [](const auto& info) {
                             // Test names may not contain a dot, so "northwind.sql" becomes
                             // "northwind". Two fixtures that differed only in their extension
                             // would get the same name, which GoogleTest rejects.
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

// ---------------------------------------------------------------- what each mode lacks

TEST(CatalogueModes, RefuseWhatTheirServerLacks)
{
    // Both servers run side by side, each with its own connection, so that one table of cases can
    // address either.
    Client sqlServer2000(Options(Mode::SqlServer2000, "keys.tsql"));
    Client systemViews(Options(Mode::SystemViews, "keys.tsql"));
    ASSERT_TRUE(sqlServer2000.Connected() && systemViews.Connected());
    struct Case {
        // Points at one of the two clients above and does not own it.
        Client* client;
        std::string sql;
        SQLINTEGER number;
        const char* message;
    };
    // The message names the object without its outer qualifier: master.sys.columns is reported as
    // 'sys.columns' and dbo.sysindexkeys as 'sysindexkeys'. An unknown function is error 195, not
    // 208. The full client reads are included to show that each mode's queries fail against the
    // other server.
    const Case cases[] = {
        {&sqlServer2000, "select * from sys.tables", 208, "Invalid object name 'sys.tables'."},
        {&sqlServer2000, "select * from sys.schemas", 208, "Invalid object name 'sys.schemas'."},
        {&sqlServer2000, "select * from master.sys.columns", 208, "Invalid object name 'sys.columns'."},
        {&sqlServer2000, "select * from sys.types", 208, "Invalid object name 'sys.types'."},
        {&sqlServer2000, "select * from sys.indexes", 208, "Invalid object name 'sys.indexes'."},
        {&sqlServer2000, "select * from sys.index_columns", 208, "Invalid object name 'sys.index_columns'."},
        {&sqlServer2000, TablesViews(""), 208, "Invalid object name 'sys.tables'."},
        {&sqlServer2000, "select cast(schema_name() as nvarchar(128))", 195, "'schema_name' is not a recognized"},
        {&systemViews, "select * from sysindexkeys", 208, "Invalid object name 'sysindexkeys'."},
        {&systemViews, "select count(*) from sysindexes i, dbo.sysindexkeys k where k.id = i.id", 208,
         "Invalid object name 'sysindexkeys'."},
        {&systemViews, Keys2000(""), 208, "Invalid object name 'sysindexkeys'."},
    };
    for (const Case& c : cases) {
        QueryResult result = c.client->odbc.Query(c.sql);
        EXPECT_FALSE(result.ok) << c.sql;
        EXPECT_EQ(result.error.native, c.number) << c.sql << ": " << result.error.message;
        // Searches for the text instead of comparing the whole, since the driver puts its own
        // prefix before the server's message.
        EXPECT_NE(result.error.message.find(c.message), std::string::npos) << c.sql << ": " << result.error.message;
    }
    // What the later server keeps of SQL Server 2000's catalogue.
    for (const char* kept : {"sysobjects", "syscolumns", "sysindexes", "systypes", "sysusers"}) {
        // Guards the other side: the refusal of sysindexkeys must not spread to tables with
        // similar names, such as sysindexes.
        QueryResult result = systemViews.odbc.Query(std::string("select count(*) from ") + kept);
        EXPECT_TRUE(result.ok) << kept << ": " << result.error.message;
    }
}

TEST(CatalogueModes, NameTheirServersVersion)
{
    struct Case {
        Mode mode;
        const char* version;
        const char* microsoftVersion;
    };
    // @@microsoftversion holds the major version in its top byte and the build in its low 16 bits:
    // 8 * 16777216 + 2039 = 134219767, and 12 * 16777216 + 2000 = 201328592. A change to either
    // version text must change its number as well.
    const Case cases[] = {
        {Mode::SqlServer2000, "Microsoft SQL Server  2000 - 8.00.2039 (Intel X86)", "134219767"},
        {Mode::SystemViews, "Microsoft SQL Server 2014 - 12.0.2000.8 (X64)", "201328592"},
    };
    for (const Case& c : cases) {
        Client client(Options(c.mode, "empty.sql"));
        ASSERT_TRUE(client.Connected());
        QueryResult result = client.odbc.Query("select @@version, @@microsoftversion");
        ASSERT_TRUE(result.ok) << result.error.message;
        // Must hold before the row is indexed, so it stops the test where an EXPECT would go on.
        ASSERT_EQ(result.rows.size(), 1u);
        // Compares the beginning only; whatever follows the version in the banner is not fixed
        // here.
        EXPECT_TRUE(result.rows[0][0]->starts_with(c.version)) << *result.rows[0][0];
        EXPECT_EQ(result.rows[0][1], c.microsoftVersion);
    }
}

// The lower-case names are the catalogue's only: the tables take reads and
// writes that name them in any case, and a duplicate key is reported with
// the declared names.
TEST(CatalogueModes, SystemViewsKeepTheTablesAsDeclared)
{
    Client client(Options(Mode::SystemViews, "keyranks.tsql"));
    ASSERT_TRUE(client.Connected());
    // Table and columns are spelled in mixed case on purpose. This row stays in the table, and the
    // duplicates below collide with it.
    QueryResult insert = client.odbc.Query(
        "insert into dbo.ACCOUNT (AccountNo, region, EMAIL, Handle) values (1, 'EU', 'ann@example.com', N'ann')");
    ASSERT_TRUE(insert.ok) << insert.error.message;
    QueryResult read = client.odbc.Query("select accountno, Email from Account");
    ASSERT_TRUE(read.ok) << read.error.message;
    EXPECT_EQ(read.rows, Rows({{"1", "ann@example.com"}}));
    struct Case {
        const char* values;
        SQLINTEGER number;
        const char* message;
    };
    // Each row repeats exactly one key of the first insert and is new in the others, so that only
    // one error can be reported. (1, 'EU') hits the primary key, the address the unique constraint
    // and N'ann' the unique index. Constraints give error 2627, a plain unique index 2601.
    const Case duplicates[] = {
        {"(1, 'EU', 'bob@example.com', N'bob')", 2627, "Violation of PRIMARY KEY constraint 'PK_Account'."},
        {"(2, 'EU', 'ann@example.com', N'bob')", 2627, "Violation of UNIQUE KEY constraint 'UQ_Account_Email'."},
        {"(2, 'EU', 'bob@example.com', N'ann')", 2601,
         "Cannot insert duplicate key row in object 'dbo.Account' with unique index 'AK_Account_Handle'."},
    };
    for (const Case& c : duplicates) {
        QueryResult result =
            client.odbc.Query(std::string("insert into Account (AccountNo, Region, Email, Handle) values ") + c.values);
        EXPECT_EQ(result.error.native, c.number) << c.values << ": " << result.error.message;
        EXPECT_NE(result.error.message.find(c.message), std::string::npos) << result.error.message;
    }
}

// ---------------------------------------------------------------- UNION typing

// A UNION of text the branches do not all cast to one type goes out as
// nvarchar(max) on the later server, in PLP chunks, which FreeTDS reads from
// TDS 7.2 on but cannot read as a 7.1 client; SQL Server 2000 gives such a
// column a length.
TEST(UnionTyping, OpenTextColumnsReachOnlyClientsThatReadMaxTypes)
{
    // Longer than the 4000 characters that nvarchar(n) can hold, so a column cut to that length
    // would show.
    const std::string longText(5000, 'x');
    // The branches mix a catalogue name, a long literal, NULL and an empty string with no common
    // cast. With UNION ALL they come back as 2 + 1 + 1 + 1 = 5 rows, since keyranks.tsql's
    // catalogue lists dtproperties and account.
    const std::string open = "select t.name from sys.tables t union all select N'" + longText +
                             "' union all select null union all select N''";
    // Every branch is cast to the same type, which gives the column a fixed maximum length that a
    // 7.1 client can read.
    const std::string cast = "select cast(t.name as nvarchar(128)) from sys.tables t union all select cast(N'x' as "
                             "nvarchar(128))";
    struct Case {
        Mode mode;
        const char* tdsVersion;
        std::string sql;
        bool readable;
    };
    // The first case is the only unreadable one. The others each change one side of it: the cast,
    // the protocol version or the server's mode.
    const Case cases[] = {
        {Mode::SystemViews, "7.1", open, false},
        {Mode::SystemViews, "7.1", cast, true},
        {Mode::SystemViews, "7.4", open, true},
        {Mode::SqlServer2000, "7.1", "select name from sysobjects union all select N'x'", true},
    };
    for (const Case& c : cases) {
        // A new server and connection for each case, because the unreadable one loses its link.
        Client client(Options(c.mode, "keyranks.tsql"), c.tdsVersion);
        ASSERT_TRUE(client.Connected());
        QueryResult result = client.odbc.Query(c.sql);
        EXPECT_EQ(result.ok, c.readable) << c.tdsVersion << " " << c.sql.substr(0, 60) << ": " << result.error.message;
        if (!result.ok) {
            // FreeTDS cannot parse the column's metadata, and drops the link.
            EXPECT_NE(result.error.message.find("Unknown error"), std::string::npos) << result.error.message;
            // 08S01 is a communication link failure: even a trivial query fails afterwards, so the
            // connection cannot be used again.
            EXPECT_EQ(client.odbc.Query("select 1").error.sqlState, "08S01");
            continue;
        }
        // For the other queries it is enough that the client could read them; the contents below
        // belong to the open UNION.
        if (c.sql != open) continue;
        ASSERT_EQ(result.rows.size(), 5u);
        // Compared inside EXPECT_TRUE so that a failure does not print 5000 characters. Row 2 is
        // the long text, after the two table names.
        EXPECT_TRUE(result.rows[2][0] == longText) << "the long text whole, where nvarchar(4000) would have cut it";
        // With the long row out of the way the rest can be compared at once, which also checks
        // that NULL and the empty string arrive as different values.
        result.rows.erase(result.rows.begin() + 2);
        EXPECT_EQ(result.rows, Rows({{"dtproperties"}, {"account"}, {nullptr}, {""}}));
    }
}

// ---------------------------------------------------------------- stalls

struct StallCase {
    const char* name;
    StalledAttention attention;
    int stalls;
};

void PrintTo(const StallCase& c, std::ostream* out)
{
    *out << c.name;
}

// The parameter sets both the server's options and what the client should find after each
// time-out.
class Stalls : public ::testing::TestWithParam<StallCase> {};

// A stalled request times out at the client (1 s here) and is cancelled;
// acknowledged, the connection goes on, and the next such request is
// answered; met with silence, the client gives the connection up and a new
// one is answered. Other requests are never held.
TEST_P(Stalls, HoldTheFirstMatchingRequestsOnly)
{
    const StallCase& c = GetParam();
    ServerOptions options = Options(Mode::SystemViews, "keyranks.tsql");
    // Matched as part of the request's text. The reads of sys.tables and "select 1" do not contain
    // it, so they pass while the stall is armed.
    options.stallSqlContaining = "from Account";
    options.stallRequests = c.stalls;
    options.stalledAttention = c.attention;
    TdsTestServer server(options);
    server.Start();
    // Held by pointer because the test replaces the connection when the client has given it up.
    auto connection = std::make_unique<OdbcConnection>();
    ASSERT_TRUE(connection->Connect(ConnectionString(server.Port())));
    const std::string stalled = "select count(*) from Account";
    // Runs before any stall is used up, to show that a request without the text is answered at
    // once and does not count as one of the stalls.
    ASSERT_TRUE(connection->Query("select count(*) from sys.tables").ok);
    for (int i = 0; i < c.stalls; ++i) {
        auto start = Clock::now();
        // The last argument is the query time-out in seconds.
        QueryResult result = connection->Query(stalled, {}, 1);
        EXPECT_FALSE(result.ok) << "stall " << i;
        // HYT00 is ODBC's state for an expired time-out, as distinct from the 08S01 of a lost
        // link.
        EXPECT_EQ(result.error.sqlState, "HYT00") << result.error.message;
        // Unacknowledged, FreeTDS waits one more time-out before it gives up.
        EXPECT_LT(std::chrono::duration<double>(Clock::now() - start).count(), 3.5) << "stall " << i;
        // After an acknowledged cancel the same connection is used again, so the next round or the
        // final query also tests that it still works.
        if (c.attention == StalledAttention::Acknowledge) continue;
        EXPECT_EQ(connection->Query("select 1").error.sqlState, "08S01") << "the client gave the connection up";
        // The server keeps running, and its count of held requests carries over to the new
        // connection.
        connection = std::make_unique<OdbcConnection>();
        ASSERT_TRUE(connection->Connect(ConnectionString(server.Port())));
    }
    // Has the same one-second limit as the held requests, so it succeeds only if the server has
    // stopped holding them.
    QueryResult answered = connection->Query(stalled, {}, 1);
    ASSERT_TRUE(answered.ok) << answered.error.message;
    // The fixture puts no rows into Account, so a real answer is a single row with the count 0.
    EXPECT_EQ(answered.rows, Rows({{"0"}}));
    // Held requests are recorded as received too: two stalls and the answered query make three. A
    // higher count would mean that the client had sent a request again by itself.
    EXPECT_EQ(std::ranges::count(server.ReceivedSql(), stalled), c.stalls + 1);
}

// The case with two stalls takes one connection through two cancellations in a row; the ignored
// one covers the path with a reconnect.
INSTANTIATE_TEST_SUITE_P(EachAttention, Stalls,
                         ::testing::Values(StallCase{"Acknowledged", StalledAttention::Acknowledge, 1},
                                           StallCase{"AcknowledgedTwice", StalledAttention::Acknowledge, 2},
                                           StallCase{"Ignored", StalledAttention::Ignore, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace scribant::tds
