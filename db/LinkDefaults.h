#pragma once

#include <string>

#include "core/OutputProfile.h"
#include "db/LinkFile.h"

namespace scribant {

// What a generated Lazarus connection starts with, from a link: the server
// as SQLdb's HostName takes it ("host" or "host:port"; an instance name is
// kept as FreeTDS reads it, "host\instance"), the Initial Catalog and the
// User ID. Never the password.
ConnectionDefaults ConnectionDefaultsOf(const InitString& link);

// The same from a link file; a file that is missing or cannot be read gives
// empty defaults, which the user fills in Lazarus.
ConnectionDefaults ConnectionDefaultsFromFile(const std::string& linkPath);

}  // namespace scribant
