#include "dataaccess/DataAccessStage.h"

#include "core/Error.h"
#include "core/Text.h"
#include "dataaccess/GenDataAccess.h"

namespace scribant {

void actDBSetExecute(SessionState& state, const DataAccessInputs& inputs, ColumnSource* columns, int labelsPlaced)
{
    const std::string tableName = Trim(inputs.edtTabName);
    if (tableName.empty()) return;
    if (columns == nullptr) throw ScribantError("No column source for table " + tableName);
    const TableColumns table = columns->ReadColumns(tableName);
    if (table.columns.empty()) throw ScribantError("Table " + tableName + " has no columns");
    GenDataAccess(state.Buffers, state.FormName, tableName, Trim(inputs.edtFuncQryName),
                  Trim(inputs.edtFuncConName), table, labelsPlaced + 1);
}

}  // namespace scribant
