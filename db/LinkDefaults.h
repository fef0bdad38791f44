#pragma once

#include <string>

#include "core/OutputProfile.h"
#include "db/LinkFile.h"

namespace scribant {

// What a generated connection starts with, from a link: for Lazarus the
// server as SQLdb's HostName takes it ("host" or "host:port"; an instance
// name is kept as FreeTDS reads it, "host\instance"), the Initial Catalog and
// the User ID; for Delphi the ADO connection string. Never the password.
ConnectionDefaults ConnectionDefaultsOf(const InitString& link);

// The link's provider, server, database and login (or its integrated
// security) as an ADO connection string, with Persist Security Info=False so
// that ADO keeps no password it is given:
//   Provider=SQLOLEDB.1;Persist Security Info=False;User ID=sa;Initial Catalog=Northwind;Data Source=db,1433
std::string AdoConnectionString(const InitString& link);

// The same from a link file; a file that is missing or cannot be read gives
// empty defaults, which the user fills in the IDE.
ConnectionDefaults ConnectionDefaultsFromFile(const FilePath& linkPath);

}  // namespace scribant
