// The T-SQL written from a fixture's catalogue, for loading the sample
// databases into an external server: each construct as SQL Server spells it,
// and a script that, run on the TDS test server as a T-SQL fixture, gives the
// catalogue it was written from.
#include "tests/peer/DdlScript.h"

#include <gtest/gtest.h>

#include "tests/db/SampleDatabases.h"
#include "tests/support/Thrown.h"
#include "tests/tdsserver/TdsTestServer.h"

namespace scribant::testing {
namespace {

// Keeps the order given, since later scripts build on earlier ones: the tests here put
// catalogue.sql first.
std::vector<std::string> Scripts(const std::vector<std::string>& fixtures)
{
    std::vector<std::string> scripts;
    for (const std::string& fixture : fixtures) scripts.push_back(tds::LoadFixture(fixture));
    return scripts;
}

// Runs the whole chain from fixture files through the engine's system tables to DDL, so an error
// in reading the catalogue shows in these tests too.
std::vector<std::string> Ddl(const std::vector<std::string>& fixtures)
{
    return ScriptDdl(ReadFixtureCatalogue(Scripts(fixtures)));
}

TEST(TypeText, SpellsEachTypeWithItsSizes)
{
    // The fields are schema, name, prec, scale and length, and each kind of type prints its own
    // choice of them: nvarchar(50) comes from length 100, decimal(9, 2) from prec and scale,
    // datetime2(7) from scale alone, with prec 27 left out. sysname has length 256 but takes no
    // argument.
    const std::pair<FixtureType, const char*> cases[] = {
        {{"", "int", 10, 0, 4}, "int"},
        {{"", "varchar", 20, 0, 20}, "varchar(20)"},
        {{"", "char", 10, 0, 10}, "char(10)"},
        {{"", "nvarchar", 50, 0, 100}, "nvarchar(50)"},  // length counts bytes, two a character
        {{"", "nchar", 8, 0, 16}, "nchar(8)"},
        {{"", "nvarchar", -1, 0, -1}, "nvarchar(max)"},
        {{"", "varbinary", -1, 0, -1}, "varbinary(max)"},
        {{"", "binary", 8, 0, 8}, "binary(8)"},
        {{"", "decimal", 9, 2, 5}, "decimal(9, 2)"},
        {{"", "numeric", 10, 3, 9}, "numeric(10, 3)"},
        {{"", "datetime2", 27, 7, 8}, "datetime2(7)"},
        {{"", "time", 8, 0, 3}, "time(0)"},
        {{"", "datetimeoffset", 34, 7, 10}, "datetimeoffset(7)"},
        {{"", "datetime", 23, 3, 8}, "datetime"},  // its scale is no argument
        {{"", "float", 53, 0, 8}, "float"},
        {{"", "sysname", 128, 0, 256}, "sysname"},
        {{"", "hierarchyid", 0, 0, 892}, "hierarchyid"},
        {{"dbo", "Phone", 20, 0, 20}, "[dbo].[Phone]"},  // an alias type by its name alone
        {{"a]b", "c", 0, 0, 4}, "[a]]b].[c]"},
    };
    // TypeText returns a std::string, so EXPECT_EQ compares characters here and not pointers.
    for (const auto& [type, text] : cases) EXPECT_EQ(TypeText(type), text) << text;
}

TEST(DdlScript, EveryKindOfKeyByNameInKeyOrder)
{
    const std::vector<std::string> ddl = Ddl({"catalogue.sql", "keys.tsql"});
    // Composite is keyed on Line before OrderID although its columns stand the other way round, so
    // key order has to come from the index and not from the table. ByConstraint has its UNIQUE
    // inside CREATE TABLE; ByIndex, whose uniqueness is a plain index, gets a statement of its own
    // after the last table. dtproperties is there because catalogue.sql makes it.
    const std::vector<std::string> expected = {
        "CREATE SCHEMA [Archive]",
        "CREATE TABLE [dbo].[dtproperties] (\n    [id] int NOT NULL,\n    [objectid] int NULL,\n"
        "    [property] varchar(64) NOT NULL,\n    [value] varchar(255) NULL,\n    [uvalue] nvarchar(255) NULL,\n"
        "    [lvalue] image NULL,\n    [version] int NOT NULL,\n"
        "    CONSTRAINT [pk_dtproperties] PRIMARY KEY CLUSTERED ([id], [property])\n)",
        "CREATE TABLE [dbo].[Single] (\n    [ID] int IDENTITY(1, 1) NOT NULL,\n    [Name] nvarchar(20) NULL,\n"
        "    CONSTRAINT [PK_Single] PRIMARY KEY CLUSTERED ([ID])\n)",
        "CREATE TABLE [dbo].[Composite] (\n    [OrderID] int NOT NULL,\n    [Line] smallint NOT NULL,\n"
        "    [Total] AS (CAST(NULL AS sql_variant)),\n    [Stamp] timestamp NOT NULL,\n"
        "    CONSTRAINT [PK_Composite] PRIMARY KEY CLUSTERED ([Line], [OrderID])\n)",
        "CREATE TABLE [dbo].[ByConstraint] (\n    [Note] nvarchar(20) NULL,\n    [Code] char(4) NOT NULL,\n"
        "    [Part] int NOT NULL,\n    CONSTRAINT [UQ_ByConstraint] UNIQUE NONCLUSTERED ([Code], [Part])\n)",
        "CREATE TABLE [dbo].[ByIndex] (\n    [Note] nvarchar(20) NULL,\n    [Serial] varchar(12) NOT NULL\n)",
        "CREATE TABLE [dbo].[NullableUnique] (\n    [Email] varchar(40) NULL,\n    [Seen] datetime NOT NULL\n)",
        "CREATE TABLE [dbo].[Keyless] (\n    [A] varchar(10) NULL,\n    [B] int NULL\n)",
        "CREATE TABLE [Archive].[Single] (\n    [OldID] bigint NOT NULL,\n"
        "    CONSTRAINT [PK_Archive_Single] PRIMARY KEY CLUSTERED ([OldID])\n)",
        "CREATE UNIQUE NONCLUSTERED INDEX [AK_ByIndex_Serial] ON [dbo].[ByIndex] ([Serial])",
        "CREATE UNIQUE NONCLUSTERED INDEX [AK_NullableUnique_Email] ON [dbo].[NullableUnique] ([Email])",
        "CREATE NONCLUSTERED INDEX [IX_NullableUnique_Seen] ON [dbo].[NullableUnique] ([Seen])",
    };
    // Compares the whole list, so an extra statement or a changed order fails too.
    EXPECT_EQ(ddl, expected);
}

// Alias types from systypes rows (staff.sql) and from CREATE TYPE
// (adventureworks.tsql), seeds other than 1, names in Chinese and with
// blanks, brackets and apostrophes.
TEST(DdlScript, AliasTypesSeedsAndAwkwardNames)
{
    // Each pair holds the fixtures to load and the pieces their script must contain. Line breaks
    // inside a piece pin its place: c_phone, followed by a newline and a closing parenthesis, has
    // to be the last entry of its table. IDENTITY(10, 5) shows that seed and increment are read
    // and not assumed to be 1.
    const std::pair<std::vector<std::string>, std::vector<std::string>> cases[] = {
        {{"catalogue.sql", "staff.sql"},
         {"CREATE TYPE [dbo].[Phone] FROM varchar(20)",
          "CREATE TABLE [dbo].[O'Brien] (\n    [Code] char(4) NOT NULL,\n    [Note] nvarchar(50) NULL,\n"
          "    CONSTRAINT [PK_O'Brien] PRIMARY KEY CLUSTERED ([Code])\n)",
          "    [c_phone] [dbo].[Phone] NULL\n)", "    [c_sysname] sysname NOT NULL,\n"}},
        {{"catalogue.sql", "adventureworks.tsql"},
         {"CREATE TYPE [dbo].[Flag] FROM bit", "CREATE TYPE [dbo].[Name] FROM nvarchar(50)",
          "    [Name] [dbo].[Name] NOT NULL,\n", "    [TSQL] nvarchar(max) NOT NULL,\n"}},
        {{"catalogue.sql", "odd.tsql"},
         {"CREATE SCHEMA [销售]", "    [编号] int IDENTITY(10, 5) NOT NULL,\n", "    [O'Brien%] decimal(9, 2) NULL,\n",
          "    [Node] hierarchyid NULL,\n", "    [Total] AS (CAST(NULL AS sql_variant)),\n",
          "CREATE TABLE [销售].[订单 明细] (\n    [订单号] nchar(8) NOT NULL,\n",
          "    CONSTRAINT [PK_订单明细] PRIMARY KEY CLUSTERED ([订单号], [日期], [行])\n)"}},
    };
    for (const auto& [fixtures, pieces] : cases) {
        // The statements are joined into one text, so a piece may come from any of them; the order
        // between statements is not checked here.
        std::string script;
        for (const std::string& statement : Ddl(fixtures)) script += statement + ";\n";
        for (const std::string& piece : pieces) EXPECT_NE(script.find(piece), std::string::npos) << piece << "\n" << script;
    }
}

TEST(DdlScript, TableWithoutColumnsCannotBeScripted)
{
    // The message is CreateTable's own, so it also shows that a catalogue with an empty table can
    // be read and that only the scripting refuses it.
    EXPECT_EQ(ThrownMessage<std::runtime_error>([] { Ddl({"catalogue.sql", "awkward.sql"}); }),
              "table dbo.Hollow has no columns: no CREATE TABLE makes it");
}

// catalogue.sql without dtproperties, which the script makes again.
const char* kWithoutDtproperties = R"(
DROP TABLE dtproperties;
DELETE FROM syscolumns WHERE id = 1977058079;
DELETE FROM sysobjects WHERE id IN (1977058079, 1993058136);
DELETE FROM INFORMATION_SCHEMA.TABLE_CONSTRAINTS;
DELETE FROM INFORMATION_SCHEMA.KEY_COLUMN_USAGE;
)";

// Writes all five fields, where TypeText drops some: a decimal with prec 9, scale 2 and length 5
// reads .decimal(9,2,5) here but decimal(9, 2) there. A comparison by this text therefore notices
// a wrong prec or length that the DDL does not spell.
std::string Described(const FixtureType& type)
{
    return type.schema + "." + type.name + "(" + std::to_string(type.prec) + "," + std::to_string(type.scale) + "," +
           std::to_string(type.length) + ")";
}

// The catalogue as text, a line for each schema, alias type, column and
// index, so that a difference shows where it is.
std::string Described(const FixtureCatalogue& catalogue)
{
    // Everything is written in catalogue order, so a reordered table or key column counts as a
    // difference.
    std::string text;
    for (const std::string& schema : catalogue.schemas) text += "schema " + schema + "\n";
    for (const FixtureAliasType& alias : catalogue.aliasTypes)
        text += "type " + alias.schema + "." + alias.name + " from " + Described(alias.base) + "\n";
    for (const FixtureTable& table : catalogue.tables) {
        text += "table " + table.schema + "." + table.name + "\n";
        for (const FixtureColumn& c : table.columns)
            text += "  " + c.name + " " + Described(c.type) + (c.nullable ? " null" : " not null") +
                    (c.identity ? " identity " + std::to_string(c.seed) + "," + std::to_string(c.increment) : "") +
                    (c.computed ? " computed" : "") + "\n";
        for (const FixtureIndex& index : table.indexes) {
            // The kind is the enumerator's number, which is enough to compare two catalogues
            // within one build but would shift if the enumerators were reordered.
            text += "  index " + index.name + " kind " + std::to_string(static_cast<int>(index.kind)) +
                    (index.clustered ? " clustered" : "") + " on";
            for (const std::string& column : index.columns) text += " " + column;
            text += "\n";
        }
    }
    return text;
}

// Each fixture's script, run on the test server as T-SQL, gives its
// catalogue again: schemas, alias types, tables, columns with their types,
// sizes, NULL, identity seeds and computed columns, every index with its
// kind, clustering and columns.
TEST(DdlScript, ScriptRunOnTheTestServerGivesTheCatalogueAgain)
{
    std::vector<SampleDatabase> databases = SampleDatabases();
    databases.push_back({"Staff", {"catalogue.sql", "staff.sql"}});
    databases.push_back({"Keys", {"catalogue.sql", "keys.tsql"}});
    databases.push_back({"Ledgers", {"catalogue.sql", "owners.sql"}});
    for (const SampleDatabase& database : databases) {
        const FixtureCatalogue original = ReadFixtureCatalogue(Scripts(database.fixtures));
        // The marker opens the text, ahead of the first statement, so that the engine runs it as
        // T-SQL.
        std::string tsql(tds::kTsqlFixtureMarker);
        for (const std::string& statement : ScriptDdl(original)) tsql += statement + ";\n";
        // The order is fixed: the deletions need the rows catalogue.sql puts in, and the generated
        // script needs the deletions done, since it creates dtproperties again.
        const FixtureCatalogue again = ReadFixtureCatalogue({tds::LoadFixture("catalogue.sql"), kWithoutDtproperties, tsql});
        EXPECT_EQ(Described(again), Described(original)) << database.name;
    }
}

}  // namespace
}  // namespace scribant::testing
