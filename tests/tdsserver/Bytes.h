#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace scribant::tds {

// A message from the client that cannot be parsed; the session ends.
class ProtocolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads little-endian fields from a received payload. Reading past the end
// throws ProtocolError, so parsers need no length checks of their own.
class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> data) : data_(data) {}

    uint8_t U8();
    uint16_t U16();
    uint32_t U32();
    uint64_t U64();
    uint16_t U16BE();
    std::span<const uint8_t> Bytes(size_t count);
    void Skip(size_t count) { Bytes(count); }

    size_t Offset() const { return pos_; }
    size_t Remaining() const { return data_.size() - pos_; }
    bool AtEnd() const { return pos_ == data_.size(); }

private:
    std::span<const uint8_t> data_;
    size_t pos_ = 0;
};

// Builds an outgoing payload; TDS token fields are little-endian except where
// the caller asks for big-endian.
class ByteWriter {
public:
    void U8(uint8_t value) { bytes_.push_back(value); }
    void U16(uint16_t value);
    void U32(uint32_t value);
    void U64(uint64_t value);
    void U16BE(uint16_t value);
    void U32BE(uint32_t value);
    void Append(std::span<const uint8_t> data) { bytes_.insert(bytes_.end(), data.begin(), data.end()); }
    void Utf16(std::u16string_view text);  // as UTF-16LE code units
    void PatchU16(size_t offset, uint16_t value);

    size_t Size() const { return bytes_.size(); }
    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    std::vector<uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<uint8_t> bytes_;
};

}  // namespace scribant::tds
