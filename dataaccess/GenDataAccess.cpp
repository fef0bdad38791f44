#include "dataaccess/GenDataAccess.h"

#include "dataaccess/ChangeFuncs.h"
#include "dataaccess/KeyParts.h"
#include "dataaccess/ShowProc.h"
#include "dataaccess/SqldbMethods.h"
#include "dataaccess/ValueHelpers.h"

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

using MethodWriter = void (*)(FragmentBuffers&, const MethodTarget&);

struct ProfileMethods {
    MethodWriter insert, update, del;
};

constexpr ProfileMethods kDelphiMethods{GenInsertFunc, GenUpdateFunc, GenDelFunc};
constexpr ProfileMethods kSqldbMethods{GenSqldbInsertFunc, GenSqldbUpdateFunc, GenSqldbDelFunc};

}  // namespace

void GenDataAccess(FragmentBuffers& buffers, const MethodTarget& target, OutputProfile profile)
{
    const TableCode& table = target.table;
    ReserveMethods(buffers, table);
    const bool lazarus = profile == OutputProfile::Lazarus;
    const ProfileMethods& methods = lazarus ? kSqldbMethods : kDelphiMethods;
    if (lazarus)
        GenSqldbShowProc(buffers, target);
    else
        GenShowProc(buffers, target);
    methods.insert(buffers, target);
    if (table.HasUpdate()) methods.update(buffers, target);
    if (table.HasDelete()) methods.del(buffers, target);
    for (const std::string& comment : UnwrittenComments(table)) buffers.PrivateFuncs.push_back(comment);
    GenValueHelpers(buffers, table, target.formClass, profile);
}

}  // namespace scribant
