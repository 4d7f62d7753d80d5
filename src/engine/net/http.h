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
    /// For the whole exchange, in real time.
    float timeoutSeconds = 30;
};

enum class Outcome
{
    /// The server answered, with whatever status.
    Answered,
    /// The request is malformed, the server cannot be reached, or the answer is broken or far too long.
    Failed,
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

/// The same for code that is on a worker already. It gives up when the game ends.
Response SendBlocking(const Request& request, const CancellationToken& cancellation = {});

}
