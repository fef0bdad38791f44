#pragma once

#include <string>

#include "tests/fpc/FpcCheck.h"
#include "tests/peer/PeerServer.h"

namespace scribant::testing {

// The merged Staff project's round trip (MergedStaffTrial.h) in the Delphi
// profile: a driver calls its methods against the recording ADODB stand-in,
// and the statements each call logs run on `server`, step by step, the shows'
// selects among them. Returns what the Lazarus driver prints for the same
// steps (MergedStaffShown), or the failure.
std::string MergedStaffShownOnServer(const DelphiProject& project, const Endpoint& server);

}  // namespace scribant::testing
