/*
 * Checks how a link's properties become an ODBC login, without any server. ParseDataSource splits
 * a Data Source into host, port and instance, and MapLinkToOdbc builds the connection string and
 * the two time limits, or throws LinkFileError for a link it cannot serve. Link makes the property
 * sets for the mapping tests, and the second argument of MapLinkToOdbc is the ODBC driver's name.
 */
#include "db/ConnectionString.h"

#include <gtest/gtest.h>

#include "tests/support/Thrown.h"

namespace scribant {
namespace {

TEST(DataSource, ReadsHostPortAndInstance)
{
    struct Case { const char* source; const char* host; std::optional<int> port; const char* instance; } cases[] = {
        {"db.example", "db.example", std::nullopt, ""},
        {"10.0.0.5,1444", "10.0.0.5", 1444, ""},
        {"srv\\SQLEXPRESS", "srv", std::nullopt, "SQLEXPRESS"},
        {"tcp:srv,1433", "srv", 1433, ""},
        {"(local)", "127.0.0.1", std::nullopt, ""},
        {".", "127.0.0.1", std::nullopt, ""},
        {".\\SQL2000", "127.0.0.1", std::nullopt, "SQL2000"},
        {"host,notaport", "host", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        ServerAddress a = ParseDataSource(c.source);
        EXPECT_EQ(a.host, c.host) << c.source;
        EXPECT_EQ(a.port, c.port) << c.source;
        EXPECT_EQ(a.instance, c.instance) << c.source;
    }
}

// Sets the properties directly and skips the init string parser, so values holding ";" or "}" need
// no quoting here.
InitString Link(std::initializer_list<std::pair<const char*, const char*>> properties)
{
    InitString init;
    for (auto [k, v] : properties) init.Set(k, v);
    return init;
}

TEST(OdbcMapping, BracesEveryValueSoNoneCanAddAKey)
{
    OdbcLogin login = MapLinkToOdbc(Link({{"Provider", "SQLOLEDB.1"},
                                          {"Data Source", "127.0.0.1,1500"},
                                          {"Initial Catalog", "Staff;DB"},
                                          {"User ID", "sa"},
                                          {"Password", "p;UID=x}"},
                                          {"Connect Timeout", "7"}}),
                                     "FreeTDS");
    // Inside braces a ";" is plain text, and a "}" is doubled: p;UID=x} becomes {p;UID=x}}}, where
    // the first two braces stand for one and the third closes the value. Without the doubling the
    // value would end early. The port is a parsed number and goes in bare.
    EXPECT_EQ(login.connectionString,
              "DRIVER={FreeTDS};SERVER={127.0.0.1};PORT=1500;DATABASE={Staff;DB};UID={sa};PWD={p;UID=x}}};"
              "TDS_Version=7.1;ClientCharset=GB18030");
    EXPECT_EQ(login.loginTimeoutSeconds, 7);
}

TEST(OdbcMapping, BoundsTheLoginTime)
{
    // Text that is no number, zero and negatives all fall back to 15 seconds; 30 is taken as it
    // is, and 100000 is cut to 300.
    for (auto [text, seconds] : {std::pair{"", 15}, {"0", 15}, {"-3", 15}, {"x", 15}, {"30", 30}, {"100000", 300}})
        EXPECT_EQ(MapLinkToOdbc(Link({{"Data Source", "h"}, {"Connect Timeout", text}}), "d").loginTimeoutSeconds,
                  seconds);
}

// ADO's "Command Timeout" bounds each query; 0, ADO's "for ever", is not
// taken, so no read waits without bound.
TEST(OdbcMapping, BoundsEachQueryByTheCommandTimeout)
{
    // The same scheme as the login limit with wider bounds: 60 when the text is unusable, at most
    // 3600.
    for (auto [text, seconds] : {std::pair{"", 60}, {"0", 60}, {"-1", 60}, {"soon", 60}, {"300", 300}, {"99999", 3600}})
        EXPECT_EQ(MapLinkToOdbc(Link({{"Data Source", "h"}, {"Command Timeout", text}}), "d").queryTimeoutSeconds,
                  seconds);
}

TEST(OdbcMapping, RefusesWhatCannotConnect)
{
    const std::string noWindowsLogin =
        "integrated Windows security is not available here; the link needs a user and password";
    // Each message must match whole. The three integrated security cases show that SSPI, true and
    // Yes all count as asking for it, and that an empty Password beside it changes nothing.
    const std::pair<InitString, std::string> cases[] = {
        {Link({{"Provider", "Microsoft.Jet.OLEDB.4.0"}, {"Data Source", "x.mdb"}}),
         "the link's provider Microsoft.Jet.OLEDB.4.0 is not a SQL Server provider"},
        {Link({{"Provider", "SQLOLEDB"}}), "the link names no Data Source"},
        {Link({{"Data Source", "h"}, {"Integrated Security", "SSPI"}}), noWindowsLogin},
        {Link({{"Data Source", "h"}, {"Integrated Security", "true"}}), noWindowsLogin},
        {Link({{"Data Source", "h"}, {"Integrated Security", "Yes"}, {"Password", ""}}), noWindowsLogin},
    };
    for (const auto& c : cases)
        EXPECT_EQ(testing::ThrownMessage<LinkFileError>([&] { MapLinkToOdbc(c.first, "d"); }), c.second);
    // "False" does not ask for a Windows login, so the link passes, even with neither a provider
    // nor a user.
    EXPECT_NO_THROW(MapLinkToOdbc(Link({{"Data Source", "h"}, {"Integrated Security", "False"}}), "d"));
    // Provider names match in any case and with a version at the end, such as ".1", "11" or "19".
    for (const char* provider : {"SQLOLEDB", "sqloledb.1", "SQLNCLI11", "MSOLEDBSQL19"})
        EXPECT_NO_THROW(MapLinkToOdbc(Link({{"Provider", provider}, {"Data Source", "h"}}), "d"));
}

}  // namespace
}  // namespace scribant
