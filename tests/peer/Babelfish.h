#pragma once

#include <string>

#include "tests/peer/FixtureCatalogue.h"

namespace scribant::testing {

// What Babelfish for PostgreSQL (4.2) refuses of the DDL that SQL Server
// takes for the sample databases, and how the loader makes do there:
//
// - hierarchyid, geography and geometry columns ("... datatype is not
//   currently supported in Babelfish"): declared varbinary instead, the type
//   a client that does not know CLR types reads their values as: hierarchyid
//   as varbinary(892), its largest, the spatial types as varbinary(max).
// - timestamp columns ("To use the TIMESTAMP datatype, set
//   'babelfishpg_tsql.escape_hatch_rowversion' to 'ignore'"): accepted once
//   the loading session sets that escape hatch (kAcceptRowversion), which
//   then fills them as SQL Server does.

// The catalogue with each column Babelfish cannot declare retyped.
FixtureCatalogue ForBabelfish(FixtureCatalogue catalogue);

// The type Babelfish declares in place of `type`: `type` itself when it can.
FixtureType ForBabelfish(const FixtureType& type);

// Sets Babelfish's escape hatch for timestamp columns in this session; a
// batch of its own, since Babelfish reads the setting as it parses a batch.
inline constexpr const char* kAcceptRowversion =
    "EXEC sp_babelfish_configure 'babelfishpg_tsql.escape_hatch_rowversion', 'ignore'";

// The query that tells Babelfish (1) from SQL Server (NULL).
inline constexpr const char* kIsBabelfish = "select cast(serverproperty('babelfish') as int)";

}  // namespace scribant::testing
