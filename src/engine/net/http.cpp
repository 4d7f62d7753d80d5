/*
 * Sends HTTP requests through libcurl and reports how each went as a Response, with failures told
 * apart by its outcome. Send and SendUnsettled hand the work to a job, and both end in
 * SendBlocking, which checks the request and the network, loads the library and then drives one
 * Transfer until it finishes or is canceled. The loaded library and the reachability check are
 * shared by all threads: the first is set up once, the second is guarded by a mutex. Each Transfer
 * has curl handles of its own.
 */
#include "engine/net/http.h"

#include "runtime/exception.h"
#include "runtime/jobs.h"
#include "runtime/shared_library.h"

#include <curl/curl.h>
#include <strings.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace Tumbletile::Http
{
namespace
{

// 64 MiB, or 67108864 bytes; a body of exactly that size still passes.
constexpr std::size_t maxBodyBytes = 64 << 20;
// The longest single wait for the network, and so roughly how long a cancellation can go
// unnoticed.
constexpr int cancellationCheckMilliseconds = 20;

/// The library's functions. It is loaded by the first exchange rather than with the program, since it brings libraries
/// for TLS, Kerberos and directories with it, whose loading and setting up would hold up every launch, and most
/// launches never send.
struct Curl : LibraryFunctions
{
    using LibraryFunctions::LibraryFunctions;

    Function<decltype(curl_global_init)> globalInit{this, "curl_global_init"};
    Function<decltype(curl_easy_init)> easyInit{this, "curl_easy_init"};
    Function<decltype(curl_easy_cleanup)> easyCleanup{this, "curl_easy_cleanup"};
    // Takes variable arguments, so the compiler converts nothing to the type curl expects. Numbers
    // must be passed as long or curl_off_t, as the option demands.
    Function<decltype(curl_easy_setopt)> easySetopt{this, "curl_easy_setopt"};
    Function<decltype(curl_easy_getinfo)> easyGetinfo{this, "curl_easy_getinfo"};
    Function<decltype(curl_easy_strerror)> easyStrerror{this, "curl_easy_strerror"};
    Function<decltype(curl_multi_init)> multiInit{this, "curl_multi_init"};
    Function<decltype(curl_multi_cleanup)> multiCleanup{this, "curl_multi_cleanup"};
    Function<decltype(curl_multi_add_handle)> multiAddHandle{this, "curl_multi_add_handle"};
    Function<decltype(curl_multi_remove_handle)> multiRemoveHandle{this, "curl_multi_remove_handle"};
    Function<decltype(curl_multi_perform)> multiPerform{this, "curl_multi_perform"};
    Function<decltype(curl_multi_poll)> multiPoll{this, "curl_multi_poll"};
    Function<decltype(curl_multi_info_read)> multiInfoRead{this, "curl_multi_info_read"};
    Function<decltype(curl_slist_append)> slistAppend{this, "curl_slist_append"};
    Function<decltype(curl_slist_free_all)> slistFreeAll{this, "curl_slist_free_all"};
};

/// Loads and sets up the library once. Throws `IOException` when it is missing.
const Curl& TheCurl()
{
    // Never destroyed, so that a worker may still send while the program ends.
    static const Curl& curl = *[] {
        // When this throws, neither static counts as initialized, so the next call tries again.
        static const SharedLibrary library("libcurl.so.4");
        auto* loaded = new Curl(library);
        // Has to come before any other use of curl. The initialization of the outer static makes
        // other threads wait until it is done.
        loaded->globalInit(CURL_GLOBAL_DEFAULT);
        return loaded;
    }();
    return curl;
}

// An owning pointer that releases through the loaded library. The deleter holds no state, and null
// is never released.
template <class T, auto Curl::* Release>
using Handle = std::unique_ptr<T, decltype([](T* handle) { (TheCurl().*Release)(handle); })>;

Response Unanswered(Outcome outcome, std::string error)
{
    return {.outcome = outcome, .error = std::move(error)};
}

// A proxy that can't be found counts as unreachable too. Everything unlisted is a failure,
// including a body that OnBody cut off for its size.
Outcome OutcomeOf(CURLcode failure)
{
    switch (failure)
    {
    case CURLE_OPERATION_TIMEDOUT:
        return Outcome::TimedOut;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
        return Outcome::Unreachable;
    default:
        return Outcome::Failed;
    }
}

struct Reachability
{
    std::mutex mutex;
    std::function<bool()> isReachable;
};

Reachability& TheReachability()
{
    // Never destroyed, so that a worker may still send while the program ends.
    static Reachability& reachability = *new Reachability;
    return reachability;
}

bool IsReachable()
{
    Reachability& reachability = TheReachability();
    std::function<bool()> isReachable;
    {
        // The function is copied under the lock and called after it, so a slow check holds nobody
        // up, and one that calls SetReachability doesn't deadlock.
        std::lock_guard lock(reachability.mutex);
        isReachable = reachability.isReachable;
    }
    // With no check set, the network is taken to be there.
    return !isReachable || isReachable();
}

/// A line break in the method or a header would let it add headers of its own.
bool HasLineBreak(const Request& request)
{
    // Joined without separators, as only the presence of a break matters, not where it is.
    std::string head = request.method + request.contentType;
    for (const auto& [name, value] : request.headers)
        head += name + value;
    return head.find_first_of("\r\n") != std::string::npos;
}

/// One exchange with a server.
class Transfer
{
public:
    // Sets every option before the handle joins the multi handle. Curl keeps the address of
    // _response, so a Transfer must stay where it was built; its destructor and its owning
    // pointers rule out copies and moves.
    explicit Transfer(const Request& request)
    {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // Requests to this machine bypass any proxy.
        Set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        // Keeps curl from using signals for timeouts, which would affect the whole process and not
        // just this worker.
        Set(CURLOPT_NOSIGNAL, 1L);
        // 2.5 seconds become 2500. The lower limit matters because curl reads 0 as no timeout at
        // all; the upper one still fits a 32-bit long.
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::clamp(request.timeoutSeconds * 1000.0, 1.0, 1e9)));
        Set(CURLOPT_ACCEPT_ENCODING, "");
        Set(CURLOPT_WRITEFUNCTION, &OnBody);
        Set(CURLOPT_WRITEDATA, &_response);
        Set(CURLOPT_HEADERFUNCTION, &OnHeader);
        Set(CURLOPT_HEADERDATA, &_response);
        SetMethod(request);
        SetHeaders(request);
        TheCurl().multiAddHandle(_multi.get(), _easy.get());
    }

    // The handles must be parted before either is cleaned up, which the members do right after
    // this.
    ~Transfer() { TheCurl().multiRemoveHandle(_multi.get(), _easy.get()); }

    /// Works for a moment at most. False once the exchange is over.
    bool Advance()
    {
        int running = 0;
        // Nothing running means done or failed; Finish finds out which.
        if (TheCurl().multiPerform(_multi.get(), &running) != CURLM_OK || running == 0)
            return false;
        // Returns early when the connection has something to do.
        TheCurl().multiPoll(_multi.get(), nullptr, 0, cancellationCheckMilliseconds, nullptr);
        return true;
    }

    // Call it once, after Advance has returned false, as it moves the response out.
    Response Finish()
    {
        int unread = 0;
        const CURLMsg* message = TheCurl().multiInfoRead(_multi.get(), &unread);
        // There is no message when the multi handle itself failed, so that is reported as a
        // failure as well.
        const CURLcode result = message ? message->data.result : CURLE_FAILED_INIT;
        if (result != CURLE_OK)
            return Unanswered(OutcomeOf(result), TheCurl().easyStrerror(result));
        // Must be a long, because curl writes one through the pointer.
        long status = 0;
        TheCurl().easyGetinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // Any status counts as an answer, a 404 included; the caller judges the status.
        _response.outcome = Outcome::Answered;
        _response.status = static_cast<int>(status);
        return std::move(_response);
    }

private:
    template <class T>
    void Set(CURLoption option, T value)
    {
        TheCurl().easySetopt(_easy.get(), option, value);
    }

    void SetMethod(const Request& request)
    {
        // These two send no body and follow up to five redirects. Other methods follow none, so
        // that a body isn't sent again elsewhere.
        if (request.method == "GET" || request.method == "HEAD")
        {
            Set(CURLOPT_NOBODY, long{request.method == "HEAD"});
            Set(CURLOPT_FOLLOWLOCATION, 1L);
            Set(CURLOPT_MAXREDIRS, 5L);
            // A request that began encrypted may not be redirected to plain http.
            Set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : "http,https");
            return;
        }
        Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
        // Must precede the copy below, which takes this many bytes. Without it curl would measure
        // the body as a C string and stop at the first zero byte.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        Set(CURLOPT_COPYPOSTFIELDS, request.body.data());
    }

    void SetHeaders(const Request& request)
    {
        // Without this, a long body waits for the server's go-ahead.
        _headers.reset(TheCurl().slistAppend(nullptr, "Expect:"));
        // Appending to a list that isn't empty keeps its head, so the returned pointer can be
        // ignored.
        if (!request.contentType.empty())
            TheCurl().slistAppend(_headers.get(), ("Content-Type: " + request.contentType).c_str());
        // Curl takes "Name:" as an order to leave the header out; "Name;" sends it with an empty
        // value.
        for (const auto& [name, value] : request.headers)
            TheCurl().slistAppend(_headers.get(), (value.empty() ? name + ";" : name + ": " + value).c_str());
        Set(CURLOPT_HTTPHEADER, _headers.get());
    }

    static std::size_t OnBody(char* data, std::size_t, std::size_t size, void* response)
    {
        std::string& body = static_cast<Response*>(response)->body;
        body.append(data, size);
        // Returning fewer bytes than were given makes curl abort the exchange.
        return body.size() <= maxBodyBytes ? size : 0;
    }

    static std::size_t OnHeader(char* data, std::size_t, std::size_t size, void* response)
    {
        Headers& headers = static_cast<Response*>(response)->headers;
        const std::string_view line(data, size);

        // Each redirect brings a status line and headers of its own.
        if (line.starts_with("HTTP/"))
            headers.clear();
        else if (auto header = ParseHeader(line))
            headers.push_back(std::move(*header));
        // Lines that were no header, such as the blank one at the end, are accepted too, since any
        // other count would abort.
        return size;
    }

    Response _response;
    // Declared before _easy and so destroyed after it, because that handle refers to the list
    // without owning it.
    Handle<curl_slist, &Curl::slistFreeAll> _headers;
    Handle<CURLM, &Curl::multiCleanup> _multi{TheCurl().multiInit()};
    Handle<CURL, &Curl::easyCleanup> _easy{TheCurl().easyInit()};
};

}

