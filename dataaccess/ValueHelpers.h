#pragma once

#include <string_view>
#include <vector>

#include "core/FragmentBuffers.h"

namespace scribant {

// The small methods the table's methods write values with, those in
// `called` (HelpersCalled: the ones the methods use), in the order of
// kValueHelpers:
//   SqlFloat(Value: Double)      every significant digit, always "."
//   SqlBinary(Value: string)     the bytes as a 0x literal
//   BinaryText(Field: TField)    what show puts in a binary column's edit: the
//                                0x literal, or nothing for NULL
//   SqlNullInt, SqlNullFloat, SqlNullText, SqlNullBinary(Value: Variant)
//                                NULL for Null (or Unassigned), else as the plain writer;
//                                SqlNullText writes a TDateTime as an ISO 8601 literal
//   FloatText(Value: Variant)    Lazarus: SqlFloat's text for a parameter, or Null
// They use only what Delphi 7's run-time library has. A Lazarus unit hands
// values to its statements' parameters and needs only the two for show and
// the two for floating values.
void GenValueHelpers(FragmentBuffers& buffers, const std::vector<std::string_view>& called, std::string_view formClass);

}  // namespace scribant
