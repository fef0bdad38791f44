#include "dataaccess/DataAccessStage.h"

#include <algorithm>

#include "core/Error.h"
#include "core/Text.h"
#include "dataaccess/FormScope.h"
#include "dataaccess/GenDataAccess.h"
#include "fragments/ComponentWriters.h"

namespace scribant {

namespace {

// The methods run their statements through these two, so they must exist:
// each one the control set did not place goes after its kind's row.
void AddMissingComponents(FragmentBuffers& buffers, const ComponentStyle& style, const PlacedComponents& placed,
                          std::string_view query, std::string_view connection)
{
    if (!placed.HasConnection(connection))
        AddConnection(buffers, style, 30 * (placed.Connections() + 1), 10, connection);
    if (!placed.HasQuery(query)) AddQuery(buffers, style, 30 * (placed.Queries() + 1), 30, query, connection);
}

// A Lazarus unit's FloatText helper needs the Variants unit, which the
// Lazarus templates do not name.
bool UsesVariants(const TableCode& code)
{
    return std::any_of(code.columns.begin(), code.columns.end(),
                       [](const ColumnCode& c) { return c.Written() && c.kind == &kFloatValue; });
}

}  // namespace

std::string KeylessNotice(const std::string& tableName)
{
    return "Table " + tableName +
           " has neither a primary key nor a unique key of NOT NULL columns: it gets show and insert methods, "
           "no update or delete";
}

std::string actDBSetExecute(SessionState& state, const DataAccessInputs& inputs, ColumnSource* columns,
                            const PlacedComponents& placed, const ComponentStyle& style)
{
    const std::string tableName = Trim(inputs.edtTabName);
    if (tableName.empty()) return {};
    if (columns == nullptr) throw ScribantError("No column source for table " + tableName);
    const TableColumns table = columns->ReadColumns(tableName);
    if (table.columns.empty()) throw ScribantError("Table " + tableName + " has no columns");
    const std::string query = Trim(inputs.edtFuncQryName);
    const std::string connection = Trim(inputs.edtFuncConName);
    AddMissingComponents(state.Buffers, style, placed, query, connection);
    FormScope scope(placed);
    const std::string transaction = TransactionName(connection);
    for (const std::string_view name :
         {std::string_view(query), std::string_view(connection), std::string_view(transaction), kBeforeConnectHandler})
        scope.Reserve(name);
    for (const std::string_view helper : kValueHelpers) scope.Reserve(helper);
    const TableCode code = NameTable(tableName, table, scope, query, connection, style.profile);
    if (style.profile == OutputProfile::Lazarus && UsesVariants(code)) state.AddUseGlobal += ", Variants";
    GenDataAccess(state.Buffers, {state.FormName, query, connection, code}, placed.Labels() + 1, style.profile);
    return code.keyed ? std::string() : KeylessNotice(tableName);
}

}  // namespace scribant
