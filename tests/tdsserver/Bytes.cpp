/*
 * Reads and writes integers byte by byte, so the result does not depend on the host's byte order.
 * Every read goes through ByteReader::Bytes, the one place that checks the length and moves the
 * position; wider values are built from narrower ones.
 */
#include "Bytes.h"

namespace scribant::tds {

std::span<const uint8_t> ByteReader::Bytes(size_t count)
{
    // Comparing with Remaining() avoids a sum that could wrap for a huge count. A failed read
    // leaves the position unchanged.
    if (count > Remaining()) throw ProtocolError("message ends inside a field");
    std::span<const uint8_t> field = data_.subspan(pos_, count);
    pos_ += count;
    return field;
}

uint8_t ByteReader::U8()
{
    return Bytes(1)[0];
}

uint16_t ByteReader::U16()
{
    auto b = Bytes(2);
    return static_cast<uint16_t>(b[0] | b[1] << 8);
}

uint32_t ByteReader::U32()
{
    // Two statements fix the order of the reads; within one expression the compiler could read the
    // high half first.
    uint32_t low = U16();
    uint32_t high = U16();
    return low | high << 16;
}

uint64_t ByteReader::U64()
{
    uint64_t low = U32();
    uint64_t high = U32();
    return low | high << 32;
}

uint16_t ByteReader::U16BE()
{
    auto b = Bytes(2);
    return static_cast<uint16_t>(b[0] << 8 | b[1]);
}

void ByteWriter::U16(uint16_t value)
{
    U8(static_cast<uint8_t>(value));
    U8(static_cast<uint8_t>(value >> 8));
}

void ByteWriter::U32(uint32_t value)
{
    U16(static_cast<uint16_t>(value));
    U16(static_cast<uint16_t>(value >> 16));
}

void ByteWriter::U64(uint64_t value)
{
    U32(static_cast<uint32_t>(value));
    U32(static_cast<uint32_t>(value >> 32));
}

void ByteWriter::U16BE(uint16_t value)
{
    U8(static_cast<uint8_t>(value >> 8));
    U8(static_cast<uint8_t>(value));
}

void ByteWriter::U32BE(uint32_t value)
{
    U16BE(static_cast<uint16_t>(value >> 16));
    U16BE(static_cast<uint16_t>(value));
}

void ByteWriter::Utf16(std::u16string_view text)
{
    for (char16_t unit : text) U16(static_cast<uint16_t>(unit));
}

void ByteWriter::PatchU16(size_t offset, uint16_t value)
{
    // Both bytes must have been written already, as a placeholder for instance; at() throws
    // std::out_of_range otherwise.
    bytes_.at(offset) = static_cast<uint8_t>(value);
    bytes_.at(offset + 1) = static_cast<uint8_t>(value >> 8);
}

}  // namespace scribant::tds
