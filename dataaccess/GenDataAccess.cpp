#include "dataaccess/GenDataAccess.h"

#include "dataaccess/ChangeFuncs.h"
#include "dataaccess/KeyParts.h"
#include "dataaccess/ShowProc.h"
#include "dataaccess/SqldbMethods.h"
#include "dataaccess/ValueHelpers.h"
#include "fragments/PascalNames.h"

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

// A comment in the form class for each of the model's omissions: why the
// table has no update or delete, and why insert and update leave a column
// out (the identity column aside, which insert hands back).
std::vector<std::string> UnwrittenComments(const TableMethods& methods)
{
    std::vector<std::string> comments;
    for (const std::string& omission : methods.omissions) comments.push_back("    " + PascalComment(omission));
    return comments;
}

using MethodWriter = void (*)(FragmentBuffers&, const MethodTarget&, const MethodModel&);

// A profile's emitter: a writer for each kind of method, in MethodKind's order.
using Emitter = MethodWriter[4];

constexpr Emitter kAdoEmitter{GenShowProc, GenInsertFunc, GenUpdateFunc, GenDelFunc};
constexpr Emitter kSqldbEmitter{GenSqldbShowProc, GenSqldbInsertFunc, GenSqldbUpdateFunc, GenSqldbDelFunc};

}  // namespace

void GenDataAccess(FragmentBuffers& buffers, const MethodTarget& target, const TableMethods& methods,
                   OutputProfile profile)
{
    ReserveMethods(buffers, target.table);
    const Emitter& emitter = profile == OutputProfile::Lazarus ? kSqldbEmitter : kAdoEmitter;
    for (const MethodModel& method : methods.methods) emitter[static_cast<int>(method.kind)](buffers, target, method);
    for (const std::string& comment : UnwrittenComments(methods)) buffers.PrivateFuncs.push_back(comment);
    GenValueHelpers(buffers, HelpersCalled(methods, profile), target.formClass);
}

}  // namespace scribant
