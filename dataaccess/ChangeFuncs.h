#pragma once

#include "core/FragmentBuffers.h"
#include "dataaccess/MethodModel.h"
#include "dataaccess/TableCode.h"

namespace scribant {

// The functions that change the table, each running one statement through the
// query inside a transaction of the connection and returning whether it
// succeeded. Insert and update take one parameter per column they write;
// update and delete find their row by the key's columns, equal to SID (or
// SOrderID, SProductID, ... for a key of several columns). Insert hands the
// new identity value back through an out parameter. Update needs a key and a
// written column, delete a key: the caller asks only for those that apply.

// Each renders its method of the table's model (ModelMethods).
void GenInsertFunc(FragmentBuffers& buffers, const MethodTarget& target, const MethodModel& insert);
void GenUpdateFunc(FragmentBuffers& buffers, const MethodTarget& target, const MethodModel& update);
void GenDelFunc(FragmentBuffers& buffers, const MethodTarget& target, const MethodModel& del);

}  // namespace scribant
