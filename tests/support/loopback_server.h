#pragma once

#include "engine/net/http.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

namespace Tumbletile
{

/// An HTTP server on 127.0.0.1 for one test. It answers on a thread of its own, and remembers what it was sent.
class LoopbackServer
{
public:
    struct Reply
    {
        int status = 200;
        Http::Headers headers = {};
        std::string body = {};
        /// Sends nothing, and waits for the client to give up.
        bool hangs = false;
    };

    /// A request's `url` is only its path and query.
    using Handler = std::function<Reply(const Http::Request&)>;

    explicit LoopbackServer(Handler handler);

    /// Gives every request the same reply.
    explicit LoopbackServer(Reply reply);
    ~LoopbackServer();

    std::string Url(std::string_view path = "/") const;
    std::vector<Http::Request> Requests() const;

private:
    void Serve();
    void Answer(int connection);
    std::optional<Http::Request> ReadRequest(int connection) const;
    bool Receive(int connection, std::string& received) const;
    bool WaitForInput(int socket) const;

    Handler _handler;
    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _isStopping = false;
    mutable std::mutex _mutex;
    std::vector<Http::Request> _requests;
    std::thread _thread;
};

}
