// Values as SQL Server stores them, written and read back through unixODBC
// and FreeTDS: date strings under each session's date order, amounts given
// as text to money and decimal columns, exact numbers of all 38 digits, a
// database whose code page is Latin1, and tables and columns with "]" in
// their names (values.tsql).
#include "OdbcTestClient.h"
#include "TdsTestServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace scribant::tds {
namespace {

ServerOptions ValuesServer(DateOrder dateFormat = DateOrder::Mdy, std::string codePage = {})
{
    ServerOptions options;
    options.fixtureSql = {LoadFixture("catalogue.sql"), LoadFixture("values.tsql")};
    options.dateFormat = dateFormat;
    options.codePage = std::move(codePage);
    return options;
}

// One server of values.tsql and a connection to it in the given TDS version.
class ValuesClient {
public:
    explicit ValuesClient(const ServerOptions& options, const std::string& tdsVersion = "7.4") : server_(options)
    {
        server_.Start();
        EXPECT_TRUE(odbc_.Connect(ConnectionString(server_.Port(), tdsVersion))) << odbc_.ConnectError().message;
    }

    // The first cell of the result, or "error <number>" when the statement fails.
    std::string Outcome(const std::string& sql, const std::vector<std::string>& params = {})
    {
        QueryResult result = odbc_.Query(sql, params);
        if (!result.ok) return "error " + std::to_string(result.error.native);
        if (result.rows.empty()) return "";
        return result.rows[0][0].value_or("NULL");
    }

    QueryResult Run(const std::string& sql, const std::vector<std::string>& params = {})
    {
        QueryResult result = odbc_.Query(sql, params);
        EXPECT_TRUE(result.ok) << sql << ": " << result.error.message;
        return result;
    }

    // What `value`, written into `column` of `table`'s row `id`, reads back as.
    std::string Written(const std::string& table, const std::string& column, const std::string& value, int id = 1)
    {
        const std::string where = " where ID = " + std::to_string(id);
        std::string outcome = Outcome("update " + table + " set " + column + " = " + value + where);
        return outcome.starts_with("error") ? outcome : Outcome("select " + column + " from " + table + where);
    }

