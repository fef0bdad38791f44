#pragma once

#include "Bytes.h"
#include "ServerIdentity.h"
#include "SqlValue.h"
#include "TdsVersion.h"

#include <cstdint>
#include <string>
#include <vector>

namespace scribant::tds {

// What the server says about itself in LOGINACK and messages.
inline constexpr char kServerName[] = "SCRIBANT-TDS";
inline constexpr char kProgramName[] = "Microsoft SQL Server";

// The server's collation unless told otherwise: Chinese_PRC_CI_AS, locale
// 0x0804. Every collation it announces ignores case, kana and width.
inline constexpr uint32_t kCollationLocale = 0x0804;

// DONE status bits.
inline constexpr uint16_t kDoneFinal = 0x0000;
inline constexpr uint16_t kDoneMore = 0x0001;
inline constexpr uint16_t kDoneError = 0x0002;
inline constexpr uint16_t kDoneCount = 0x0010;
inline constexpr uint16_t kDoneAttention = 0x0020;

// Which DONE token ends a statement: a batch's own, one inside a procedure,
// or the end of an RPC.
enum class DoneKind : uint8_t { Done = 0xFD, DoneProc = 0xFE, DoneInProc = 0xFF };

struct ServerMessage {
    int32_t number = 0;
    uint8_t state = 1;
    uint8_t severity = 16;
    std::string text;
    std::string procedure;
    int32_t line = 1;
};

// Encodes response tokens for one session's protocol version.
class TokenWriter {
public:
    explicit TokenWriter(TdsVersion version, uint32_t collationLocale = kCollationLocale)
        : version_(version), collationLocale_(collationLocale)
    {
    }

    void EnvChangeDatabase(const std::string& newName, const std::string& oldName);
    void EnvChangePacketSize(uint32_t newSize, uint32_t oldSize);
    void EnvChangeCollation();
    void LoginAck(const ServerIdentity& identity);
    void Error(const ServerMessage& message);
    void Info(const ServerMessage& message);
    void Done(DoneKind kind, uint16_t status, uint64_t rowCount = 0);
    void ColumnMetadata(const std::vector<ResultColumn>& columns);
    void Row(const std::vector<ResultColumn>& columns, const ResultRow& row);
    void ReturnStatus(int32_t status);
    void ReturnIntValue(uint16_t ordinal, const std::string& name, int32_t value);

    size_t Size() const { return out_.Size(); }
    std::vector<uint8_t> Take() { return out_.Take(); }

private:
    void Message(uint8_t token, const ServerMessage& message);
    void EnvChange(uint8_t type, const std::vector<uint8_t>& newValue, const std::vector<uint8_t>& oldValue);
    void UserType();
    void TextValue(const SqlValue& value);
    void LongTextValue(const SqlValue& value);
    void BinaryValue(const SqlValue& value);
    void NumberValue(ColumnType type, const SqlValue& value);
    void ExactTypeInfo(const ResultColumn& column);
    void ExactValue(const ResultColumn& column, const SqlValue& value);

    TdsVersion version_;
    uint32_t collationLocale_;
    ByteWriter out_;
};

}  // namespace scribant::tds
