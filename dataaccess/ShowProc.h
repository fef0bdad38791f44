#pragma once

#include "core/OutputProfile.h"
#include "core/FragmentBuffers.h"
#include "dataaccess/MethodModel.h"
#include "dataaccess/TableCode.h"

namespace scribant {

// The show method: reads the row whose key columns equal SID (or SOrderID,
// SProductID, ...) into one edit per column.
void GenShowProc(FragmentBuffers& buffers, const MethodTarget& target, const MethodModel& show);

// What a column's edit shows of the query's field `field`, in a form its
// handler and method carry back unchanged: its text (the server's, for the
// types the select list turns into text), a binary value as its 0x literal
// (an edit cannot hold every byte), a floating value with every digit and an
// exact number whole, both with the user's decimal separator; NULL as
// nothing:
//   edtName.Text := FieldByName('Name').AsString
//   edtLogo.Text := BinaryText(FieldByName('Logo'))
//   edtPay.Text := FloatShown(FieldByName('Pay'))
std::string ShownValue(const ColumnCode& column, std::string_view field);

// The columns of the show statement, in both profiles: "*", or each column listed when one
// must be read as text ("ID, cast(Node as nvarchar(4000)) as Node").
std::string SelectList(const TableCode& table);

}  // namespace scribant
