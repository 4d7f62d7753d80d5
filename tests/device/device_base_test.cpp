/*
 * Checks what the simulated device services are built on: settings from device.json, a journal of
 * limited size, answers that come in later frames, and services whose state outlives the object.
 * The fixture gathers the log, so that tests with damaged data can demand exactly one line about
 * it while default values take over.
 */
#include "device/journal.h"
#include "device/later.h"
#include "device/service.h"
#include "device/settings.h"
#include "device/stored_record.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "runtime/jobs.h"
#include "runtime/main_thread.h"

#include <gmock/gmock.h>

namespace Tumbletile::Device
{
namespace
{

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class DeviceBase : public testing::Test
{
protected:
    // The listener holds `this`, so it has to be removed before `_log` is destroyed.
    ~DeviceBase() override { Log::RemoveListener(_listener); }

    std::vector<std::string> _log;
    // Declared after `_log`, so that the list exists before the first line can arrive.
    Log::ListenerId _listener = Log::AddListener([this](LogLevel, std::string_view line) { _log.emplace_back(line); });
};

/// A service as docs/device.md describes them.
class Turnstile : public Service<Turnstile>
{
public:
    static std::unique_ptr<Turnstile> MakeLocal();
    virtual int Pass() = 0;
};

class LocalTurnstile : public Turnstile
{
public:
    int Pass() override
    {
        // Counts first and then reads, so the result includes the present pass.
        _passes.Update([](int& passes) { ++passes; });
        return _passes.Get();
    }

private:
    StoredRecord<int> _passes{"turnstile"};
};

std::unique_ptr<Turnstile> Turnstile::MakeLocal()
{
    return std::make_unique<LocalTurnstile>();
}

TEST_F(DeviceBase, AWrongTypeGivesOneLineAndSparesTheOtherSettings)
{
    DataFolder::Write("device.json", R"({"online": "no", "tablet": true})");

    EXPECT_TRUE(Settings::Online());
    // Asked twice on purpose: the second reading must not log again.
    EXPECT_TRUE(Settings::Online());
    EXPECT_TRUE(Settings::IsOn("tablet"));
    EXPECT_THAT(_log, ElementsAre(AllOf(HasSubstr("device.json"), HasSubstr("online"))));
}

TEST_F(DeviceBase, ABrokenFileGivesOneLineAndSettingsCanStillBeChanged)
{
    DataFolder::Write("device.json", R"({"online": fal)");
    EXPECT_TRUE(Settings::Online());

    Settings::SetFromText("online", "false");
    Settings::SetFromText("country", "ES");

    EXPECT_FALSE(Settings::Online());
    EXPECT_EQ(Settings::GetString("country"), "ES");
    EXPECT_THAT(_log, ElementsAre(HasSubstr("device.json")));
}

TEST_F(DeviceBase, TheJournalKeepsTheNewestEntriesInOrder)
{
    // An entry takes a little over two fifths of the limit, so five cannot all stay and the oldest
    // have to go.
    const std::string padding(Journal::MaxBytes * 2 / 5, 'x');
    for (int number = 1; number <= 5; ++number)
        Journal::Write("calls", Json::Object({{"number", number}, {"padding", padding}}));

    std::vector<int> numbers;
    for (const Json& entry : Journal::Read("calls"))
        numbers.push_back(entry["number"].AsInt());
    EXPECT_THAT(numbers, ElementsAre(3, 4, 5));
}

TEST_F(DeviceBase, AnswersComeInLaterFramesInOrderAndOnTheirThread)
{
    std::string heard;
    Later([&] { heard += "late "; }, 0.25f);
    Later([&] {
        heard += "first ";
        LaterOnWorker([&] { heard += MainThread::IsCurrent() ? "main " : "worker "; });
        LaterOnWorker([&] { heard += "next "; });
    });
    Later([&] { heard += "second "; });

    // "late" was asked for first, but its 0.25 seconds put it in the fourth frame of 0.1. The
    // worker's answers, requested during the first frame, come in the second. Settling the jobs
    // lets them finish before the next mark is written.
    for (int frame = 0; frame < 4; ++frame)
    {
        heard += "| ";
        World::RunFrame(0.1f);
        Jobs::Settle();
    }
    EXPECT_EQ(heard, "| first second | worker next | | late ");
}

TEST_F(DeviceBase, AServiceKeepsItsStateAndStartsAfreshFromABrokenOne)
{
    Turnstile::Get().Pass();
    // The new object reads the same record, so its first pass is number 2. After the broken record
    // it counts from 0 again.
    Turnstile::Replace<LocalTurnstile>();
    EXPECT_EQ(Turnstile::Get().Pass(), 2);

    Prefs::SetRecord("turnstile", "{");
    Turnstile::Replace<LocalTurnstile>();
    EXPECT_EQ(Turnstile::Get().Pass(), 1);
    EXPECT_THAT(_log, ElementsAre(HasSubstr("turnstile")));
}

}
}
