#pragma once

#include "core/OutputProfile.h"
#include "core/FragmentBuffers.h"
#include "dataaccess/TableCode.h"

namespace scribant {

// The show method: reads the row whose key columns equal SID (or SOrderID,
// SProductID, ...) into one edit per column, and places that edit with a
// label captioned with the column name. The labels are numbered from `firstLabelNumber`, so they follow
// labels placed before; column k sits at ColumnRowTop(k).
void GenShowProc(FragmentBuffers& buffers, const MethodTarget& target, int firstLabelNumber);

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

// Where the column rows lie: the edits at kColumnEditLeft, row k (from 1) at
// ColumnRowTop(profile, k): 20 * k for Delphi, 30 * k for Lazarus.
inline constexpr int kColumnEditLeft = 180;
int ColumnRowTop(OutputProfile profile, int row);

// The label and the edit of each column, in the profile's form-file dialect.
void PlaceColumnComponents(FragmentBuffers& buffers, const TableCode& table, int firstLabelNumber,
                           OutputProfile profile);

}  // namespace scribant
