#pragma once

#include "TdsTestServer.h"

#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace scribant::tds {

// Makes the SQL Server 2000 catalogue the fixtures built into `mode`'s, once
// it is complete and the write triggers stand. SqlServer2000 keeps it as it
// is. SystemViews lowers the ASCII letters of every syscolumns name and adds
// the catalogue views as TEMP views named "sys.tables" and so on (a view in
// an attached database could not read main's tables), derived from the
// system tables as SQL Server 2005 defines them:
//   sys.schemas       schema_id, name (the users but public; uid 4 is sys)
//   sys.tables        object_id, name (lower case), schema_id, is_ms_shipped
//                     (0: every table is a user's, dtproperties too)
//   sys.columns       object_id, column_id, name, system_type_id (the base
//                     type), user_type_id (the declared one), is_nullable,
//                     is_identity, is_computed
//   sys.types         user_type_id, system_type_id, name
//   sys.indexes       object_id, index_id, name, is_unique, is_primary_key,
//                     is_unique_constraint, type (1 clustered, 2 not)
//   sys.index_columns object_id, index_id, column_id, key_ordinal,
//                     is_included_column
// Their names compare without regard to case. Throws std::runtime_error when
// SQLite refuses a step.
void ApplyCatalogueMode(sqlite3* db, CatalogueMode mode);

// The system table that a statement, in SQLite's dialect, names but `mode`'s
// catalogue lacks: sysindexkeys in SystemViews mode. The sys.* views that
// SqlServer2000 mode lacks need no check: they do not exist there.
std::optional<std::string> MissingSystemTable(std::string_view sql, CatalogueMode mode);

}  // namespace scribant::tds
