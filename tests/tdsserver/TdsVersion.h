#pragma once

#include <cstdint>

namespace scribant::tds {

// The protocol version agreed at login, in the form LOGINACK carries it
// (0x71000001 for 7.1, 0x74000004 for 7.4). From 7.2 on several fields grow:
// DONE row counts (8 bytes), user types (4 bytes), error line numbers
// (4 bytes), and requests start with an ALL_HEADERS block.
struct TdsVersion {
    uint32_t value = 0x71000001;

    uint8_t Major() const { return static_cast<uint8_t>(value >> 24); }
    bool HasWideFields() const { return Major() >= 0x72; }
};

}  // namespace scribant::tds