// Returns a copy of the first match, ignoring case. Comparing the sizes first keeps a mere prefix
// from matching.
std::optional<std::string> FindHeader(const Headers& headers, std::string_view name)
{
    for (const auto& [candidate, value] : headers)
    {
        if (candidate.size() == name.size() && strncasecmp(candidate.data(), name.data(), name.size()) == 0)
            return value;
    }
    return std::nullopt;
}

std::optional<Headers::value_type> ParseHeader(std::string_view line)
{
    // Splits at the first colon, so a value may contain more of them, as a web address does.
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    std::string value(line.substr(colon + 1));
    value.erase(0, value.find_first_not_of(" \t"));
    // With nothing but blanks or a line end left, the search gives npos, which wraps to 0 when 1
    // is added, and the value becomes empty.
    value.erase(value.find_last_not_of(" \t\r\n") + 1);
    return Headers::value_type(line.substr(0, colon), std::move(value));
}

Task<Response> Send(Request request, CancellationToken cancellation)
{
    return Jobs::Run([request = std::move(request), cancellation] { return SendBlocking(request, cancellation); });
}

Task<Response> SendUnsettled(Request request, CancellationToken cancellation)
{
    // Owned by both the job and this coroutine, so the job has somewhere to write even if the
    // coroutine is gone by then.
    auto response = std::make_shared<Response>();
    co_await Jobs::RunUnsettled(
        [request = std::move(request), cancellation, response] { *response = SendBlocking(request, cancellation); });
    co_return std::move(*response);
}

// Passing an empty function removes the check.
void SetReachability(std::function<bool()> isReachable)
{
    Reachability& reachability = TheReachability();
    std::lock_guard lock(reachability.mutex);
    reachability.isReachable = std::move(isReachable);
}

Response SendBlocking(const Request& request, const CancellationToken& cancellation)
{
    if (HasLineBreak(request))
        return Unanswered(Outcome::Failed, "A header has a line break");
    if (!IsReachable())
        return Unanswered(Outcome::Unreachable, "The device has no network");

    try
    {
        // Loaded here because the members of Transfer use the library as they are initialized,
        // outside this try block.
        TheCurl();
    }
    catch (const IOException& error)
    {
        return Unanswered(Outcome::Failed, error.what());
    }
    const CancellationToken stopping = Jobs::Stopping();
    Transfer transfer(request);
    // A token canceled beforehand means nothing is sent. An exchange that ends during Advance is
    // returned even if it is canceled meanwhile.
    while (!cancellation.IsCancellationRequested() && !stopping.IsCancellationRequested())
    {
        if (!transfer.Advance())
            return transfer.Finish();
    }
    return Unanswered(Outcome::Canceled, "The request was canceled");
}

}
