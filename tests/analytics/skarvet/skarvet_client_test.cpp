/*
 * Tests the Skarvet client against a collector that listens on this machine and checks the
 * signature of each package. A test calls Setup, then Start, then queues events, and the client
 * sends them in packages while frames run. Frames advance the game's clock, but the exchange with
 * the collector takes real time, so the tests wait with RunUntilReal instead of a fixed number of
 * frames. Most checks compare two views: what the collector accepted, and what the client still
 * has queued or in flight.
 */
#include "analytics/skarvet/skarvet.h"
#include "analytics/skarvet/skarvet_collector.h"
#include "analytics/skarvet/skarvet_datadog.h"
#include "device/settings.h"
#include "engine/storage/data_folder.h"
#include "foundation/core/events/event_dispatcher.h"
#include "support/engine_test.h"
#include "support/log_recorder.h"

#include <gtest/gtest.h>

#include <numeric>

namespace Tumbletile
{
namespace
{

/// A client that sends to a collector on this machine.
class SkarvetClientTest : public EngineTest
{
protected:
    // The collector is a member, so it already listens when this body asks for its address. The
    // endpoint has to be set before a test calls Setup.
    SkarvetClientTest()
    {
        // As the game's start does.
        Http::SetReachability(Device::Settings::Online);
        Device::Settings::Set("skarvet_endpoint", collector.Url());
    }

    // The collector records a package before the client has dealt with the answer. Waiting for
    // delivery alone would therefore leave the client's counts unsettled, and tests that read them
    // wait for this as well.
    bool IsIdle() const { return client.QueuedCount() + client.InFlightCount() == 0; }

    void StartClient()
    {
        client.Setup(std::string(SkarvetCollector::ApiKey), std::string(SkarvetCollector::HmacKey), "user-1",
                     "session-1");
        client.Start();
    }

    void QueueProbe(int number) { client.Queue("probe", "{\"n\":" + std::to_string(number) + "}"); }

    // The qualified name is needed because this member hides the free function of the same name,
    // and an unqualified call with two arguments would not compile.
    bool RunUntilReal(const std::function<bool()>& condition) { return Tumbletile::RunUntilReal(*this, condition); }

    // The numbers come in order of arrival and from accepted packages only, so a lost, repeated or
    // reordered probe shows up in the list.
    std::vector<int> ProbesDelivered() const
    {
        std::vector<int> numbers;
        for (const Json& probe : collector.EventsOf("probe"))
            numbers.push_back(probe.At("n").AsInt());
        return numbers;
    }

