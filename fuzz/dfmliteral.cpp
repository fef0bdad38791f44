// DfmLiteral and the code-page decoder. Invariants: the literal of any bytes
// is one well-formed form-file string value that reads back as exactly the
// UTF-16 text the decoder gives, and it holds no byte below 32 or above 126.
#include "core/CodePage.h"
#include "core/DfmLiteral.h"
#include "fuzz/FuzzInput.h"
#include "tests/support/DfmString.h"

using namespace scribant;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::u16string units = DecodeToUtf16(text);
    const std::string literal = DfmStringValue(text);
    for (char c : literal) FUZZ_CHECK(c >= 32 && c <= 126);
    auto back = testing::ParseDfmString(literal);
    FUZZ_CHECK(back.has_value());
    FUZZ_CHECK(*back == units);
    // Encoding the decoded text again loses nothing but invalid bytes.
    FUZZ_CHECK(DecodeToUtf16(Utf16ToCodePage(units)) == units);
    return 0;
}
