#pragma once

#include "Login.h"
#include "PacketIo.h"
#include "ProcedureRunner.h"
#include "ServerContext.h"
#include "StatementRunner.h"

namespace scribant::tds {

// One client connection from PRELOGIN to disconnect: login, then SQL
// batches, RPC requests and attention signals, one at a time.
class Session {
public:
    Session(int socketFd, int stopFd, ServerContext& context);

    // Returns when the client disconnects, the server stops, the client
    // breaks the protocol or a fault mode closes the connection.
    void Run();

private:
    bool Handle(const Message& message);
    bool Login(const Message& message);
    void AcceptLogin(const LoginRequest& login);
    bool Batch(const Message& message);
    bool Rpc(const Message& message);
    bool Acknowledge(uint16_t status);
    bool Conclude(Reply& reply, StatementEnd end);
    Reply NewReply();

    Channel channel_;
    ServerContext& context_;
    StatementRunner statements_;
    ProcedureRunner procedures_;
    TdsVersion version_;
    size_t packetSize_ = kDefaultPacketSize;
    bool loggedIn_ = false;
};

}  // namespace scribant::tds
