#pragma once

#include "ServerIdentity.h"
#include "TdsVersion.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace scribant::tds {

// The PRELOGIN reply: the server's version, no encryption, no MARS. The
// client's PRELOGIN options are not needed for that answer.
std::vector<uint8_t> PreloginResponse(const ServerIdentity& identity);

// The fields of a LOGIN7 record that the server acts on.
struct LoginRequest {
    TdsVersion version;
    uint32_t packetSize = 0;  // 0: the client leaves it to the server
    std::string hostName;
    std::string userName;
    std::string password;
    std::string appName;
    std::string database;
};

// Throws ProtocolError when the record is cut short or an offset points
// outside it.
LoginRequest ParseLogin7(std::span<const uint8_t> record);

// LOGIN7 hides the password: each byte has its nibbles swapped and is then
// XORed with 0xA5. This undoes that and decodes the UTF-16LE result.
std::string DecodePassword(std::span<const uint8_t> scrambled);

}  // namespace scribant::tds
