#include "analytics/skarvet/skarvet.h"
#include "analytics/skarvet/skarvet_records.h"
#include "device/settings.h"
#include "engine/storage/data_folder.h"
#include "foundation/core/json/lenient_json.h"
#include "runtime/clock.h"
#include "runtime/jobs.h"

#include <benchmark/benchmark.h>

namespace Tumbletile
{
namespace
{

namespace CoreJson = Tarvella::Core::Json;

/// A match record as the game queues it at the end of each level.
std::string MatchJson(int index)
{
    SkarvetEvents::Match match;
    match.Set(SkarvetEvents::Match::GameMode, "Default");
    match.Set(SkarvetEvents::Match::LevelIndex, index);
    match.Set(SkarvetEvents::Match::Score, 3);
    match.Set(SkarvetEvents::Match::UserEngagementTimeMs, 81234);
    return "{" + match.Serialize() + "}";
}

/// The event file of a client that could not send that many events.
void WriteEventFile(int count)
{
    CoreJson::List events;
    const std::string globals = R"({"user_id":"0f3c9d2e8a7b4c6d9e1f2a3b4c5d6e7f","session_id":)"
                                R"("5d2a7c1e-3b4f-4e6a-9c8d-7f1e2d3c4b5a"})";
    for (int index = 0; index < count; ++index)
        events.push_back(CoreJson::Map{{"globalParametersJson", globals},
                                       {"type", "match"},
                                       {"json", MatchJson(index)},
                                       {"timeCreated", Clock::UtcNow().Ticks()}});
    DataFolder::Write(Skarvet::SaveFileName, CoreJson::Serialize(events));
}

/// The client's part of a launch: it reads the events that the last one left. Nothing listens at the address.
void LaunchWithQueuedEvents(benchmark::State& state)
{
    Device::Settings::Set("skarvet_endpoint", "http://127.0.0.1:9");
    WriteEventFile(static_cast<int>(state.range(0)));
    Skarvet& client = Skarvet::Instance();
    for ([[maybe_unused]] auto iteration : state)
    {
        client.Setup("1f0e2d3c-4b5a-6978-8796-a5b4c3d2e1f0", "0a1b2c3d-4e5f-6a7b-8c9d-0e1f2a3b4c5d",
                     "0f3c9d2e8a7b4c6d9e1f2a3b4c5d6e7f", "5d2a7c1e-3b4f-4e6a-9c8d-7f1e2d3c4b5a");
        client.Start();
    }
    state.counters["queued"] = static_cast<double>(client.QueuedCount());
    Jobs::Settle();
}

/// A record made, checked, queued and handed to the worker that writes the event file, on the main thread.
void QueueAnEvent(benchmark::State& state)
{
    int index = 0;
    for ([[maybe_unused]] auto iteration : state)
    {
        SkarvetEvents::Match match;
        match.Set(SkarvetEvents::Match::GameMode, "Default");
        match.Set(SkarvetEvents::Match::LevelIndex, ++index);
        match.Set(SkarvetEvents::Match::Score, 3);
        match.Set(SkarvetEvents::Match::UserEngagementTimeMs, 81234);
        match.Queue();
    }
    Jobs::Settle();
}

// Once each: the client reads its file only at its first start. The second adds to the thousand that the first read.
BENCHMARK(LaunchWithQueuedEvents)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(QueueAnEvent)->Iterations(1000)->Unit(benchmark::kMicrosecond);

}
}
