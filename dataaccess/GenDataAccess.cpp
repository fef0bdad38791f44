#include "dataaccess/GenDataAccess.h"

#include "dataaccess/ChangeFuncs.h"
#include "dataaccess/ShowProc.h"

namespace scribant {

void GenDataAccess(FragmentBuffers& buffers, const MethodTarget& target, int firstLabelNumber)
{
    GenShowProc(buffers, target, firstLabelNumber);
    GenInsertFunc(buffers, target);
    GenUpdateFunc(buffers, target);
    GenDelFunc(buffers, target);
    if (target.table.HasFloat()) GenSqlFloatFunc(buffers, target.formName);
}

}  // namespace scribant
