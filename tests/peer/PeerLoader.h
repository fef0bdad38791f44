#pragma once

#include <string>
#include <vector>

#include "tests/peer/PeerServer.h"

namespace scribant::testing {

// Makes the peer's database `database` hold the user tables the fixture
// texts describe, empty, as a freshly started test server holds them: creates
// the database when the peer lacks it; when it holds none of the tables,
// runs the fixtures' DDL (DdlScript.h) in one transaction, statement by
// statement; then deletes every row of those tables. Returns `peer` with the
// database set. Throws std::runtime_error naming the statement that failed
// and the peer's message, or the tables missing when the database holds only
// some of them.
Endpoint LoadPeerDatabase(const Endpoint& peer, const std::string& database,
                          const std::vector<std::string>& fixtureScripts);

}  // namespace scribant::testing
