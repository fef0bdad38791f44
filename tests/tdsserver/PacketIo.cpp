/*
 * Joins incoming TDS packets into whole requests and cuts replies into packets. Both directions go
 * through Channel, which polls the socket together with the stop pipe before each recv or send, so
 * a stop ends a wait even when the peer is silent. Failures surface differently: reads return
 * false or an empty optional, while writes throw ConnectionLost. ResponseStream holds unsent bytes
 * in pending_ between calls, and Finish must come last because it marks the end of the message.
 */
#include "PacketIo.h"

#include "Bytes.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace scribant::tds {

namespace {

constexpr uint8_t kStatusEndOfMessage = 0x01;
constexpr size_t kMaxMessageSize = 64 * 1024 * 1024;

// Polls the socket for `events` and the stop pipe for input.
Channel::Wait PollWithStop(int fd, short events, int stopFd, int timeoutMs)
{
    pollfd fds[2] = {{fd, events, 0}, {stopFd, POLLIN, 0}};
    for (;;) {
        int ready = poll(fds, 2, timeoutMs);
        // A signal restarts the poll with the full timeout, so a finite wait can last longer than
        // timeoutMs.
        if (ready < 0 && errno == EINTR) continue;
        // Tested before the socket's own result, so a stop wins when both are ready; a failed poll
        // counts as a stop too.
        if (ready < 0 || fds[1].revents != 0) return Channel::Wait::Stopped;
        if (ready == 0) return Channel::Wait::TimedOut;
        return Channel::Wait::Ready;
    }
}

}  // namespace

Channel::~Channel()
{
    Close();
}

void Channel::Close()
{
    if (fd_ >= 0) ::close(fd_);
    // Makes a second Close, such as the destructor's after an explicit one, do nothing, and makes
    // later waits fail.
    fd_ = -1;
}

Channel::Wait Channel::WaitReadable(int timeoutMs)
{
    if (fd_ < 0) return Wait::Stopped;
    return PollWithStop(fd_, POLLIN, stopFd_, timeoutMs);
}

bool Channel::WaitWritable()
{
    return fd_ >= 0 && PollWithStop(fd_, POLLOUT, stopFd_, -1) == Wait::Ready;
}

bool Channel::ReadExact(std::span<uint8_t> buffer)
{
    size_t done = 0;
    while (done < buffer.size()) {
        if (WaitReadable(-1) != Wait::Ready) return false;
        ssize_t got = ::recv(fd_, buffer.data() + done, buffer.size() - done, 0);
        if (got < 0 && errno == EINTR) continue;
        // Zero means the peer closed; bytes already copied stay in the buffer although the caller
        // gets false.
        if (got <= 0) return false;
        done += static_cast<size_t>(got);
    }
    return true;
}

void Channel::WriteAll(std::span<const uint8_t> data)
{
    size_t done = 0;
    while (done < data.size()) {
        if (!WaitWritable()) throw ConnectionLost();
        ssize_t sent = ::send(fd_, data.data() + done, data.size() - done, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) throw ConnectionLost();
        done += static_cast<size_t>(sent);
    }
}

std::optional<Message> ReadMessage(Channel& channel)
{
    Message message;
    for (bool first = true;; first = false) {
        uint8_t header[kPacketHeaderSize];
        if (!channel.ReadExact(header)) return std::nullopt;
        // Big-endian and counting the header itself: bytes 0x01 0x08 give 264, which leaves 256
        // bytes of payload.
        size_t length = static_cast<size_t>(header[2] << 8 | header[3]);
        if (length < kPacketHeaderSize) throw ProtocolError("packet length shorter than its header");
        if (!first && header[0] != message.type) throw ProtocolError("packet type changed inside a message");
        message.type = header[0];
        size_t start = message.payload.size();
        if (start + length > kMaxMessageSize) throw ProtocolError("message too large");
        message.payload.resize(start + length - kPacketHeaderSize);
        if (!channel.ReadExact(std::span(message.payload).subspan(start))) return std::nullopt;
        if (header[1] & kStatusEndOfMessage) return message;
    }
}

void ResponseStream::Write(std::span<const uint8_t> bytes)
{
    pending_.insert(pending_.end(), bytes.begin(), bytes.end());
    size_t capacity = packetSize_ - kPacketHeaderSize;
    // Keep at least one byte back: the final packet must not be empty.
    size_t sent = 0;
    // With 4096-byte packets the capacity is 4088, so 8176 pending bytes send one packet and hold
    // back 4088.
    while (pending_.size() - sent > capacity) {
        SendPacket(std::span(pending_).subspan(sent, capacity), false);
        sent += capacity;
    }
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(sent));
}

void ResponseStream::Push()
{
    if (pending_.empty()) return;
    SendPacket(pending_, false);
    pending_.clear();
}

void ResponseStream::Finish()
{
    SendPacket(pending_, true);
    pending_.clear();
}

void ResponseStream::SendPacket(std::span<const uint8_t> payload, bool last)
{
    ByteWriter packet;
    packet.U8(static_cast<uint8_t>(PacketType::TabularResult));
    packet.U8(last ? kStatusEndOfMessage : 0);
    packet.U16BE(static_cast<uint16_t>(payload.size() + kPacketHeaderSize));
    packet.U16BE(kServerProcessId);
    // An 8-bit counter that wraps from 255 to 0 on long replies.
    packet.U8(packetId_++);
    packet.U8(0);
    packet.Append(payload);
    channel_.WriteAll(packet.Bytes());
}

}  // namespace scribant::tds
