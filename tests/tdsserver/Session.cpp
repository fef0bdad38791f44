#include "Session.h"

#include "Bytes.h"
#include "Login.h"
#include "RequestParser.h"

#include <strings.h>

namespace scribant::tds {

namespace {

constexpr uint32_t kMinPacketSize = 512;
constexpr uint32_t kMaxPacketSize = 32767;

ServerMessage LoginFailed(const std::string& user)
{
    ServerMessage message;
    message.number = 18456;
    message.severity = 14;
    message.text = "Login failed for user '" + user + "'.";
    return message;
}

bool Is(const Message& message, PacketType type)
{
    return message.type == static_cast<uint8_t>(type);
}

}  // namespace

Session::Session(int socketFd, int stopFd, ServerContext& context)
    : channel_(socketFd, stopFd), context_(context), statements_(context, channel_), procedures_(context, statements_)
{
}

void Session::Run()
{
    try {
        while (std::optional<Message> message = ReadMessage(channel_)) {
            if (context_.CurrentFault() == Fault::NeverAnswer) continue;
            if (!Handle(*message)) break;
        }
    } catch (const ConnectionLost&) {
        // The client left mid-reply, or the server is stopping.
    } catch (const std::exception&) {
        // A client that breaks the protocol (ProtocolError) is disconnected;
        // any other failure also ends just this session, not the test run.
    }
}

Reply Session::NewReply()
{
    return Reply(channel_, packetSize_, version_, context_.collationLocale);
}

bool Session::Handle(const Message& message)
{
    if (Is(message, PacketType::PreLogin) && !loggedIn_) {
        ResponseStream stream(channel_, packetSize_);
        stream.Write(PreloginResponse(context_.identity));
        stream.Finish();
        return true;
    }
    if (Is(message, PacketType::Login7) && !loggedIn_) return Login(message);
    if (!loggedIn_) throw ProtocolError("request before login");
    if (Is(message, PacketType::SqlBatch)) return Batch(message);
    if (Is(message, PacketType::Rpc)) return Rpc(message);
    // Nothing is running between requests, so a late cancel is simply confirmed.
    if (Is(message, PacketType::Attention)) return Acknowledge(kDoneAttention);
    // Transaction requests (7.2+): transactions have no effect on the fixtures.
    if (Is(message, PacketType::TransactionManager)) return Acknowledge(kDoneFinal);
    throw ProtocolError("unexpected packet type " + std::to_string(message.type));
}

bool Session::Login(const Message& message)
{
    if (context_.CurrentFault() == Fault::CloseDuringLogin) return false;
    LoginRequest login = ParseLogin7(message.payload);
    // A 7.0 client is answered as 7.1, the oldest version this server speaks.
    version_.value = login.version.Major() < 0x71 ? TdsVersion{}.value : login.version.value;
    // Login names compare without regard to case, passwords exactly.
    bool userMatches = strcasecmp(login.userName.c_str(), context_.user.c_str()) == 0;
    if (!userMatches || login.password != context_.password) {
        Reply reply = NewReply();
        reply.tokens.Error(LoginFailed(login.userName));
        reply.tokens.Done(DoneKind::Done, kDoneError);
        reply.Finish();
        return false;
    }
    AcceptLogin(login);
    return true;
}

// Tells the client its database, the collation, the packet size, and that
// it is logged in; later replies use the agreed packet size.
void Session::AcceptLogin(const LoginRequest& login)
{
    uint32_t packetSize = login.packetSize >= kMinPacketSize && login.packetSize <= kMaxPacketSize
                              ? login.packetSize
                              : static_cast<uint32_t>(kDefaultPacketSize);
    std::string database = login.database.empty() ? "master" : login.database;
    Reply reply = NewReply();
    reply.tokens.EnvChangeDatabase(database, "master");
    reply.tokens.EnvChangeCollation();
    reply.tokens.EnvChangePacketSize(packetSize, static_cast<uint32_t>(kDefaultPacketSize));
    reply.tokens.LoginAck(context_.identity);
    reply.tokens.Done(DoneKind::Done, kDoneFinal);
    reply.Finish();
    statements_.SetDatabase(database);
    packetSize_ = packetSize;
    loggedIn_ = true;
}

bool Session::Batch(const Message& message)
{
    std::string sql = ParseSqlBatch(message.payload, version_);
    context_.RecordSql(sql);
    Reply reply = NewReply();
    return Conclude(reply, statements_.RunText(reply, sql, {}, DoneKind::Done, true));
}

bool Session::Rpc(const Message& message)
{
    std::vector<RpcCall> calls = ParseRpcRequest(message.payload, version_);
    Reply reply = NewReply();
    for (size_t i = 0; i < calls.size(); ++i) {
        StatementEnd end = procedures_.Call(reply, calls[i], i + 1 == calls.size());
        if (end == StatementEnd::Cancelled || end == StatementEnd::Dropped) return Conclude(reply, end);
    }
    reply.Finish();
    return true;
}

// Ends a reply as its last statement requires; false closes the connection.
bool Session::Conclude(Reply& reply, StatementEnd end)
{
    if (end == StatementEnd::Dropped) return false;
    if (end == StatementEnd::Cancelled) reply.tokens.Done(DoneKind::Done, kDoneAttention);
    reply.Finish();
    return true;
}

bool Session::Acknowledge(uint16_t status)
{
    Reply reply = NewReply();
    reply.tokens.Done(DoneKind::Done, status);
    reply.Finish();
    return true;
}

}  // namespace scribant::tds
