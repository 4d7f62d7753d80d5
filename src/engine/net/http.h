#pragma once

#include "runtime/cancellation.h"
#include "runtime/task.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The HTTP client. It speaks only http and https, checks certificates, and follows redirects of GET requests.
namespace Tumbletile::Http
{

using Headers = std::vector<std::pair<std::string, std::string>>;

/// The value of the first header with this name, in any case.
std::optional<std::string> FindHeader(const Headers& headers, std::string_view name);

/// Splits "Name: value". Nothing for a line that is no header.
std::optional<Headers::value_type> ParseHeader(std::string_view line);

struct Request
{
    std::string url;
    std::string method = "GET";
    Headers headers = {};
    std::string body = {};
    /// The media type of the body, such as "text/plain; charset=utf-8". Without one a body is sent as a form.
    std::string contentType = {};
    /// For the whole exchange, in real time.
    float timeoutSeconds = 30;
};

enum class Outcome
{
    /// The server answered, with whatever status.
    Answered,
    /// The request is malformed, or the answer is broken or far too long.
    Failed,
    /// No network, no such host, or no connection to it.
    Unreachable,
    TimedOut,
    Canceled,
};

struct Response
{
    Outcome outcome = Outcome::Failed;
    /// 0 unless answered.
    int status = 0;
    Headers headers = {};
    std::string body = {};
    /// Why there is no answer.
    std::string error = {};

    bool IsSuccess() const { return status >= 200 && status < 300; }
    std::optional<std::string> Header(std::string_view name) const { return FindHeader(headers, name); }
};

/// Sends on a worker and ends on the main thread, in a later frame. It never throws: the response tells what happened.
Task<Response> Send(Request request, CancellationToken cancellation = {});

/// The same, on a worker that `Jobs::Settle` does not wait for: for a server that may be slow or never answer, so that
/// it holds up no run on virtual time. Its answer comes in whatever frame it is ready.
Task<Response> SendUnsettled(Request request, CancellationToken cancellation = {});

/// Tells whether the device has a network. While it says no, every request ends as `Unreachable` without trying. Until
/// it is set, the network counts as there. Called on the sending thread.
void SetReachability(std::function<bool()> isReachable);

/// The same for code that is on a worker already. It gives up when the game ends.
Response SendBlocking(const Request& request, const CancellationToken& cancellation = {});

}
