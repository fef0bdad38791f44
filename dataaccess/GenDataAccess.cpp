#include "dataaccess/GenDataAccess.h"

#include "dataaccess/ChangeFuncs.h"
#include "dataaccess/ShowProc.h"
#include "dataaccess/SqldbMethods.h"

namespace scribant {

namespace {

// Room for the methods' text, so a wide table's methods grow their buffers
// once: the bodies name each column a few times in their lists, statements
// and parameters, the declarations about once.
void ReserveMethods(FragmentBuffers& buffers, const TableCode& table)
{
    size_t names = 0;
    for (const ColumnCode& column : table.columns) names += column.sqlName.size() + column.param.size() + column.edit.size();
    buffers.FormFuncs.reserve(0, 4 * names + 4096);
    buffers.PrivateFuncs.reserve(0, names + 1024);
}

}  // namespace

void GenDataAccess(FragmentBuffers& buffers, const MethodTarget& target, int firstLabelNumber,
                   OutputProfile profile)
{
    ReserveMethods(buffers, target.table);
    if (profile == OutputProfile::Lazarus) {
        GenSqldbShowProc(buffers, target, firstLabelNumber);
        GenSqldbInsertFunc(buffers, target);
        GenSqldbUpdateFunc(buffers, target);
        GenSqldbDelFunc(buffers, target);
        return;
    }
    GenShowProc(buffers, target, firstLabelNumber);
    GenInsertFunc(buffers, target);
    GenUpdateFunc(buffers, target);
    GenDelFunc(buffers, target);
    if (target.table.HasFloat()) GenSqlFloatFunc(buffers, target.formName);
}

}  // namespace scribant
