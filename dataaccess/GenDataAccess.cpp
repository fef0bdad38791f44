#include "dataaccess/GenDataAccess.h"

#include "dataaccess/ChangeFuncs.h"
#include "dataaccess/ShowProc.h"
#include "dataaccess/SqldbMethods.h"

namespace scribant {

void GenDataAccess(FragmentBuffers& buffers, const MethodTarget& target, int firstLabelNumber,
                   OutputProfile profile)
{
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
