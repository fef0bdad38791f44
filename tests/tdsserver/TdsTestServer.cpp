/*
 * Runs the listening side of the TDS server and gives each accepted socket that is not refused a
 * Session on its own thread. Start builds the context, the stop pipe and the listening socket
 * before it launches the accept thread, which polls socket and pipe together. The sessions share
 * that context, through which a fault switched on later reaches them, and get the same read end of
 * the pipe. Stop writes one byte to it, then joins the accept thread and the sessions. The free
 * functions at the end read fixture scripts and mark the T-SQL ones.
 */
#include "TdsTestServer.h"

#include "ServerContext.h"
#include "Session.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <list>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

#ifndef SCRIBANT_TDS_FIXTURE_DIR
#error "SCRIBANT_TDS_FIXTURE_DIR must name the fixtures directory"
#endif

namespace scribant::tds {

namespace {

[[noreturn]] void ThrowSystemError(const std::string& what)
{
    throw std::runtime_error(what + ": " + std::strerror(errno));
}

// A listening socket on 127.0.0.1; port 0 lets the kernel pick one.
int ListenOnLoopback(int& port)
{
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) ThrowSystemError("socket");
    int on = 1;  // a fixed port can be reused at once after a previous run
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(fd, 16) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        ThrowSystemError("cannot listen on 127.0.0.1");
    }
    // getsockname has replaced the requested port with the bound one, so a caller that passed 0
    // learns the kernel's choice here.
    port = ntohs(address.sin_port);
    return fd;
}

}  // namespace

struct TdsTestServer::Impl {
    struct Connection {
        std::thread thread;
        // Set by the connection's thread as its last step, so the accept thread can tell which
        // joins will not wait for a live client.
        std::atomic<bool> finished{false};
    };

    ServerOptions options;
    std::unique_ptr<ServerContext> context;
    int listenFd = -1;
    int stopPipe[2] = {-1, -1};
    int port = 0;
    std::thread acceptThread;
    std::list<Connection> connections;  // touched by the accept thread, then by Stop after joining it

    void AcceptLoop();
    void Serve(int socketFd);
    void JoinFinished();
    void CloseDescriptors();
};

void TdsTestServer::Impl::AcceptLoop()
{
    for (;;) {
        pollfd fds[2] = {{listenFd, POLLIN, 0}, {stopPipe[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        // Looked at before the socket: once a stop is asked for, a client still in the backlog is
        // not accepted.
        if (fds[1].revents != 0) return;
        int socketFd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (socketFd < 0) continue;
        if (context->CurrentFault() == Fault::RefuseConnections) {
            ::close(socketFd);
            continue;
        }
        JoinFinished();
        Serve(socketFd);
    }
}

void TdsTestServer::Impl::Serve(int socketFd)
{
    // Small replies and row-by-row packets must not wait for Nagle's algorithm.
    int on = 1;
    ::setsockopt(socketFd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // The thread keeps a reference to its list element. A std::list leaves the others in place
    // when one is added or removed; a vector could move them under running threads.
    Connection& connection = connections.emplace_back();
    connection.thread = std::thread([this, socketFd, &connection] {
        Session(socketFd, stopPipe[0], *context).Run();
        connection.finished = true;
    });
}

void TdsTestServer::Impl::JoinFinished()
{
    connections.remove_if([](Connection& connection) {
        if (!connection.finished) return false;
        connection.thread.join();
        return true;
    });
}

void TdsTestServer::Impl::CloseDescriptors()
{
    for (int* fd : {&listenFd, &stopPipe[0], &stopPipe[1]}) {
        if (*fd >= 0) ::close(*fd);
        *fd = -1;
    }
}

TdsTestServer::TdsTestServer(ServerOptions options) : impl_(std::make_unique<Impl>())
{
    impl_->options = std::move(options);
}

TdsTestServer::~TdsTestServer()
{
    Stop();
}

void TdsTestServer::Start()
{
    if (impl_->acceptThread.joinable()) throw std::logic_error("TdsTestServer already started");
    // Built before the pipe and the socket exist, so a throw here leaves no descriptor to close.
    impl_->context = std::make_unique<ServerContext>(impl_->options);
    if (::pipe2(impl_->stopPipe, O_CLOEXEC) != 0) ThrowSystemError("pipe");
    try {
        impl_->port = impl_->options.port;
        impl_->listenFd = ListenOnLoopback(impl_->port);
    } catch (...) {
        impl_->CloseDescriptors();
        throw;
    }
    impl_->acceptThread = std::thread([impl = impl_.get()] { impl->AcceptLoop(); });
}

void TdsTestServer::Stop()
{
    // Nothing to do before Start or after an earlier Stop, which makes the destructor's call
    // harmless.
    if (!impl_->acceptThread.joinable()) return;
    // The pipe stays readable once written, waking every poll that watches it.
    char wake = 1;
    while (::write(impl_->stopPipe[1], &wake, 1) < 0 && errno == EINTR) {
    }
    // The accept thread goes first: until it ends it may still add to or remove from the
    // connections list walked next.
    impl_->acceptThread.join();
    for (Impl::Connection& connection : impl_->connections) connection.thread.join();
    impl_->connections.clear();
    // Only now is no thread left that could use the pipe or the listening socket.
    impl_->CloseDescriptors();
}

int TdsTestServer::Port() const
{
    return impl_->port;
}

void TdsTestServer::SetFault(Fault fault)
{
    // Kept in the options too, so a fault set before Start, or between Stop and the next Start,
    // goes into the new context.
    impl_->options.fault = fault;
    if (impl_->context) impl_->context->SetFault(fault);
}

std::vector<std::string> TdsTestServer::ReceivedSql() const
{
    // Stop leaves the context in place, so the texts can still be read after it; before the first
    // Start the list is empty.
    return impl_->context ? impl_->context->ReceivedSql() : std::vector<std::string>{};
}

std::string LoadFixtureFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot open fixture " + path);
    std::ostringstream text;
    if (path.ends_with(".tsql")) text << kTsqlFixtureMarker;
    text << file.rdbuf();
    return text.str();
}

std::string LoadFixture(const std::string& name)
{
    return LoadFixtureFile(std::string(SCRIBANT_TDS_FIXTURE_DIR) + "/" + name);
}

}  // namespace scribant::tds