    OdbcConnection& Odbc() { return odbc_; }
    int Port() const { return server_.Port(); }

private:
    TdsTestServer server_;
    OdbcConnection odbc_;
};

// A date string written into a datetime and a date column under each date
// order, and what SQL Server stores, as ODBC reads it back.
TEST(StoredDates, FollowTheSessionsDateOrder)
{
    ValuesClient client(ValuesServer());
    client.Run("insert into Moments (ID) values (1)");
    struct Case {
        const char* order;
        const char* text;
        const char* asDatetime;
        const char* asDate;
    };
    const Case cases[] = {
        {"mdy", "2030-05-01 13:45:07", "2030-05-01 13:45:07.000", "2030-05-01"},
        {"dmy", "2030-05-01 13:45:07", "2030-01-05 13:45:07.000", "2030-05-01"},
        {"ydm", "2030-05-01 13:45:07", "2030-01-05 13:45:07.000", "2030-05-01"},
        {"dmy", "2030-05-13 13:45:07", "error 242", "2030-05-13"},
        {"mdy", "2030-05-01T13:45:07.998", "2030-05-01 13:45:07.997", "2030-05-01"},
        {"dmy", "2030-05-01T13:45:07", "2030-05-01 13:45:07.000", "2030-05-01"},
        {"ydm", "2030-05-01T13:45:07", "2030-05-01 13:45:07.000", "2030-05-01"},
        {"mdy", "20300501 13:45", "2030-05-01 13:45:00.000", "2030-05-01"},
        {"dmy", "20300501", "2030-05-01 00:00:00.000", "2030-05-01"},
        {"ydm", "300501", "2030-05-01 00:00:00.000", "2030-05-01"},
        {"mdy", "01/05/2030", "2030-01-05 00:00:00.000", "2030-01-05"},
        {"dmy", "01/05/2030", "2030-05-01 00:00:00.000", "2030-05-01"},
        {"mdy", "5-1-49", "2049-05-01 00:00:00.000", "2049-05-01"},
        {"dmy", "5-1-50", "1950-01-05 00:00:00.000", "1950-01-05"},
        {"mdy", "2030-02-30", "error 242", "error 241"},
        {"mdy", "1:45 PM", "1900-01-01 13:45:00.000", "1900-01-01"},
        {"ymd", "the first of May", "error 241", "error 241"},
    };
    for (const Case& c : cases) {
        client.Run(std::string("set dateformat ") + c.order);
        const std::string literal = std::string("'") + c.text + "'";
        EXPECT_EQ(client.Written("Moments", "At", literal), c.asDatetime) << c.text << " under " << c.order;
        EXPECT_EQ(client.Written("Moments", "Day", literal), c.asDate) << c.text << " under " << c.order;
    }
    client.Run("set dateformat dmy");
    QueryResult failed = client.Odbc().Query("update Moments set At = '2030-05-13' where ID = 1");
    EXPECT_NE(failed.error.message.find("The conversion of a varchar data type to a datetime data type resulted in an "
                                        "out-of-range value."),
              std::string::npos)
        << failed.error.message;
}

// Each type rounds as SQL Server rounds it and goes back in its own form.
// Under ydm, smalldatetime reads 'yyyy-mm-dd hh:mi' as datetime does, year
// first then day; date, datetime2 and datetimeoffset read it year, month,
// day.
TEST(StoredDates, KeepWhatEachTypeKeeps)
{
    ValuesClient client(ValuesServer(DateOrder::Ydm));
    client.Run("insert into Moments values (1, '2030-05-01T13:45:07.005', '2030-05-01 13:45:29.999', '2030-05-01', "
               "'2030-05-01 13:45:07.12345', '2030-05-01 13:45:07.5 +08:00', '13:45:07.125')");
    EXPECT_EQ(client.Run("select At, Minute, Day, Precise, Zoned, Clock from Moments").rows,
              Rows({{"2030-05-01 13:45:07.007", "2030-01-05 13:46:00", "2030-05-01", "2030-05-01 13:45:07.123",
                     "2030-05-01 13:45:08 +08:00", "13:45:07.13"}}));
    // Style 126 writes them in ISO 8601, an offset right after the time.
    EXPECT_EQ(client.Run("select convert(nvarchar(30), At, 126), convert(nvarchar(40), Zoned, 126) from Moments").rows,
              Rows({{"2030-05-01T13:45:07.007", "2030-05-01T13:45:08+08:00"}}));
}

// What each session's SET LANGUAGE and SET DATEFORMAT make of '02/03/04',
// beginning with the server's own order, which other sessions keep.
TEST(StoredDates, FollowEachSessionsLanguageFromTheServersOrderOn)
{
    ValuesClient client(ValuesServer(DateOrder::Dmy));
    struct Case {
        const char* setting;
        const char* outcome;  // of the SET statement
        const char* language;
        const char* date;
    };
    const Case cases[] = {
        {"", "", "us_english", "2004-03-02 00:00:00.000"},
        {"set language us_english", "", "us_english", "2004-02-03 00:00:00.000"},
        {"set language british", "", "British", "2004-03-02 00:00:00.000"},
        {"set language [Deutsch]", "", "Deutsch", "2004-03-02 00:00:00.000"},
        {"set language N'Français'", "", "Français", "2004-03-02 00:00:00.000"},
        {"set language 简体中文", "", "简体中文", "2002-03-04 00:00:00.000"},
        {"set dateformat ydm", "", "简体中文", "2002-04-03 00:00:00.000"},
        {"set language Klingon", "error 2740", "简体中文", "2002-04-03 00:00:00.000"},
        {"set dateformat 'xyz'", "error 2741", "简体中文", "2002-04-03 00:00:00.000"},
        {"set language English", "", "us_english", "2004-02-03 00:00:00.000"},
    };
    for (const Case& c : cases) {
        if (*c.setting) {
            EXPECT_EQ(client.Outcome(c.setting), c.outcome) << c.setting;
        }
        EXPECT_EQ(client.Run("select @@language, cast('02/03/04' as datetime)").rows, Rows({{c.language, c.date}}))
            << c.setting;
    }
    OdbcConnection other;
    ASSERT_TRUE(other.Connect(ConnectionString(client.Port(), "7.4")));
    EXPECT_EQ(other.Query("select convert(datetime, '02/03/04')").rows, Rows({{"2004-03-02 00:00:00.000"}}));
}

// Strings set against a date column, or cast, in a dmy session.
TEST(StoredDates, CompareAndCastInTheSessionsOrder)
{
    ValuesClient client(ValuesServer());
    client.Run("set dateformat dmy");
    client.Run("insert into Moments (ID, At, Minute) values (1, '2030-05-01T13:45:07', '2030-05-01T13:45:07')");
    client.Run("insert into Moments (ID, At) values (2, '20300105 13:45:07')");
    struct Case {
        const char* where;
        const char* id;
    };
    const Case cases[] = {
        {"At = '01/05/2030 13:45:07'", "1"},
        {"At = '2030-05-01 13:45:07'", "2"},  // year, day, month under dmy
        {"At between '1/5/2030' and '2/5/2030'", "1"},
        {"At not in ('01.05.2030 13:45:07', '02/05/2030')", "2"},
        {"'01-05-2030 13:45:07' = At", "1"},
        {"Minute = '01/05/2030 13:45:10'", "1"},  // the string becomes a smalldatetime
        {"At = convert(datetime, '05/01/2030 13:45:07', 101)", "1"},
        {"At = cast('01/05/2030 13:45:07' as datetime)", "1"},
        {"cast(At as date) = '2030-05-01'", "1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(client.Run(std::string("select ID from Moments where ") + c.where).rows, Rows({{c.id}})) << c.where;
    EXPECT_EQ(client.Run("select ID from Moments where At = ?", {"01/05/2030 13:45:07"}).rows, Rows({{"1"}}));
}

// Amounts given as text, numbers and parameters to money, smallmoney,
// decimal(6,2) and numeric(5,0), and what SQL Server stores or refuses.
TEST(StoredAmounts, ConvertTextAsSqlServerDoes)
{
    ValuesClient client(ValuesServer());
    client.Run("insert into Amounts values (1, '1,5', '1,5', '1.5', '1.5')");
    EXPECT_EQ(client.Run("select Price, Fee, Rate, Whole from Amounts").rows, Rows({{"15.0000", "15.0000", "1.50", "2"}}));
    struct Case {
        const char* column;
        const char* value;
        const char* stored;
    };
    const Case cases[] = {
        {"Price", "'1234,5'", "12345.0000"},
        {"Price", "'1,234.5'", "1234.5000"},
        {"Price", "'$1,234.56789'", "1234.5679"},
        {"Price", "N'£-5'", "-5.0000"},
        {"Price", "''", "0.0000"},
        {"Price", "1.23456", "1.2346"},
        {"Price", "'abc'", "error 235"},
        {"Fee", "'-214,748.3648'", "-214748.3648"},
        {"Fee", "'214748.3648'", "error 8115"},
        {"Rate", "'1234,5'", "error 8114"},
        {"Rate", "'$5'", "error 8114"},
        {"Rate", "'1.235'", "1.24"},
        {"Rate", "-1.235", "-1.24"},
        {"Rate", "'12345.678'", "error 8115"},
        {"Whole", "'7.5'", "8"},
        {"Whole", "99999.4", "99999"},
        {"Whole", "'99999.5'", "error 8115"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(client.Written("Amounts", c.column, c.value), c.stored) << c.column << " = " << c.value;

    EXPECT_EQ(client.Outcome("update Amounts set Price = ?, Rate = ? where ID = 1", {"1,234.5", "2.345"}), "");
    EXPECT_EQ(client.Run("select ID from Amounts where Price = '1,234.50' and Rate = 2.35").rows, Rows({{"1"}}));
    QueryResult comma = client.Odbc().Query("update Amounts set Rate = ? where ID = 1", {"1,5"});
    EXPECT_EQ(comma.error.native, 8114);
    EXPECT_NE(comma.error.message.find("Error converting data type nvarchar to numeric."), std::string::npos)
        << comma.error.message;
}

// Exact numbers of all 38 digits written as numbers and as text, read over
// TDS 7.1 as FreeTDS speaks it (DECIMALN and MONEYN tokens): what SQL
// Server stores, how it rounds and what it refuses.
TEST(StoredExactNumbers, KeepEveryDigitTheirTypeHolds)
{
    ValuesClient client(ValuesServer(), "7.1");
    client.Run("insert into Exacts (ID) values (1)");
    struct Case {
        const char* column;
        const char* value;
        const char* stored;
    };
    const Case cases[] = {
        {"Wide", "1234567890123456789012345678.1234567890", "1234567890123456789012345678.1234567890"},
        {"Wide", "'-9999999999999999999999999999.9999999999'", "-9999999999999999999999999999.9999999999"},
        {"Wide", "0.00000000005", "0.0000000001"},  // half away from zero
        {"Wide", "N'-0.00000000005'", "-0.0000000001"},
        {"Wide", "-0.00000000004", "0.0000000000"},
        {"Wide", "12345678901234567890123456789", "error 8115"},              // 29 whole digits
        {"Wide", "9999999999999999999999999999.99999999995", "error 8115"},  // rounds up to 29
        {"Big", "'922,337,203,685,477.5807'", "922337203685477.5807"},
        {"Big", "-922337203685477.5808", "-922337203685477.5808"},
        {"Big", "123456789012.34565", "123456789012.3457"},
        {"Big", "922337203685477.5808", "error 8115"},
        {"Small", "'999999.995'", "error 8115"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(client.Written("Exacts", c.column, c.value), c.stored) << c.column << " = " << c.value;
    QueryResult refused = client.Odbc().Query("update Exacts set Wide = 12345678901234567890123456789.5 where ID = 1");
    EXPECT_NE(refused.error.message.find("Arithmetic overflow error converting numeric to data type numeric."),
              std::string::npos)
        << refused.error.message;
}

// Keys and values that differ only past the 15th digit, where doubles would
// take them for one number, and comparisons and orders by value, not by the
// characters the values are kept in.
TEST(StoredExactNumbers, CompareAndOrderByValue)
{
    ValuesClient client(ValuesServer(), "7.1");
    const std::string low = "12345678901234567890123456789012345678", high = "12345678901234567890123456789012345679";
    client.Run("insert into Exacts (ID, Wide) values (" + low + ", 10.5), (" + high + ", -2), (3, 9.25)");
    EXPECT_EQ(client.Outcome("insert into Exacts (ID) values (" + high + ")"), "error 2627");
    struct Case {
        std::string where;
        std::vector<Row> ids;
    };
    const Case cases[] = {
        {"ID = " + high, Rows({{high.c_str()}})},
        {"ID > '" + low + "'", Rows({{high.c_str()}})},
        {"Wide = 10.50", Rows({{low.c_str()}})},
        {"Wide between -2 and 9.25", Rows({{high.c_str()}, {"3"}})},
        {"Wide > 9.3", Rows({{low.c_str()}})},
        {"Wide in (9.250, -2.0)", Rows({{high.c_str()}, {"3"}})},
        {"Wide is not null", Rows({{high.c_str()}, {"3"}, {low.c_str()}})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(client.Run("select ID from Exacts where " + c.where + " order by Wide").rows, c.ids) << c.where;
    EXPECT_EQ(client.Run("select ID from Exacts order by ID desc").rows, Rows({{high.c_str()}, {low.c_str()}, {"3"}}));
}

// CONVERT to text writes every digit at the column's scale; CAST to another
// exact type rounds to its scale or fails past its precision; a default
// is stored as a written value is.
TEST(StoredExactNumbers, ConvertWithEveryDigit)
{
    ValuesClient client(ValuesServer(), "7.1");
    client.Run("insert into Exacts values (1, 1234567890123456789012345678.1234567890, 922337203685477.5807, 2.5)");
    client.Run("insert into Exacts (ID) values (2)");
    EXPECT_EQ(client.Run("select convert(nvarchar(50), Wide), convert(nvarchar(40), convert(decimal(19, 4), Big)), "
                         "cast(Wide as decimal(30, 2)), cast(Big as numeric(19, 1)), cast(-Small as money), "
                         "convert(nvarchar(10), Small) from Exacts where ID = 1")
                  .rows,
              Rows({{"1234567890123456789012345678.1234567890", "922337203685477.5807", "1234567890123456789012345678.12",
                     "922337203685477.6", "-2.5000", "2.50"}}));
    EXPECT_EQ(client.Run("select Small, convert(nvarchar(10), Small) from Exacts where ID = 2").rows,
              Rows({{"1.50", "1.50"}}));
    EXPECT_EQ(client.Outcome("select cast(Wide as decimal(27, 0)) from Exacts where ID = 1"), "error 8115");
    EXPECT_EQ(client.Outcome("select cast(Wide as money) from Exacts where ID = 1"), "error 8115");
}

// Text written without N, with N and as a Unicode parameter, into
// nvarchar, varchar and ntext columns: what a Latin1 database keeps, and
// what the server keeps without a code page.
TEST(Latin1Database, KeepsOnlyWhatItsCodePageHolds)
{
    ValuesClient latin1(ValuesServer(DateOrder::Mdy, "CP1252"));
    ValuesClient whole(ValuesServer());
    struct Case {
        const char* column;
        const char* value;  // ? for the parameter 'é汉𠀀'
        const char* inLatin1;
        const char* inWhole;
    };
    const Case cases[] = {
        {"Wide", "'é汉𠀀'", "é???", "é汉𠀀"},  // 𠀀 (U+20000) is two UTF-16 units, so two '?'
        {"Wide", "N'é汉𠀀'", "é汉𠀀", "é汉𠀀"},
        {"Wide", "?", "é汉𠀀", "é汉𠀀"},
        {"Narrow", "'é汉𠀀'", "é???", "é汉𠀀"},
        {"Narrow", "N'é汉𠀀'", "é???", "é汉𠀀"},
        {"Narrow", "?", "é???", "é汉𠀀"},
        {"Notes", "'é汉𠀀'", "é???", "é汉𠀀"},
        {"Notes", "N'é' + 'é汉'", "éé?", "éé汉"},
    };
    for (ValuesClient* client : {&latin1, &whole}) {
        for (const Case& c : cases) {
            const bool bound = std::string(c.value) == "?";
            client->Run("delete from Texts");
            client->Run(std::string("insert into Texts (") + c.column + ") values (" + c.value + ")",
                        bound ? std::vector<std::string>{"é汉𠀀"} : std::vector<std::string>{});
            EXPECT_EQ(client->Outcome(std::string("select ") + c.column + " from Texts"),
                      client == &latin1 ? c.inLatin1 : c.inWhole)
                << c.column << " = " << c.value << (client == &latin1 ? " in Latin1" : " without a code page");
        }
    }
    EXPECT_EQ(latin1.Run("select 'é汉𠀀', N'é汉𠀀' where 'x汉' = N'x?'").rows, Rows({{"é???", "é汉𠀀"}}));
    // The database announces its collation, so FreeTDS sends varchar
    // parameters in CP1252 and cannot send 汉 in one at all.
    const auto narrow = OdbcConnection::Binding::Narrow;
    EXPECT_TRUE(whole.Odbc().Query("insert into Texts (Wide) values (?)", {"汉"}, 5, narrow).ok);
    EXPECT_TRUE(latin1.Odbc().Query("insert into Texts (Wide) values (?)", {"é"}, 5, narrow).ok);
    EXPECT_EQ(latin1.Outcome("select Wide from Texts where Wide = N'é'"), "é");
    QueryResult refused = latin1.Odbc().Query("insert into Texts (Wide) values (?)", {"汉"}, 5, narrow);
    EXPECT_NE(refused.error.message.find("Error converting characters into server's character set"), std::string::npos)
        << refused.error.message;
}

// Tables, schemas and columns whose names hold "]", written [a]]b] as
// generated SQL writes them, in every kind of statement.
TEST(BracketedNames, ReachObjectsWithClosingBracketsInTheirNames)
{
    ValuesClient client(ValuesServer());
    for (const char* sql : {"insert into [Order]]Items] ([Item]]No], [Qty]] x]) values (1, 5)",
                            "insert into dbo.[Order]]Items] values (2, 7)",
                            "update [Order]]Items] set [Qty]] x] = [Qty]] x] + 1 where [Item]]No] = 1",
                            "delete [Order]]Items] where [Item]]No] = 2",
                            "insert into [s]].x].[t]]y] ([k]]ey], [c]]d], [When]] it]) values (1, N'a]b', '20300501')",
                            "insert into master.[s]].x].[t]]y] values (2, N'c', '2030-05-01T01:02:03')",
                            "update [s]].x].[t]]y] set [c]]d] = [c]]d] + N']' where [k]]ey] = 1",
                            "delete from [s]].x].[t]]y] where [When]] it] = '20300501 01:02:03'"})
        client.Run(sql);
    EXPECT_EQ(client.Run("select [Item]]No], i.[Qty]] x] from master.dbo.[Order]]Items] as i").rows, Rows({{"1", "6"}}));
    EXPECT_EQ(client.Run("select [k]]ey], [c]]d], [When]] it] from [s]].x].[t]]y]").rows,
              Rows({{"1", "a]b]", "2030-05-01 00:00:00.000"}}));
    EXPECT_EQ(client.Run("select name from sysobjects where id = object_id('[s]].x].[t]]y]')").rows, Rows({{"t]y"}}));
}

}  // namespace
}  // namespace scribant::tds
