/*
 * Runs actLinkDBExecute against a server and checks the ways it can end. A good connect fills
 * state.TableNames; a failed one comes back as an outcome with a message, a reason and the request
 * to edit the link; a catalogue that cannot be read after the login is thrown as ScribantError.
 * The fixture's state and link last for a whole test, so a second connect shows what is kept,
 * replaced or cleared.
 */
#include "db/CatalogueSql.h"
#include "db/ConnectCommand.h"

#include "core/Error.h"
#include "tests/db/ServerFixture.h"
#include "tests/support/TestText.h"
#include "tests/support/Thrown.h"

namespace scribant {
namespace {

using testing::Cp;
using tds::Fault;

class Connect : public testing::ServerTest {};

TEST_F(Connect, ListsUserTablesByNameWithoutDtproperties)
{
    StartServer({"catalogue.sql", "staff.sql"});
    ConnectOutcome outcome = actLinkDBExecute(state, link, LinkPath());
    ASSERT_TRUE(outcome.connected) << *outcome.failureReason;
    EXPECT_EQ(state.TableNames, (LineList{"NoKey", "O'Brien", "Staff", "Typed", Cp("员工")}));
    EXPECT_FALSE(outcome.message);
    EXPECT_FALSE(outcome.editLink);
    SCRIBANT_TEST_SERVER_ONLY("what it was sent");
    // The catalogue query is sent exactly as written.
    auto sent = server->ReceivedSql();
    // Whole statements are compared, not parts of them, so even an added blank in the query would
    // fail here.
    EXPECT_NE(std::find(sent.begin(), sent.end(), sql::TextForAll(sql::kSqlServer2000.tables)), sent.end());
}

TEST_F(Connect, DatabaseWithoutUserTablesCountsZero)
{
    StartServer({"catalogue.sql", "empty.sql"});
    ConnectOutcome outcome = actLinkDBExecute(state, link, LinkPath());
    EXPECT_TRUE(outcome.connected);
    EXPECT_TRUE(state.TableNames.empty());
}

TEST_F(Connect, SecondConnectRebuildsAndAFailedOneKeepsTheListAndCloses)
{
    StartServer({"catalogue.sql", "staff.sql"});
    ASSERT_TRUE(actLinkDBExecute(state, link, LinkPath()).connected);
    ASSERT_TRUE(actLinkDBExecute(state, link, LinkPath()).connected);
    // Five and not ten: the second connect replaces the list instead of adding to it.
    EXPECT_EQ(state.TableNames.size(), 5u);

    WriteLinkWithPassword("wrong");
    ConnectOutcome failed = actLinkDBExecute(state, link, LinkPath());
    EXPECT_FALSE(failed.connected);
    EXPECT_FALSE(link.Connected());
    // A login that fails leaves the earlier names in place although the link is closed. A
    // catalogue error after the login empties the list instead, as the last test shows.
    EXPECT_EQ(state.TableNames.size(), 5u);
    EXPECT_EQ(state.TableNames.size(), 5u);
    EXPECT_EQ(failed.message, Message(MessageId::ConnectionFailed));
    EXPECT_TRUE(failed.editLink);
    ASSERT_TRUE(failed.failureReason);
    const std::string reason = SourceWording(*failed.failureReason);
    EXPECT_NE(reason.find("Login failed"), std::string::npos) << reason;
    EXPECT_EQ(reason.find("wrong"), std::string::npos);  // the password is never repeated
}

// fault is how the server misbehaves and link is what is done to the link file or the server
// before connecting. name becomes part of the gtest name, so it may hold only letters, digits and
// underscores, and must be unique.
struct FailureCase {
    const char* name;
    Fault fault;
    enum { Good, Missing, Malformed, ServerDown, WrongPassword } link;
};

// Connect already derives from gtest's Test, so only the parameter interface is added;
// TestWithParam would bring in Test a second time.
class ConnectFailure : public Connect, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ConnectFailure, EndsAsAFailedConnectWithinTheBound)
{
    const FailureCase& c = GetParam();
    // Cases that need neither a fault nor a stopped server, such as a missing link file or a wrong
    // password, can run against another server too.
    if (c.fault != Fault::None || c.link == FailureCase::ServerDown) {
        SCRIBANT_TEST_SERVER_ONLY("its faults");
    }
    // The fault is given at the start so that it is already in force during the login.
    StartServer({"catalogue.sql", "staff.sql"}, c.fault);
    switch (c.link) {
    case FailureCase::Good: break;
    case FailureCase::Missing: ::unlink(LinkPath().Utf8().c_str()); break;
    case FailureCase::Malformed: testing::WriteFile(LinkPath().Utf8(), "\xFF\xFE[\0x\0"); break;
    case FailureCase::ServerDown:
        server->Stop();
        // The link is well formed and names the endpoint just stopped, so the connection is what
        // fails, not the reading of the file.
        WriteLink(endpoint);
        break;
    case FailureCase::WrongPassword: WriteLinkWithPassword("Wrong#1"); break;
    }
    ConnectOutcome outcome;
    double seconds = testing::SecondsOf([&] { outcome = actLinkDBExecute(state, link, LinkPath()); });
    EXPECT_FALSE(outcome.connected);
    EXPECT_TRUE(outcome.editLink);
    EXPECT_EQ(outcome.message, Message(MessageId::ConnectionFailed));
    EXPECT_EQ(state.TableNames.size(), 0u);
    EXPECT_TRUE(outcome.failureReason);
    EXPECT_LT(seconds, 10.0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConnectFailure,
    ::testing::Values(FailureCase{"MissingLinkFile", Fault::None, FailureCase::Missing},
                      FailureCase{"MalformedLinkFile", Fault::None, FailureCase::Malformed},
                      FailureCase{"ServerDown", Fault::None, FailureCase::ServerDown},
                      FailureCase{"WrongPassword", Fault::None, FailureCase::WrongPassword},
                      FailureCase{"ServerNeverAnswers", Fault::NeverAnswer, FailureCase::Good},
                      FailureCase{"ServerRefuses", Fault::RefuseConnections, FailureCase::Good},
                      FailureCase{"ClosedDuringLogin", Fault::CloseDuringLogin, FailureCase::Good}),
    [](const auto& info) { return std::string(info.param.name); });

// The server's own message reaches the user; where the connection breaks,
// the driver words it (FreeTDS's text, not pinned here).
TEST_F(Connect, CatalogueErrorAfterConnectIsThrownWithAnEmptyList)
{
    SCRIBANT_TEST_SERVER_ONLY("its faults");
    const std::pair<Fault, const char*> cases[] = {
        {Fault::DropMidResult, nullptr},
        {Fault::RejectQueries, "Cannot read the server's version: Query rejected by the test server. (SQLSTATE 42000)"},
        {Fault::MalformedPacket, nullptr},
    };
    for (const auto& [fault, message] : cases) {
        StartServer({"catalogue.sql", "staff.sql"});
        state.TableNames = {"old"};
        // This connect succeeds and fills the list before the fault is set. The empty list at the
        // end of the round therefore shows that the failing connect cleared it, not that it was
        // never filled.
        ASSERT_TRUE(actLinkDBExecute(state, link, LinkPath()).connected);
        server->SetFault(fault);
        std::string thrown;
        double seconds = testing::SecondsOf([&] {
            thrown = testing::ThrownMessage<ScribantError>([&] { actLinkDBExecute(state, link, LinkPath()); });
        });
        // With no pinned text, the message must still have words: one starting with "(" would be a
        // bare "(SQLSTATE ...)" with nothing before it.
        if (message)
            EXPECT_EQ(thrown, message);
        else
            EXPECT_FALSE(thrown.empty() || thrown.starts_with("(")) << static_cast<int>(fault) << ": " << thrown;
        EXPECT_LT(seconds, 10.0);
        EXPECT_TRUE(state.TableNames.empty());
    }
}

}  // namespace
}  // namespace scribant
