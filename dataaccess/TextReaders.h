#pragma once

#include <string>
#include <string_view>

#include "core/FragmentBuffers.h"
#include "dataaccess/MethodModel.h"

namespace scribant {

// The small methods the table's button handlers read an edit's text with,
// giving the value as the generated method's parameter takes it. Each takes
// (const Value, Column: string), and a text that is not a value of its type
// raises EConvertError with a message naming the column and the text, so the
// method is never called:
//   TextToInteger, TextToInt64   TryStrToInt, TryStrToInt64
//   TextToFloat                  TryStrToFloat: read in the user's locale
//   TextToBytes                  the 0x literal show writes (the 0x may be left out)
//   TextToDecimal                an exact number's text with "." for the user's separator
// A column that allows NULL takes a Variant: the "OrNull" reader gives Null
// for an empty text, else the value (TextOrNull for text). Dates and the
// other texts go as typed: the methods take them as text.
inline constexpr std::string_view kTextReaders[] = {
    "TextToInteger",       "TextToInt64",       "TextToFloat",  "TextToBytes",       "TextToIntegerOrNull",
    "TextToInt64OrNull",   "TextToFloatOrNull", "TextOrNull",   "TextToBytesOrNull", "TextToDecimal",
    "TextToDecimalOrNull",
};

// The argument that passes the text `text` as the value's parameter, read
// as the value's kind (a key's text as typed, its bytes for a binary key):
//   edtName.Text   TextToInteger(edtID.Text, 'ID')   TextToFloatOrNull(edtPay.Text, 'Pay')
std::string ValueArgument(const StatementValue& value, std::string_view text);

// Writes the readers the methods' arguments use, in the order of kTextReaders.
void GenTextReaders(FragmentBuffers& buffers, const TableMethods& methods, std::string_view formClass);

}  // namespace scribant
