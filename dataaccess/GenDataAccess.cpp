#include "dataaccess/GenDataAccess.h"

#include "dataaccess/ChangeFuncs.h"
#include "dataaccess/ShowProc.h"

namespace scribant {

void GenDataAccess(FragmentBuffers& buffers, std::string_view formName, std::string_view tableName,
                   std::string_view queryName, std::string_view connectionName, const TableColumns& table,
                   int firstLabelNumber)
{
    const std::string_view key = table.keyColumn;
    GenShowProc(buffers, formName, tableName, key, queryName, table.columns, firstLabelNumber);
    GenInsertFunc(buffers, formName, tableName, queryName, connectionName, table.columns);
    GenUpdateFunc(buffers, formName, tableName, key, queryName, connectionName, table.columns);
    GenDelFunc(buffers, formName, tableName, key, queryName, connectionName);
}

}  // namespace scribant
