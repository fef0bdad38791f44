#pragma once

#include "TdsTestServer.h"

#include <string>

struct sqlite3;

namespace scribant::tds {

// Adds SQL Server's catalogue functions to the fixture database, so catalogue
// queries can pick exactly the table a name reaches and read its keys:
// object_id(name), quotename(name), objectproperty(id, 'IsPrimaryKey' ...),
// indexproperty(id, name, 'IsUnique' | 'IsClustered'), columnproperty(id,
// column, 'IsIdentity' | 'IsComputed'), type_name(xusertype), col_name(id,
// colid), user_name([uid]), serverproperty('ProductVersion' ...), and
// scribant_version() and scribant_microsoftversion() for @@version and
// @@microsoftversion, all answering as `mode`'s server; in SystemViews mode
// schema_name([schema_id]) too. object_id resolves a name as SQL
// Server does for the login `loginUser` (sa being dbo): "owner.name" among
// that owner's objects, a bare name among the login's own objects first and
// then dbo's. Owners are the users of the sysusers table; a database part
// ("db.owner.name") is not checked, since the fixture database is the only
// one. Throws std::runtime_error when SQLite refuses a function.
void AddCatalogueFunctions(sqlite3* db, const std::string& loginUser, CatalogueMode mode);

}  // namespace scribant::tds
