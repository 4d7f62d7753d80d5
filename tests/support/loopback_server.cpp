/*
 * Accepts connections on a loopback port and answers them one at a time on the server's own
 * thread: it reads a request, remembers it, asks the handler, sends the reply and closes. Waiting
 * for input goes through `WaitForInput`, which looks at `_isStopping` between short polls, so a
 * silent client can't keep the destructor waiting. `_requests` is shared with the test's thread
 * under `_mutex`, while the handler runs on the server's thread outside that lock.
 */
#include "support/loopback_server.h"

#include "runtime/exception.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <sstream>

namespace Tumbletile
{
namespace
{

constexpr std::string_view endOfHead = "\r\n\r\n";

// The length is counted in bytes: a body of "ok" gives "Content-Length: 2", a blank line and "ok".
std::string TextOf(const LoopbackServer::Reply& reply)
{
    std::string text = "HTTP/1.1 " + std::to_string(reply.status) + " Reply\r\nConnection: close\r\n";
    for (const auto& [name, value] : reply.headers)
        text += name + ": " + value + "\r\n";
    return text + "Content-Length: " + std::to_string(reply.body.size()) + std::string(endOfHead) + reply.body;
}

}

LoopbackServer::LoopbackServer(Handler handler)
    : _handler(std::move(handler)), _listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The port in `address` is still 0, so the system picks a free one, and `getsockname` writes
    // that port back for `_port`.
    if (bind(_listener, generic, size) != 0 || listen(_listener, 16) != 0 ||
        getsockname(_listener, generic, &size) != 0)
        throw IOException("Cannot listen on the loopback address");
    _port = ntohs(address.sin_port);
    _thread = std::thread(&LoopbackServer::Serve, this);
}

LoopbackServer::LoopbackServer(Reply reply) : LoopbackServer([reply](const Http::Request&) { return reply; }) {}

LoopbackServer::~LoopbackServer()
{
    // The flag has to be set before the join, or `Serve` would never leave its loop. The socket is
    // closed once the thread has stopped using it.
    _isStopping = true;
    _thread.join();
    close(_listener);
}

std::string LoopbackServer::Url(std::string_view path) const
{
    return "http://127.0.0.1:" + std::to_string(_port) + std::string(path);
}

std::vector<Http::Request> LoopbackServer::Requests() const
{
    std::lock_guard lock(_mutex);
    return _requests;
}

void LoopbackServer::Serve()
{
    while (WaitForInput(_listener))
    {
        const int connection = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            continue;
        Answer(connection);
        close(connection);
    }
}

void LoopbackServer::Answer(int connection)
{
    const auto request = ReadRequest(connection);
    if (!request)
        return;
    {
        // Recorded before the handler is asked, so a request whose reply hangs is remembered too.
        std::lock_guard lock(_mutex);
        _requests.push_back(*request);
    }
    const Reply reply = _handler(*request);
    if (reply.hangs)
    {
        // A client that closes its end also makes the socket readable, which ends this wait. Until
        // then no other connection is served.
        WaitForInput(connection);
        return;
    }
    const std::string text = TextOf(reply);
    send(connection, text.data(), text.size(), MSG_NOSIGNAL);
}

std::optional<Http::Request> LoopbackServer::ReadRequest(int connection) const
{
    std::string received;
    while (received.find(endOfHead) == std::string::npos)
    {
        if (!Receive(connection, received))
            return std::nullopt;
    }
    const std::size_t headSize = received.find(endOfHead);
    // The last block may reach past the blank line, and those bytes already belong to the body.
    Http::Request request{.url = {}, .body = received.substr(headSize + endOfHead.size())};
    std::istringstream head(received.substr(0, headSize));
    head >> request.method >> request.url;
    for (std::string line; std::getline(head, line);)
    {
        if (auto header = Http::ParseHeader(line))
            request.headers.push_back(std::move(*header));
    }

    const std::size_t bodySize = std::stoul(Http::FindHeader(request.headers, "Content-Length").value_or("0"));
    while (request.body.size() < bodySize)
    {
        if (!Receive(connection, request.body))
            return std::nullopt;
    }
    return request;
}

// Appends one block at most. False means that the client closed, the read failed or the server is
// stopping, and `ReadRequest` then gives up the request.
bool LoopbackServer::Receive(int connection, std::string& received) const
{
    std::array<char, 16384> block;
    const ssize_t count = WaitForInput(connection) ? recv(connection, block.data(), block.size(), 0) : 0;
    if (count > 0)
        received.append(block.data(), static_cast<std::size_t>(count));
    return count > 0;
}

bool LoopbackServer::WaitForInput(int socket) const
{
    pollfd watched{.fd = socket, .events = POLLIN, .revents = 0};
    while (!_isStopping)
    {
        if (poll(&watched, 1, 10) > 0)
            return true;
    }
    return false;
}

}
