#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

namespace scribant::tds {

// The first byte of every TDS packet header.
enum class PacketType : uint8_t {
    SqlBatch = 0x01,
    Rpc = 0x03,
    TabularResult = 0x04,
    Attention = 0x06,
    TransactionManager = 0x0E,
    Login7 = 0x10,
    PreLogin = 0x12,
};

inline constexpr size_t kPacketHeaderSize = 8;
inline constexpr size_t kDefaultPacketSize = 4096;
// The session id every reply header carries; @@spid answers the same.
inline constexpr uint16_t kServerProcessId = 51;

// The client went away, or the server is stopping, while a reply was being
// sent; the session just ends.
class ConnectionLost : public std::runtime_error {
public:
    ConnectionLost() : std::runtime_error("connection lost") {}
};

// One accepted socket. Every wait also watches the server's stop pipe, so a
// blocked read or write returns as soon as Stop() is called.
class Channel {
public:
    Channel(int socketFd, int stopFd) : fd_(socketFd), stopFd_(stopFd) {}
    ~Channel();
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    enum class Wait { Ready, Stopped, TimedOut };
    // timeoutMs < 0 waits without limit.
    Wait WaitReadable(int timeoutMs);

    // False when the peer closed, the socket failed or the server stops.
    bool ReadExact(std::span<uint8_t> buffer);
    // Throws ConnectionLost on failure.
    void WriteAll(std::span<const uint8_t> data);
    void Close();

private:
    bool WaitWritable();

    int fd_;
    int stopFd_;
};

// A client request: the payloads of its packets joined up to the one that
// carries the end-of-message status bit.
struct Message {
    uint8_t type = 0;
    std::vector<uint8_t> payload;
};

// Empty when the peer closed or the server stops; throws ProtocolError for a
// header whose length is impossible or a message that mixes packet types.
std::optional<Message> ReadMessage(Channel& channel);

// Sends a reply as TDS packets of the negotiated size. Written bytes are held
// until a packet is full; Push() sends a short packet early (so a slow reply
// reaches the client row by row) and Finish() sends the last packet with the
// end-of-message bit.
class ResponseStream {
public:
    ResponseStream(Channel& channel, size_t packetSize) : channel_(channel), packetSize_(packetSize) {}

    void Write(std::span<const uint8_t> bytes);
    void Push();
    void Finish();

private:
    void SendPacket(std::span<const uint8_t> payload, bool last);

    Channel& channel_;
    size_t packetSize_;
    std::vector<uint8_t> pending_;
    uint8_t packetId_ = 1;
};

}  // namespace scribant::tds
