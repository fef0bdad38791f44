#pragma once

#include "PacketIo.h"
#include "TokenWriter.h"

namespace scribant::tds {

// One response to one client request: tokens are encoded by `tokens` and
// handed to the packet stream as they pile up.
class Reply {
public:
    Reply(Channel& channel, size_t packetSize, TdsVersion version, uint32_t collationLocale)
        : tokens(version, collationLocale), stream_(channel, packetSize), packetSize_(packetSize)
    {
    }

    TokenWriter tokens;

    // Passes tokens on once a packet's worth has built up, so large results
    // are not held whole.
    void Flow()
    {
        if (tokens.Size() >= packetSize_) stream_.Write(tokens.Take());
    }

    // Sends everything written so far, in a packet without end-of-message.
    void Push()
    {
        stream_.Write(tokens.Take());
        stream_.Push();
    }

    void Finish()
    {
        stream_.Write(tokens.Take());
        stream_.Finish();
    }

private:
    ResponseStream stream_;
    size_t packetSize_;
};

}  // namespace scribant::tds
