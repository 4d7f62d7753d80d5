/*
 * Sends requests to loopback servers in the test's own process and checks the outcome apart from
 * the HTTP status. Blocking calls return their response directly. Coroutines write theirs into an
 * optional of the test, which stays empty until the task has been resumed, so these tests run the
 * jobs and the world's frames by hand.
 */
#include "engine/net/http.h"
#include "engine/scene/world.h"
#include "runtime/jobs.h"
#include "support/loopback_server.h"

#include <gtest/gtest.h>

#include <thread>

namespace Tumbletile
{
namespace
{

// The request is taken by value, so that the coroutine keeps it while it waits. The response is
// only pointed to and must outlive the task.
Task<> SendInto(Http::Request request, std::optional<Http::Response>* response)
{
    *response = co_await Http::Send(request);
}

TEST(Http, PostsAnyBytesAndBringsBackAnErrorStatusInALaterFrame)
{
    LoopbackServer server({.status = 503, .headers = {{"Date", "Wed, 04 Mar 2026 10:00:00 GMT"}}, .body = "busy"});
    // The length of 3 is given because the zero byte would otherwise end the text after "a".
    const std::string body = std::string("a\0b", 3) + std::string(100'000, 'x');
    std::optional<Http::Response> response;

    const auto sending =
        SendInto({.url = server.Url("/in?x=1"), .method = "POST", .headers = {{"key", "k"}}, .body = body}, &response);
    // Settling the jobs does not resume the task; the response is there only after a frame has
    // run.
    Jobs::Settle();
    EXPECT_FALSE(response);
    World::RunFrame(0.02f);
    Jobs::Shutdown();

    ASSERT_TRUE(response);
    EXPECT_EQ(response->outcome, Http::Outcome::Answered);
    EXPECT_EQ(response->status, 503);
    EXPECT_FALSE(response->IsSuccess());
    EXPECT_EQ(response->body, "busy");
    // The server sent "Date", so the lookup must ignore case.
    EXPECT_EQ(response->Header("date"), "Wed, 04 Mar 2026 10:00:00 GMT");
    const Http::Request received = server.Requests().at(0);
    EXPECT_EQ(received.method + " " + received.url, "POST /in?x=1");
    EXPECT_EQ(Http::FindHeader(received.headers, "key"), "k");
    EXPECT_EQ(received.body, body);
}

TEST(Http, FollowsARedirectAndKeepsOnlyTheLastHeaders)
{
    LoopbackServer server([](const Http::Request& request) -> LoopbackServer::Reply {
        if (request.url == "/")
            return {.status = 302, .headers = {{"Location", "/there"}, {"Date", "first"}}};
        return {.headers = {{"Date", "second"}}};
    });

    const auto response = Http::SendBlocking({.url = server.Url()});

    EXPECT_TRUE(response.IsSuccess());
    // Both answers carry a Date, so a header kept from the redirect would show here as "first".
    EXPECT_EQ(response.Header("Date"), "second");
}

TEST(Http, GivesUpOnASilentServerAtTheTimeOutOrWhenCanceled)
{
    LoopbackServer silent({.hangs = true});
    EXPECT_EQ(Http::SendBlocking({.url = silent.Url(), .timeoutSeconds = 0.05f}).outcome, Http::Outcome::TimedOut);

    CancellationSource source;
    // The handler cancels once the request has arrived, so the cancel meets a send that is already
    // waiting for its answer.
    LoopbackServer canceling([&](const Http::Request&) {
        source.Cancel();
        return LoopbackServer::Reply{.hangs = true};
    });
    EXPECT_EQ(Http::SendBlocking({.url = canceling.Url()}, source.Token()).outcome, Http::Outcome::Canceled);
}

TEST(Http, FailsOnBadRequestsAndTellsAClosedPortOrAMissingNetworkApart)
{
    LoopbackServer server({.status = 200});
    // A line break in a header's value or in the content type would begin a header of its own, so
    // such requests fail. The server in the last entry is a temporary, gone before the loop
    // starts, so nobody listens at its address.
    const std::vector<std::pair<Http::Request, Http::Outcome>> requests = {
        {{.url = ""}, Http::Outcome::Failed},
        {{.url = "file:///etc/passwd"}, Http::Outcome::Failed},
        {{.url = server.Url(), .headers = {{"key", "k\r\nOther: 1"}}}, Http::Outcome::Failed},
        {{.url = server.Url(), .method = "POST", .contentType = "text/plain\r\nOther: 1"}, Http::Outcome::Failed},
        {{.url = LoopbackServer({.status = 200}).Url()}, Http::Outcome::Unreachable},
    };
    for (const auto& [request, outcome] : requests)
    {
        const auto response = Http::SendBlocking(request);
        EXPECT_EQ(response.outcome, outcome) << request.url;
        EXPECT_NE(response.error, "");
    }
    // Refused requests must fail before anything is sent.
    EXPECT_TRUE(server.Requests().empty());

    // The server still runs, so the outcome comes from this function alone. It stays set for later
    // calls until an empty one replaces it.
    Http::SetReachability([] { return false; });
    EXPECT_EQ(Http::SendBlocking({.url = server.Url()}).outcome, Http::Outcome::Unreachable);
    Http::SetReachability({});
    EXPECT_TRUE(Http::SendBlocking({.url = server.Url()}).IsSuccess());
}

Task<> SendUnsettledInto(Http::Request request, std::optional<Http::Response>* response)
{
    *response = co_await Http::SendUnsettled(request);
}

TEST(Http, NamesTheBodysTypeAndLetsTheGameRunWhileAServerHangs)
{
    LoopbackServer server(
        [](const Http::Request& request) { return LoopbackServer::Reply{.hangs = request.body == "hang"}; });
    const auto response = Http::SendBlocking(
        {.url = server.Url(), .method = "POST", .body = "x", .contentType = "text/plain; charset=utf-8"});
    EXPECT_TRUE(response.IsSuccess());
    EXPECT_EQ(Http::FindHeader(server.Requests().at(0).headers, "Content-Type"), "text/plain; charset=utf-8");

    std::optional<Http::Response> hung;
    const auto hanging = SendUnsettledInto({.url = server.Url(), .method = "POST", .body = "hang"}, &hung);
    Jobs::Settle();
    // The hanging request is the second that the server gets. Frames run until it has arrived, for
    // at most 500 rounds of 2 ms or a little more.
    for (int frame = 0; frame < 500 && server.Requests().size() < 2; ++frame)
    {
        World::RunFrame(0.02f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(server.Requests().size(), 2);
    EXPECT_FALSE(hung);
    // Shutdown cancels the hanging request, and the frame after it lets the task store that
    // outcome.
    Jobs::Shutdown();
    World::RunFrame(0.02f);
    ASSERT_TRUE(hung);
    EXPECT_EQ(hung->outcome, Http::Outcome::Canceled);
}

}
}
