/*
 * Handles two handshake messages of a TDS connection. PreloginResponse builds an option table
 * followed by the option data it points to. ParseLogin7 checks the record's size and version, then
 * pulls each text through an offset and length pair; the password goes through DecodePassword,
 * which unscrambles it before the common UTF-16 conversion.
 */
#include "Login.h"

#include "Bytes.h"
#include "TextCodec.h"
#include "TokenWriter.h"

namespace scribant::tds {

namespace {

enum PreloginOption : uint8_t { kVersion = 0, kEncryption = 1, kInstance = 2, kMars = 4, kTerminator = 0xFF };
constexpr uint8_t kEncryptNotSupported = 2;

// LOGIN7 fixed part: where the offset/length pairs of the variable fields sit.
constexpr size_t kVersionAt = 4;
constexpr size_t kPacketSizeAt = 8;
constexpr size_t kHostNameAt = 36;
constexpr size_t kUserNameAt = 40;
constexpr size_t kPasswordAt = 44;
constexpr size_t kAppNameAt = 48;
constexpr size_t kDatabaseAt = 68;
constexpr size_t kFixedPartSize = 86;

// A variable LOGIN7 field: its offset and its length in UTF-16 code units.
std::span<const uint8_t> Field(std::span<const uint8_t> record, size_t pairAt)
{
    ByteReader pair(record.subspan(pairAt, 4));
    size_t offset = pair.U16();
    // The length counts code units, so 5 becomes 10 bytes; both numbers are 16 bits wide, so the
    // sum below cannot overflow size_t.
    size_t bytes = size_t{pair.U16()} * 2;
    if (offset + bytes > record.size()) throw ProtocolError("LOGIN7 field outside the record");
    return record.subspan(offset, bytes);
}

uint32_t U32At(std::span<const uint8_t> record, size_t at)
{
    return ByteReader(record.subspan(at, 4)).U32();
}

}  // namespace

std::vector<uint8_t> PreloginResponse(const ServerIdentity& identity)
{
    struct Option {
        uint8_t token;
        std::vector<uint8_t> data;
    };
    const Option options[] = {
        {kVersion,
         {identity.major, identity.minor, static_cast<uint8_t>(identity.build >> 8),
          static_cast<uint8_t>(identity.build & 0xFF), 0, 0}},
        {kEncryption, {kEncryptNotSupported}},
        {kInstance, {0}},
        {kMars, {0}},
    };
    ByteWriter header;
    ByteWriter data;
    // Each table entry takes 5 bytes (token, offset, length) and the terminator 1, so data starts
    // at 4 * 5 + 1 = 21; the version's 6 bytes push the encryption byte to offset 27.
    const size_t dataStart = std::size(options) * 5 + 1;
    for (const Option& option : options) {
        header.U8(option.token);
        header.U16BE(static_cast<uint16_t>(dataStart + data.Size()));
        header.U16BE(static_cast<uint16_t>(option.data.size()));
        data.Append(option.data);
    }
    header.U8(kTerminator);
    header.Append(data.Bytes());
    return header.Take();
}

LoginRequest ParseLogin7(std::span<const uint8_t> record)
{
    // This must come first: subspan does not check its bounds, and the fixed offsets read below
    // all end within these 86 bytes.
    if (record.size() < kFixedPartSize) throw ProtocolError("LOGIN7 record too short");
    LoginRequest login;
    login.version.value = U32At(record, kVersionAt);
    if (login.version.Major() < 0x70 || login.version.Major() > 0x74) throw ProtocolError("not a TDS 7 login");
    login.packetSize = U32At(record, kPacketSizeAt);
    login.hostName = Utf16LeToUtf8(Field(record, kHostNameAt));
    login.userName = Utf16LeToUtf8(Field(record, kUserNameAt));
    login.password = DecodePassword(Field(record, kPasswordAt));
    login.appName = Utf16LeToUtf8(Field(record, kAppNameAt));
    login.database = Utf16LeToUtf8(Field(record, kDatabaseAt));
    return login;
}

std::string DecodePassword(std::span<const uint8_t> scrambled)
{
    std::vector<uint8_t> plain;
    plain.reserve(scrambled.size());
    for (uint8_t byte : scrambled) {
        // The mask comes off before the nibbles are swapped back: 0x90 becomes 0x35, then 0x53,
        // the letter S.
        uint8_t unmasked = byte ^ 0xA5;
        plain.push_back(static_cast<uint8_t>(unmasked << 4 | unmasked >> 4));
    }
    return Utf16LeToUtf8(plain);
}

}  // namespace scribant::tds
