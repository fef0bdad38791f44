/*
 * Encodes the server's replies as TDS tokens, appending each to the writer's output buffer. The
 * agreed protocol version sets the width of several fields, and the collation locale goes into
 * text columns and the collation change notice. A result set needs ColumnMetadata first, then Row
 * with the same column list, since a row carries values and their lengths but no types. Both
 * functions therefore have to choose the same encoding for a column type: one declares it, the
 * other writes it.
 */
#include "TokenWriter.h"

#include "ExactTypes.h"
#include "SqlServerTypes.h"
#include "TextCodec.h"

#include <bit>
#include <charconv>
#include <string_view>

namespace scribant::tds {

namespace {

enum Token : uint8_t {
    kReturnStatus = 0x79,
    kColMetadata = 0x81,
    kError = 0xAA,
    kInfo = 0xAB,
    kReturnValue = 0xAC,
    kLoginAck = 0xAD,
    kRow = 0xD1,
    kEnvChange = 0xE3,
};

// The types ending in N are variable-length forms whose values each start with a one-byte length,
// 0 meaning NULL. The last two use a two-byte length instead, so that 0 can mean an empty value
// and NULL needs its own marker.
enum DataType : uint8_t {
    kIntN = 0x26,
    kDecimalN = 0x6A,
    kNumericN = 0x6C,
    kFloatN = 0x6D,
    kMoneyN = 0x6E,
    kDateTimeN = 0x6F,
    kBigVarBinary = 0xA5,
    kNVarChar = 0xE7,
};

enum EnvChangeType : uint8_t { kEnvDatabase = 1, kEnvPacketSize = 4, kEnvCollation = 7 };

constexpr uint16_t kColumnNullable = 0x0001;
constexpr uint16_t kNVarCharMaxBytes = 8000;
constexpr uint16_t kVarBinaryMaxBytes = 8000;
// Text and binary values are cut to 8000 bytes before their length is written, so a real length
// can't be mistaken for this marker.
constexpr uint16_t kNullTextLength = 0xFFFF;
// Same bits as kNullTextLength but used in the column's declaration, where it tells the client to
// expect PLP values, with eight-byte totals, instead of two-byte lengths.
constexpr uint16_t kMaxTypeLength = 0xFFFF;  // the declared length of nvarchar(max)
constexpr uint64_t kNullPlpLength = ~uint64_t{0};
constexpr uint8_t kStatusOutput = 0x01;

// Text with a one-byte length in characters, cut to what the byte can count.
void ByteCountedText(ByteWriter& out, std::string_view utf8)
{
    // The count is in UTF-16 units, so the text is converted before it is measured: 300 units are
    // cut to 255, which then take 510 bytes.
    std::u16string text = Utf8ToUtf16(utf8);
    if (text.size() > 255) text.resize(255);
    out.U8(static_cast<uint8_t>(text.size()));
    out.Utf16(text);
}

void ShortCountedText(ByteWriter& out, std::string_view utf8)
{
    std::u16string text = Utf8ToUtf16(utf8);
    if (text.size() > 0xFFFF) text.resize(0xFFFF);
    out.U16(static_cast<uint16_t>(text.size()));
    out.Utf16(text);
}

std::vector<uint8_t> ByteCountedBytes(std::string_view utf8)
{
    ByteWriter out;
    ByteCountedText(out, utf8);
    return out.Take();
}

// Writes a token whose body is prefixed by its two-byte length.
template <typename Body>
void LengthPrefixed(ByteWriter& out, uint8_t token, Body body)
{
    out.U8(token);
    // The length is known only after the body has run, so two zero bytes hold its place and are
    // patched afterwards. It counts neither the token byte nor itself: with the token at offset 0,
    // lengthAt is 1, and a 17-byte body ends at size 20, giving 20 - 1 - 2 = 17. The body has to
    // write to the same writer as `out`.
    size_t lengthAt = out.Size();
    out.U16(0);
    body();
    out.PatchU16(lengthAt, static_cast<uint16_t>(out.Size() - lengthAt - 2));
}

// The five bytes of a collation: the locale in the low 20 bits of the first
// four with the flags above it, then the sort id (0: a Windows collation).
std::vector<uint8_t> CollationBytes(uint32_t locale)
{
    constexpr uint32_t kIgnoreCaseKanaWidth = 0x00D00000;
    ByteWriter out;
    // For locale 0x0409 the value is 0x00D00409, sent as 09 04 D0 00, followed by the zero sort
    // id.
    out.U32(locale | kIgnoreCaseKanaWidth);
    out.U8(0);
    return out.Take();
}

bool IsNumber(ColumnType type)
{
    return type == ColumnType::Int || type == ColumnType::BigInt || type == ColumnType::Float;
}

// Lets a Float column hold a value stored as an integer, so 3 goes out as 3.0. Anything but an
// integer or a double, NULL included, throws std::bad_variant_access, so callers deal with NULL
// first.
double AsDouble(const SqlValue& value)
{
    if (auto* i = std::get_if<int64_t>(&value)) return static_cast<double>(*i);
    return std::get<double>(value);
}

// Gives a non-NULL value as text whatever its stored type. Binary bytes are copied unchanged, so
// TextValue and LongTextValue then read them as UTF-8. NULL throws std::bad_variant_access, which
// is why callers test for it first.
std::string AsText(const SqlValue& value)
{
    if (auto* i = std::get_if<int64_t>(&value)) return std::to_string(*i);
    if (auto* d = std::get_if<double>(&value)) {
        char digits[32];
        auto end = std::to_chars(std::begin(digits), std::end(digits), *d).ptr;  // shortest exact form, "1.5"
        return std::string(digits, end);
    }
    if (auto* bytes = std::get_if<Binary>(&value)) return std::string(bytes->begin(), bytes->end());
    return std::get<std::string>(value);
}

}  // namespace

// The new value comes before the old one. Both must already carry their own length prefix, because
// this function adds only the outer token length.
void TokenWriter::EnvChange(uint8_t type, const std::vector<uint8_t>& newValue, const std::vector<uint8_t>& oldValue)
{
    LengthPrefixed(out_, kEnvChange, [&] {
        out_.U8(type);
        out_.Append(newValue);
        out_.Append(oldValue);
    });
}

void TokenWriter::EnvChangeDatabase(const std::string& newName, const std::string& oldName)
{
    EnvChange(kEnvDatabase, ByteCountedBytes(newName), ByteCountedBytes(oldName));
}

void TokenWriter::EnvChangePacketSize(uint32_t newSize, uint32_t oldSize)
{
    // Sizes travel as decimal text, not as binary numbers. A change from 512 to 4096 has a body of
    // 17 bytes: 1 for the type, 1 + 8 for "4096" and 1 + 6 for "512".
    EnvChange(kEnvPacketSize, ByteCountedBytes(std::to_string(newSize)), ByteCountedBytes(std::to_string(oldSize)));
}

void TokenWriter::EnvChangeCollation()
{
    std::vector<uint8_t> collation = CollationBytes(collationLocale_);
    // This prefix counts bytes, 5 here, whereas the database and packet size changes count
    // characters. The old value is a lone zero length, meaning empty.
    collation.insert(collation.begin(), static_cast<uint8_t>(collation.size()));
    EnvChange(kEnvCollation, collation, {0});
}

void TokenWriter::LoginAck(const ServerIdentity& identity)
{
    constexpr uint8_t kInterfaceSql = 1;
    LengthPrefixed(out_, kLoginAck, [&] {
        out_.U8(kInterfaceSql);
        // The version and the build number go most significant byte first, unlike the other
        // integers here: 0x71000001 is sent as 71 00 00 01, and build 2039 as 07 F7.
        out_.U32BE(version_.value);
        ByteCountedText(out_, kProgramName);
        out_.U8(identity.major);
        out_.U8(identity.minor);
        out_.U16BE(identity.build);
    });
}

// Error and Info tokens share this layout and differ only in the token byte. The line number comes
// last and takes four bytes from TDS 7.2 on, two before.
void TokenWriter::Message(uint8_t token, const ServerMessage& message)
{
    LengthPrefixed(out_, token, [&] {
        out_.U32(static_cast<uint32_t>(message.number));
        out_.U8(message.state);
        out_.U8(message.severity);
        ShortCountedText(out_, message.text);
        ByteCountedText(out_, kServerName);
        ByteCountedText(out_, message.procedure);
        if (version_.HasWideFields())
            out_.U32(static_cast<uint32_t>(message.line));
        else
            out_.U16(static_cast<uint16_t>(message.line));
    });
}

void TokenWriter::Error(const ServerMessage& message)
{
    Message(kError, message);
}

void TokenWriter::Info(const ServerMessage& message)
{
    Message(kInfo, message);
}

void TokenWriter::Done(DoneKind kind, uint16_t status, uint64_t rowCount)
{
    constexpr uint16_t kCurrentCommandSelect = 0xC1;
    out_.U8(static_cast<uint8_t>(kind));
    out_.U16(status);
    // The command is named only when the status says the row count is valid. The count field
    // itself is written either way, because the token has a fixed size for each protocol version.
    out_.U16(status & kDoneCount ? kCurrentCommandSelect : 0);
    if (version_.HasWideFields())
        out_.U64(rowCount);
    else
        out_.U32(static_cast<uint32_t>(rowCount));
}

// Always zero, but its width must follow the version, or the client would misread every field
// after it. Column metadata and return values both use it.
void TokenWriter::UserType()
{
    if (version_.HasWideFields())
        out_.U32(0);
    else
        out_.U16(0);
}

void TokenWriter::ColumnMetadata(const std::vector<ResultColumn>& columns)
{
    out_.U8(kColMetadata);
    out_.U16(static_cast<uint16_t>(columns.size()));
    for (const ResultColumn& column : columns) {
        UserType();
        // Every column is declared nullable, whatever its source, so any value in a row may be
        // NULL.
        out_.U16(kColumnNullable);
        switch (column.type) {
        case ColumnType::Int:
        case ColumnType::BigInt:
            out_.U8(kIntN);
            // Must agree with the length NumberValue writes for the same type.
            out_.U8(column.type == ColumnType::Int ? 4 : 8);
            break;
        case ColumnType::Float:
            out_.U8(kFloatN);
            out_.U8(8);
            break;
        case ColumnType::Text:
        case ColumnType::LongText:
            out_.U8(kNVarChar);
            out_.U16(column.type == ColumnType::Text ? kNVarCharMaxBytes : kMaxTypeLength);
            out_.Append(CollationBytes(collationLocale_));
            break;
        case ColumnType::Binary:
            out_.U8(kBigVarBinary);
            out_.U16(kVarBinaryMaxBytes);
            break;
        // Takes every type not named above. Row's final branch does the same with ExactValue, so a
        // new ColumnType that is not an exact type needs a case in both places.
        default: ExactTypeInfo(column);
        }
        ByteCountedText(out_, column.name);
    }
}

void TokenWriter::TextValue(const SqlValue& value)
{
    if (std::holds_alternative<std::monostate>(value)) {
        out_.U16(kNullTextLength);
        return;
    }
    std::u16string text = Utf8ToUtf16(AsText(value));
    // NVARCHAR(4000) holds 4000 code units; never cut a surrogate pair in two.
    if (text.size() > kNVarCharMaxBytes / 2) {
        // The cut can fall between the halves of a pair. If unit 4000 is a high surrogate it is
        // dropped too, leaving 3999 units, or 7998 bytes.
        text.resize(kNVarCharMaxBytes / 2);
        if (text.back() >= 0xD800 && text.back() <= 0xDBFF) text.pop_back();
    }
    out_.U16(static_cast<uint16_t>(text.size() * 2));
    out_.Utf16(text);
}

// An NVARCHAR(max) value as PLP: its total length in bytes (all ones for
// NULL), the text in one chunk with its four-byte length, and a zero-length
// chunk to end it.
void TokenWriter::LongTextValue(const SqlValue& value)
{
    if (std::holds_alternative<std::monostate>(value)) {
        out_.U64(kNullPlpLength);
        return;
    }
    std::u16string text = Utf8ToUtf16(AsText(value));
    auto bytes = static_cast<uint32_t>(text.size() * 2);
    out_.U64(bytes);
    // Empty text gets no chunk of its own, since a zero length already ends the value. "ab" is
    // sent as total 4, chunk length 4, four bytes of text, then 0; empty text as total 0, then 0.
    // NULL has returned earlier, with no end marker.
    if (bytes > 0) {
        out_.U32(bytes);
        out_.Utf16(text);
    }
    out_.U32(0);
}

// VARBINARY values: their two-byte length (0xFFFF for NULL), then the bytes,
// cut to the column's 8000. Any other value goes as its text's bytes.
void TokenWriter::BinaryValue(const SqlValue& value)
{
    if (std::holds_alternative<std::monostate>(value)) {
        out_.U16(kNullTextLength);
        return;
    }
    Binary bytes;
    if (auto* binary = std::get_if<Binary>(&value))
        bytes = *binary;
    else {
        std::string text = AsText(value);
        bytes.assign(text.begin(), text.end());
    }
    if (bytes.size() > kVarBinaryMaxBytes) bytes.resize(kVarBinaryMaxBytes);
    out_.U16(static_cast<uint16_t>(bytes.size()));
    out_.Append(bytes);
}

// INTN and FLTN values: their byte length (0 for NULL), then the bytes.
void TokenWriter::NumberValue(ColumnType type, const SqlValue& value)
{
    if (std::holds_alternative<std::monostate>(value)) {
        out_.U8(0);
        return;
    }
    if (type == ColumnType::Float) {
        out_.U8(8);
        out_.U64(std::bit_cast<uint64_t>(AsDouble(value)));
    } else if (type == ColumnType::Int) {
        out_.U8(4);
        // Keeps the low 32 bits, so negative numbers go out in two's complement. A value in an Int
        // or BigInt column must be held as int64_t; a double or a string makes std::get throw.
        out_.U32(static_cast<uint32_t>(std::get<int64_t>(value)));
    } else {
        out_.U8(8);
        out_.U64(static_cast<uint64_t>(std::get<int64_t>(value)));
    }
}

// The TYPE_INFO of MONEYN, DECIMALN, NUMERICN and DATETIMN: the type, its
// length in bytes, and a decimal's precision and scale.
void TokenWriter::ExactTypeInfo(const ResultColumn& column)
{
    switch (column.type) {
    case ColumnType::Money:
    case ColumnType::SmallMoney:
        out_.U8(kMoneyN);
        out_.U8(column.type == ColumnType::Money ? 8 : 4);
        break;
    case ColumnType::DateTime:
    case ColumnType::SmallDateTime:
        out_.U8(kDateTimeN);
        out_.U8(column.type == ColumnType::DateTime ? 8 : 4);
        break;
    // Handles Decimal by name and everything else as NUMERICN. The length includes the sign byte,
    // and ExactValue derives its own from the same precision, so the two agree.
    default:
        out_.U8(column.type == ColumnType::Decimal ? kDecimalN : kNumericN);
        out_.U8(static_cast<uint8_t>(DecimalLength(column.precision)));
        out_.U8(static_cast<uint8_t>(column.precision));
        out_.U8(static_cast<uint8_t>(column.scale));
    }
}

// A value of an exact type: its length (0 for NULL), then money as eight
// bytes (high half first) or four, a datetime as days and 1/300 s or a
// smalldatetime as days and minutes, a decimal as its sign (1 positive) and
// its scaled magnitude, least significant byte first.
void TokenWriter::ExactValue(const ResultColumn& column, const SqlValue& value)
{
    if (std::holds_alternative<std::monostate>(value)) return out_.U8(0);
    switch (column.type) {
    case ColumnType::Money: {
        // Converted to unsigned before the shift, so a negative amount keeps its two's complement
        // bits: -1 unit becomes two halves of 0xFFFFFFFF.
        auto units = static_cast<uint64_t>(MoneyUnits(value, false));
        out_.U8(8);
        out_.U32(static_cast<uint32_t>(units >> 32));
        return out_.U32(static_cast<uint32_t>(units));
    }
    case ColumnType::SmallMoney:
        out_.U8(4);
        return out_.U32(static_cast<uint32_t>(MoneyUnits(value, true)));
    case ColumnType::DateTime:
    case ColumnType::SmallDateTime: {
        bool small = column.type == ColumnType::SmallDateTime;
        WireDateTime moment = DateTimeOnWire(value, small);
        out_.U8(small ? 4 : 8);
        if (small) {
            out_.U16(static_cast<uint16_t>(moment.days));
            return out_.U16(static_cast<uint16_t>(moment.time));
        }
        // The client reads the day count as signed, so dates before 1900-01-01 work: 1899-12-31 is
        // -1, sent as FF FF FF FF.
        out_.U32(static_cast<uint32_t>(moment.days));
        return out_.U32(moment.time);
    }
    default: {
        // One byte of the declared length belongs to the sign, the rest to the magnitude. It
        // starts at zero and is sent at full width, so small numbers are padded with zero bytes.
        std::vector<uint8_t> magnitude(static_cast<size_t>(DecimalLength(column.precision)) - 1);
        WireDecimal wire = DecimalOnWire(value, column.scale);
        // Turns decimal digits into a base-256 number by multiplying the whole array by ten and
        // adding each digit. For "300" the first byte goes 3, 30, then 300, which leaves 44 and
        // carries 1, giving 2C 01. The carry never exceeds 9, as 255 * 10 + 9 = 2559 and 2559 >> 8
        // = 9. A carry out of the last byte is dropped, so the digits have to fit the column's
        // precision.
        for (char digit : wire.digits) {
            int carry = digit - '0';
            for (uint8_t& byte : magnitude) {
                int next = byte * 10 + carry;
                byte = static_cast<uint8_t>(next & 0xFF);
                carry = next >> 8;
            }
        }
        out_.U8(static_cast<uint8_t>(magnitude.size() + 1));
        out_.U8(wire.negative ? 0 : 1);
        out_.Append(magnitude);
    }
    }
}

// Writes one value for each column, in column order. A row with fewer values than columns makes
// at() throw std::out_of_range; extra values are ignored.
void TokenWriter::Row(const std::vector<ResultColumn>& columns, const ResultRow& row)
{
    out_.U8(kRow);
    for (size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].type == ColumnType::Text)
            TextValue(row.at(i));
        else if (columns[i].type == ColumnType::LongText)
            LongTextValue(row.at(i));
        else if (columns[i].type == ColumnType::Binary)
            BinaryValue(row.at(i));
        else if (IsNumber(columns[i].type))
            NumberValue(columns[i].type, row.at(i));
        else
            ExactValue(columns[i], row.at(i));
    }
}

void TokenWriter::ReturnStatus(int32_t status)
{
    out_.U8(kReturnStatus);
    out_.U32(static_cast<uint32_t>(status));
}

// Sends an integer output parameter, with its type declared in front of the value as in column
// metadata.
void TokenWriter::ReturnIntValue(uint16_t ordinal, const std::string& name, int32_t value)
{
    out_.U8(kReturnValue);
    out_.U16(ordinal);
    ByteCountedText(out_, name);
    out_.U8(kStatusOutput);
    UserType();
    out_.U16(kColumnNullable);
    out_.U8(kIntN);
    // The first 4 is the declared maximum length, the second the length of this value. A second
    // length of 0 would mean NULL, which this function has no way to send.
    out_.U8(4);
    out_.U8(4);
    out_.U32(static_cast<uint32_t>(value));
}

}  // namespace scribant::tds