    SkarvetCollector collector;
    Skarvet& client = Skarvet::Instance();
};

// A package holds at most 20 events here. The 25 probes and a_first therefore leave as 20 probes,
// then 5 probes together with a_first.
TEST_F(SkarvetClientTest, SendsOneSignedPackageEachTickWithTheGlobalParametersAndTheEventsByType)
{
    StartClient();
    for (int number = 0; number < 25; ++number)
        QueueProbe(number);
    client.Queue("a_first", "{ }");
    // Stops just short of the tick: a full package's worth of events is waiting, and still nothing
    // may leave early.
    RunSeconds(4.9);
    EXPECT_TRUE(collector.Requests().empty());

    ASSERT_TRUE(RunUntilReal([&] { return collector.Packages().size() == 2; }));
    const std::vector<Json> packages = collector.Packages();
    EXPECT_EQ(packages.at(0).At("events").At("probe").Size(), 20);
    EXPECT_EQ(packages.at(1).At("events").At("probe").Size(), 5);
    // Types are sorted by name within a package, so a_first leads although it was queued last.
    EXPECT_EQ(packages.at(1).At("events").Members().front().name, "a_first");
    std::vector<std::string> members;
    const Json first = collector.EventsOf("a_first").at(0);
    for (const JsonMember& member : first.Members())
        members.push_back(member.name);
    // The event was queued as an empty object, so these two members are what the client adds by
    // itself. The space between the braces checks that no stray comma results.
    EXPECT_EQ(members, (std::vector<std::string>{"timestamp", "event_age"}));
    const Json& globals = packages.at(0).At("global_parameters");
    EXPECT_EQ(globals.At("user_id").AsString(), "user-1");
    EXPECT_EQ(globals.At("session_id").AsString(), "session-1");
    EXPECT_EQ(globals.Members().front().name, "timestamp");
    EXPECT_EQ(ProbesDelivered().size(), 25);

    const Http::Request request = collector.Requests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(Http::FindHeader(request.headers, "Accept"), "application/json");
    EXPECT_EQ(Http::FindHeader(request.headers, "Content-Type"), "text/plain; charset=utf-8");
    // The collector answers 400 to a wrong checksum or key, so a count of zero means that both
    // packages were signed correctly.
    EXPECT_EQ(collector.CountOf(400), 0);
    ASSERT_TRUE(RunUntilReal([&] { return IsIdle(); }));
    // Gives the client one more frame after the last answer to write its emptied queue to the save
    // file.
    RunFrames(1);
    EXPECT_EQ(DataFolder::Read(Skarvet::SaveFileName), "[]");
}

// The probe is queued first but must be overtaken. The two opening records leave in a package
// each, and the probe follows in the third at the tick.
TEST_F(SkarvetClientTest, TheRecordsThatOpenASessionLeaveAtOnceAndTheRestWaitForTheTick)
{
    StartClient();
    QueueProbe(1);
    client.Queue("init", R"({"platform":"android"})");
    client.Queue("client_init", R"({"platform":"android"})");
    ASSERT_TRUE(RunUntilReal([&] { return collector.Packages().size() == 2; }));
    EXPECT_EQ(collector.EventsOf("init").size(), 1);
    EXPECT_EQ(collector.EventsOf("client_init").size(), 1);
    EXPECT_TRUE(ProbesDelivered().empty());
    ASSERT_TRUE(RunUntilReal([&] { return ProbesDelivered().size() == 1; }));
    EXPECT_EQ(collector.Packages().size(), 3);
}

// Each round sends one probe, numbered by its place in the table, and checks whether the client
// still has it after the answer. A 400 or a 302 loses the probe for good, while a 503 puts it back
// in the queue.
TEST_F(SkarvetClientTest, KeepsWhatTheServerCouldNotTakeAndDropsWhatItRefused)
{
    struct Case
    {
        int status;
        bool isKept;
    };
    StartClient();
    const std::vector<Case> cases = {{400, false}, {302, false}, {503, true}, {200, false}};
    for (std::size_t index = 0; index < cases.size(); ++index)
    {
        const Case& answer = cases[index];
        // Counts are cumulative, so each round compares with the number before it. In the last
        // round a 200 has already been counted, from the second delivery of probe 2.
        const int answeredBefore = collector.CountOf(answer.status);
        collector.Answer(answer.status);
        QueueProbe(static_cast<int>(index));
        ASSERT_TRUE(RunUntilReal([&] {
            // The status is recorded before the client has handled the answer. The queue may be
            // checked only once nothing is in flight.
            return collector.CountOf(answer.status) > answeredBefore && client.InFlightCount() == 0;
        })) << answer.status;
        EXPECT_EQ(client.QueuedCount(), answer.isKept ? 1 : 0) << answer.status;
        if (answer.isKept)
        {
            collector.Answer(200);
            ASSERT_TRUE(RunUntilReal([&] { return IsIdle(); }));
        }
    }
    // Probes 0 and 1 were refused. Probe 2 arrived at its second attempt and probe 3 at its first.
    EXPECT_EQ(ProbesDelivered(), (std::vector{2, 3}));
}

// Three events would fit in one package, but the change of session after the first splits them
// into two. The quote and the backslash in the last type name must be escaped when it becomes a
// JSON key, or the package could not be parsed.
TEST_F(SkarvetClientTest, APackageNeverMixesSessionsAndAnyTypeNameKeepsItWhole)
{
    StartClient();
    QueueProbe(1);
    client.SetSessionId("session-2");
    QueueProbe(2);
    client.Queue("odd\"type\\", R"({"n":3})");
    ASSERT_TRUE(RunUntilReal([&] { return collector.Packages().size() == 2 && IsIdle(); }));

    const std::vector<Json> packages = collector.Packages();
    EXPECT_EQ(packages.at(0).At("global_parameters").At("session_id").AsString(), "session-1");
    EXPECT_EQ(packages.at(0).At("events").At("probe").Size(), 1);
    EXPECT_EQ(packages.at(1).At("global_parameters").At("session_id").AsString(), "session-2");
    EXPECT_EQ(packages.at(1).At("events").At("odd\"type\\").At(0).At("n").AsInt(), 3);
    EXPECT_EQ(collector.CountOf(400), 0);
}

// The reporter works without Setup or Start of the client, so the metric is the first request that
// the collector sees.
TEST_F(SkarvetClientTest, HealthMetricsGoToTheirOwnPathAndAreDroppedOffline)
{
    using Datadog = SkarvetDatadog;
    const auto send = [](const std::string& name) {
        SkarvetDatadogReporter::Instance().SendCounterMetric(name, Datadog::SampleRate::HundredPercent,
                                                             {Datadog::Tag("status_code", "200")}, 1);
    };
    Device::Settings::Set("online", false);
    send("offline_metric");
    // Gives the offline metric time to be handled while the network is still off. Otherwise it
    // might be sent after the switch back.
    RunSeconds(1);
    Device::Settings::Set("online", true);
    send("online_metric");
    ASSERT_TRUE(RunUntilReal([&] { return !collector.Metrics().empty(); }));
    // Waits a little longer, so that a metric which had been kept instead of dropped would arrive
    // and break the count of one.
    RunSeconds(1);

    ASSERT_EQ(collector.Metrics().size(), 1);
    const Json metric = collector.Metrics().at(0);
    EXPECT_EQ(metric.At("global").At("appId").AsString(), "kvskarvet");
    EXPECT_EQ(metric.At("events").At(0).At("name").AsString(), "kvskarvet.online_metric");
    EXPECT_EQ(metric.At("events").At(0).At("instances").At(0).ToString(),
              R"({"value":1,"tags":[{"tagVal":"200","tagName":"status_code"}]})");
    const Http::Request request = collector.Requests().at(0);
    EXPECT_EQ(request.url, "/client_metrics");
    EXPECT_EQ(Http::FindHeader(request.headers, "Content-Type"), "text/plain; charset=utf-8");
}

// A refused signature must not lead to endless retries: the probe is dropped after a single 400.
TEST_F(SkarvetClientTest, ABadChecksumIsRefused)
{
    client.Setup(std::string(SkarvetCollector::ApiKey), "another key", "user-1", "session-1");
    client.Start();
    QueueProbe(1);
    ASSERT_TRUE(RunUntilReal([&] { return collector.CountOf(400) == 1 && client.InFlightCount() == 0; }));
    EXPECT_EQ(client.QueuedCount(), 0);
    EXPECT_TRUE(collector.Packages().empty());
}

TEST_F(SkarvetClientTest, AHungExchangeHoldsUpNeitherTheFramesNorTheNextPackages)
{
    // The short timeout lets the client give up on the hung exchange within the test's waiting
    // time.
    client.SetRequestTimeout(1);
    StartClient();
    collector.Answer(200, "{}", true);
    QueueProbe(1);
    ASSERT_TRUE(RunUntilReal([&] { return client.InFlightCount() == 1; }));
    // One second of the game's clock normally passes much faster than a real one. If a frame
    // waited for the hung exchange, the real time would go past half a second.
    const auto frames = std::chrono::steady_clock::now();
    RunSeconds(1);
    EXPECT_LT(std::chrono::steady_clock::now() - frames, std::chrono::milliseconds(500));

    collector.Answer(200);
    // The collector does not record a package that it left hanging. The single probe in the list
    // is thus the second attempt, made after the timeout.
    ASSERT_TRUE(RunUntilReal([&] { return ProbesDelivered() == std::vector{1} && IsIdle(); }));
}

TEST_F(SkarvetClientTest, WithoutANetworkOrAServerTheEventsWaitAndGoLater)
{
    LogRecorder log;
    // The temporary server is destroyed at the end of this statement, so the address is well
    // formed but nothing listens there any more.
    const std::string closed = LoopbackServer(LoopbackServer::Reply{}).Url("");
    Device::Settings::Set("skarvet_endpoint", closed);
    StartClient();
    QueueProbe(1);
    ASSERT_TRUE(RunUntilReal([&] { return log.Count("Unable to reach Skarvet server") > 0; }));
    EXPECT_EQ(client.QueuedCount(), 1);

    Device::Settings::Set("skarvet_endpoint", collector.Url());
    // Setup runs again after the endpoint has changed, this time with the keys alone. The probe
    // from before must still be in the queue afterwards.
    client.Setup(std::string(SkarvetCollector::ApiKey), std::string(SkarvetCollector::HmacKey));
    Device::Settings::Set("online", false);
    // Long enough for a tick to pass while offline. The wait after it lets an exchange that is
    // still open come to its end before the counts are read.
    RunSeconds(11);
    RunUntilReal([&] { return client.InFlightCount() == 0; });
    EXPECT_TRUE(collector.Requests().empty());
    EXPECT_EQ(client.QueuedCount(), 1);

    Device::Settings::Set("online", true);
    ASSERT_TRUE(RunUntilReal([&] { return ProbesDelivered() == std::vector{1}; }));
    EXPECT_EQ(log.Count("Exception caught"), 0);
}

// Setup without a user leaves the id pending, and this holds back even "init", which otherwise
// leaves at once. The caller of TransmitWithResponse is told about the delay, yet its event stays
// queued. When the event is delivered later, the callback is not run a second time.
TEST_F(SkarvetClientTest, WhileTheUserIsPendingNothingLeavesAndThenEverythingGoesUnderTheRealId)
{
    client.Setup(std::string(SkarvetCollector::ApiKey), std::string(SkarvetCollector::HmacKey));
    client.SetSessionId("session-1");
    client.Start();
    std::vector<Skarvet::TransmitResponseError> answers;
    client.Queue("init", R"({"n":1})");
    client.TransmitWithResponse("probe", R"({"n":2})",
                                [&](const Skarvet::TransmitResponse& answer) { answers.push_back(answer.error); });
    RunSeconds(11);
    EXPECT_TRUE(collector.Requests().empty());
    EXPECT_EQ(client.QueuedCount(), 2);
    EXPECT_EQ(answers, std::vector{Skarvet::TransmitResponseError::FailedToTransmitPendingUserId});

    client.SetUserId("user-1");
    ASSERT_TRUE(RunUntilReal([&] { return collector.Events().size() == 2 && IsIdle(); }));
    for (const Json& package : collector.Packages())
        EXPECT_EQ(package.At("global_parameters").At("user_id").AsString(), "user-1");
    EXPECT_EQ(collector.EventsOf("init").at(0).At("n").AsInt(), 1);
    EXPECT_EQ(answers.size(), 1);
}

// The first answer has two contents: the number 1 is logged and skipped, and the object is kept.
// The second answer has an empty body, which is a parse error for the caller and is not published.
// Its event still counts as delivered and is not sent again.
TEST_F(SkarvetClientTest, TheAnswerBringsItsContentsAndAnAnswerThatIsNoObjectIsReportedAndNotPublished)
{
    LogRecorder log;
    int published = 0;
    Tarvella::Core::GlobalEventDispatcher().AddSubscriber(
        std::string(SkarvetServerResponse::EventDispatcherEventName),
        [&](const std::string&, const std::vector<std::any>&) { ++published; }, this);
    StartClient();
    std::vector<Skarvet::TransmitResponse> answers;
    const auto keep = [&](const Skarvet::TransmitResponse& answer) { answers.push_back(answer); };

    collector.Answer(200, R"({"content":[1,{"type":"user_property","name":"segment","value":"b"}]})");
    client.TransmitWithResponse("probe", R"({"n":1})", keep);
    ASSERT_TRUE(RunUntilReal([&] { return answers.size() == 1; }));
    EXPECT_EQ(answers.at(0).error, Skarvet::TransmitResponseError::None);
    ASSERT_TRUE(answers.at(0).response);
    EXPECT_EQ(answers.at(0).response->userId, "user-1");
    EXPECT_EQ(answers.at(0).response->originClientEvents, std::set<std::string>{"probe"});
    ASSERT_EQ(answers.at(0).response->contents.size(), 1);
    EXPECT_EQ(log.Count("Invalid content format 1"), 1);
    EXPECT_EQ(published, 1);

    collector.Answer(200, "");
    client.TransmitWithResponse("probe", R"({"n":2})", keep);
    ASSERT_TRUE(RunUntilReal([&] { return answers.size() == 2 && IsIdle(); }));
    EXPECT_EQ(answers.at(1).error, Skarvet::TransmitResponseError::FailedToParseResponseFromServer);
    EXPECT_EQ(published, 1);
    EXPECT_EQ(ProbesDelivered(), (std::vector{1, 2}));
    // The subscriber refers to a local variable and the dispatcher is global, so it has to be
    // removed before the test returns.
    Tarvella::Core::GlobalEventDispatcher().RemoveSubscriber(this);
}

// The 25 probes need more than one package. If a failed package went to the back of the queue, the
// list would begin with 20 and end with 19.
TEST_F(SkarvetClientTest, WhatTheServerCouldNotTakeGoesOutBeforeWhatCameLater)
{
    LogRecorder log;
    Device::Settings::Set("skarvet_endpoint", LoopbackServer(LoopbackServer::Reply{}).Url(""));
    StartClient();
    for (int number = 0; number < 25; ++number)
        QueueProbe(number);
    ASSERT_TRUE(RunUntilReal([&] { return log.Count("Unable to reach Skarvet server") > 0; }));
    ASSERT_EQ(client.QueuedCount(), 25);

    Device::Settings::Set("skarvet_endpoint", collector.Url());
    client.Setup(std::string(SkarvetCollector::ApiKey), std::string(SkarvetCollector::HmacKey));
    ASSERT_TRUE(RunUntilReal([&] { return ProbesDelivered().size() == 25 && IsIdle(); }));
    std::vector<int> inOrder(25);
    std::iota(inOrder.begin(), inOrder.end(), 0);
    EXPECT_EQ(ProbesDelivered(), inOrder);
}

}
}
