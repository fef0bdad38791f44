/*
 * Turns the payload of a SQL batch into text, and that of an RPC request into calls with decoded
 * parameters. Both entry points wrap the bytes in one ByteReader, skip the leading headers and
 * then read strictly forward, so each helper has to consume exactly its own field or the next one
 * starts at the wrong byte. ReadCall takes the procedure and then its parameters; ReadValue picks
 * each value's layout from its type byte. Integers and bits come out as int64_t, floats as double,
 * text as UTF-8.
 */
#include "RequestParser.h"

#include "Bytes.h"
#include "TextCodec.h"

#include <bit>

namespace scribant::tds {

namespace {

enum DataType : uint8_t {
    kImage = 0x22,
    kText = 0x23,
    kIntN = 0x26,
    kInt1 = 0x30,
    kBit = 0x32,
    kInt2 = 0x34,
    kInt4 = 0x38,
    kFloat4 = 0x3B,
    kFloat8 = 0x3E,
    kNText = 0x63,
    kBitN = 0x68,
    kFloatN = 0x6D,
    kInt8 = 0x7F,
    kBigVarBinary = 0xA5,
    kBigVarChar = 0xA7,
    kBigBinary = 0xAD,
    kBigChar = 0xAF,
    kNVarChar = 0xE7,
    kNChar = 0xEF,
};

constexpr uint8_t kParamByReference = 0x01;
constexpr uint16_t kProcIdFollows = 0xFFFF;
// Equal to kNullLength16 but read from another field: here the declared maximum, there the length
// of the actual value.
constexpr uint16_t kPlpMaxLength = 0xFFFF;
constexpr uint16_t kNullLength16 = 0xFFFF;
constexpr uint32_t kNullLength32 = 0xFFFFFFFF;
constexpr uint64_t kPlpNull = ~uint64_t{0};

// Bytes that end one call and start the next in a batched RPC request.
bool IsCallSeparator(uint8_t byte)
{
    // The byte tested stands where a parameter's name length would, so these three values cannot
    // serve as name lengths.
    return byte == 0x80 || byte == 0xFE || byte == 0xFF;
}

// From 7.2 on, requests begin with ALL_HEADERS (transaction descriptor etc.),
// prefixed by its own total length.
void SkipAllHeaders(ByteReader& in, TdsVersion version)
{
    if (!version.HasWideFields()) return;
    uint32_t total = in.U32();
    // The total counts its own four bytes, so 22 leaves 18 to skip; anything below 4 would wrap
    // the unsigned subtraction.
    if (total < 4) throw ProtocolError("ALL_HEADERS length too small");
    in.Skip(total - 4);
}

// Sign-extends by moving the value to the top of 64 bits and back: FE FF becomes 0xFFFE, is
// shifted by 48 each way and gives -2.
int64_t SignedLittleEndian(std::span<const uint8_t> bytes)
{
    uint64_t value = 0;
    for (size_t i = bytes.size(); i-- > 0;) value = value << 8 | bytes[i];
    unsigned shift = static_cast<unsigned>(64 - 8 * bytes.size());
    // No bytes would mean a shift by 64, which is undefined, and more than eight wrap to a huge
    // shift; both return 0.
    return shift >= 64 ? 0 : static_cast<int64_t>(value << shift) >> shift;
}

// Reinterprets the bits rather than converting the integer, and widens a four-byte float to
// double.
SqlValue FloatValue(std::span<const uint8_t> bytes)
{
    ByteReader in(bytes);
    if (bytes.size() == 4) return static_cast<double>(std::bit_cast<float>(in.U32()));
    if (bytes.size() == 8) return std::bit_cast<double>(in.U64());
    throw ProtocolError("float parameter of odd size");
}

// A type with a one-byte length before each value: INTN, BITN, FLTN.
SqlValue ByteLengthValue(ByteReader& in, uint8_t type)
{
    in.U8();  // maximum length
    uint8_t length = in.U8();
    if (length == 0) return std::monostate{};
    auto bytes = in.Bytes(length);
    // Tested before the one-byte case, so a float of length 1 is rejected instead of being read as
    // an integer.
    if (type == kFloatN) return FloatValue(bytes);
    if (length == 1) return SqlValue{int64_t{bytes[0]}};  // tinyint and bit are unsigned
    return SqlValue{SignedLittleEndian(bytes)};
}

// Joins chunks until one of length zero: lengths 3, 2, 0 give five bytes. That closing zero is
// consumed too, leaving the reader at the next parameter.
std::vector<uint8_t> ReadPlp(ByteReader& in, bool& isNull)
{
    std::vector<uint8_t> data;
    // The total is compared with the NULL marker only; otherwise the chunks alone decide the size.
    isNull = in.U64() == kPlpNull;
    if (isNull) return data;
    while (uint32_t chunk = in.U32()) {
        auto bytes = in.Bytes(chunk);
        data.insert(data.end(), bytes.begin(), bytes.end());
    }
    return data;
}

// The collation selects the code page for single-byte types and is ignored for UTF-16 text.
SqlValue DecodeText(std::span<const uint8_t> bytes, bool isUnicode, uint32_t collationWord)
{
    return isUnicode ? Utf16LeToUtf8(bytes) : CodePageToUtf8(bytes, collationWord);
}

// CHAR, VARCHAR, NCHAR, NVARCHAR: two-byte maximum, collation, then either a
// two-byte length or, for the max types, chunked PLP data.
SqlValue CharacterValue(ByteReader& in, uint8_t type)
{
    uint16_t maxLength = in.U16();
    uint32_t collationWord = in.U32();
    in.U8();  // sort id
    bool isUnicode = type == kNVarChar || type == kNChar;
    // The maximum has to be checked first, since it decides whether a two-byte length or an
    // eight-byte PLP total comes next.
    if (maxLength == kPlpMaxLength) {
        bool isNull = false;
        std::vector<uint8_t> data = ReadPlp(in, isNull);
        return isNull ? SqlValue{} : DecodeText(data, isUnicode, collationWord);
    }
    // Counted in bytes, not characters, for Unicode types as well. Zero is an empty string,
    // distinct from NULL.
    uint16_t length = in.U16();
    if (length == kNullLength16) return std::monostate{};
    return DecodeText(in.Bytes(length), isUnicode, collationWord);
}

// TEXT and NTEXT: four-byte maximum, collation, four-byte length.
SqlValue LongTextValue(ByteReader& in, uint8_t type)
{
    in.U32();  // maximum length
    uint32_t collationWord = in.U32();
    in.U8();
    uint32_t length = in.U32();
    if (length == kNullLength32) return std::monostate{};
    return DecodeText(in.Bytes(length), type == kNText, collationWord);
}

// BINARY and VARBINARY: two-byte maximum, then a two-byte length or, for
// varbinary(max), chunked PLP data.
SqlValue BinaryValue(ByteReader& in)
{
    uint16_t maxLength = in.U16();
    if (maxLength == kPlpMaxLength) {
        bool isNull = false;
        Binary data = ReadPlp(in, isNull);
        return isNull ? SqlValue{} : SqlValue{std::move(data)};
    }
    uint16_t length = in.U16();
    if (length == kNullLength16) return std::monostate{};
    auto bytes = in.Bytes(length);
    return Binary(bytes.begin(), bytes.end());
}

// IMAGE: four-byte maximum, four-byte length.
SqlValue ImageValue(ByteReader& in)
{
    in.U32();  // maximum length
    uint32_t length = in.U32();
    if (length == kNullLength32) return std::monostate{};
    auto bytes = in.Bytes(length);
    return Binary(bytes.begin(), bytes.end());
}

SqlValue ReadValue(ByteReader& in)
{
    uint8_t type = in.U8();
    switch (type) {
    case kInt1: return SqlValue{int64_t{in.U8()}};
    case kBit: return SqlValue{int64_t{in.U8() != 0}};
    case kInt2: return SqlValue{SignedLittleEndian(in.Bytes(2))};
    case kInt4: return SqlValue{SignedLittleEndian(in.Bytes(4))};
    case kInt8: return SqlValue{SignedLittleEndian(in.Bytes(8))};
    case kFloat4: return FloatValue(in.Bytes(4));
    case kFloat8: return FloatValue(in.Bytes(8));
    case kIntN:
    case kBitN:
    case kFloatN: return ByteLengthValue(in, type);
    case kBigVarChar:
    case kBigChar:
    case kNVarChar:
    case kNChar: return CharacterValue(in, type);
    case kText:
    case kNText: return LongTextValue(in, type);
    case kBigVarBinary:
    case kBigBinary: return BinaryValue(in);
    case kImage: return ImageValue(in);
    // The layout of an unknown type is unknown too, so it cannot be skipped to reach the next
    // parameter.
    default: throw ProtocolError("unsupported RPC parameter type " + std::to_string(type));
    }
}

RpcCall ReadCall(ByteReader& in)
{
    RpcCall call;
    uint16_t nameLength = in.U16();
    if (nameLength == kProcIdFollows)
        call.procId = in.U16();
    else
        call.procName = Utf16LeToUtf8(in.Bytes(size_t{nameLength} * 2));
    in.U16();  // option flags (recompile, no metadata)
    while (!in.AtEnd()) {
        // Looks ahead on a copy, so a separator stays unread for ParseRpcRequest to consume.
        ByteReader peek = in;
        if (IsCallSeparator(peek.U8())) break;
        RpcParam param;
        // Name lengths count UTF-16 units: "@P1" is sent as 3 followed by six bytes.
        param.name = Utf16LeToUtf8(in.Bytes(size_t{in.U8()} * 2));
        param.output = (in.U8() & kParamByReference) != 0;
        param.value = ReadValue(in);
        call.params.push_back(std::move(param));
    }
    return call;
}

}  // namespace

std::string ParseSqlBatch(std::span<const uint8_t> payload, TdsVersion version)
{
    ByteReader in(payload);
    SkipAllHeaders(in, version);
    return Utf16LeToUtf8(in.Bytes(in.Remaining()));
}

std::vector<RpcCall> ParseRpcRequest(std::span<const uint8_t> payload, TdsVersion version)
{
    ByteReader in(payload);
    SkipAllHeaders(in, version);
    std::vector<RpcCall> calls;
    calls.push_back(ReadCall(in));
    while (!in.AtEnd()) {
        in.U8();  // separator
        // A separator at the very end adds no empty call.
        if (!in.AtEnd()) calls.push_back(ReadCall(in));
    }
    return calls;
}

}  // namespace scribant::tds
