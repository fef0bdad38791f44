#include "dataaccess/DataAccessStage.h"

#include "core/Error.h"
#include "core/Text.h"
#include "dataaccess/FormScope.h"
#include "dataaccess/GenDataAccess.h"
#include "fragments/ComponentWriters.h"

namespace scribant {

namespace {

// The methods run their statements through these two, so they must exist:
// each one the control set did not place goes after its kind's row.
void AddMissingComponents(FragmentBuffers& buffers, const PlacedComponents& placed, std::string_view query,
                          std::string_view connection)
{
    if (!placed.HasConnection(connection)) AddAdoConnection(buffers, 30 * (placed.Connections() + 1), 10, connection);
    if (!placed.HasQuery(query)) AddAdoQuery(buffers, 30 * (placed.Queries() + 1), 30, query, connection);
}

}  // namespace

void actDBSetExecute(SessionState& state, const DataAccessInputs& inputs, ColumnSource* columns,
                     const PlacedComponents& placed)
{
    const std::string tableName = Trim(inputs.edtTabName);
    if (tableName.empty()) return;
    if (columns == nullptr) throw ScribantError("No column source for table " + tableName);
    const TableColumns table = columns->ReadColumns(tableName);
    if (table.columns.empty()) throw ScribantError("Table " + tableName + " has no columns");
    const std::string query = Trim(inputs.edtFuncQryName);
    const std::string connection = Trim(inputs.edtFuncConName);
    AddMissingComponents(state.Buffers, placed, query, connection);
    FormScope scope(placed);
    for (const std::string_view name : {std::string_view(query), std::string_view(connection), kSqlFloatMethod})
        scope.Reserve(name);
    const TableCode code = NameTable(tableName, table, scope, query, connection);
    GenDataAccess(state.Buffers, {state.FormName, query, connection, code}, placed.Labels() + 1);
}

}  // namespace scribant
