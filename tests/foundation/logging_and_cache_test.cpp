/*
 * Exercises the debug log and the data cache on a test engine, checking exact output. The debug
 * tests send lines through Debug and look at two ends: what LogRecorder caught, and what reached
 * the "crash_reports" journal. The cache tests save through DataCache and then look beneath it in
 * Prefs, so the stored encoding is fixed as well as the round trip. DataCacheTest is an alias of
 * the debug fixture, so both groups share its recorder.
 */
#include "device/journal.h"
#include "engine/storage/prefs.h"
#include "foundation/cache/data_cache.h"
#include "foundation/cache/data_cache_storage.h"
#include "foundation/logging/debug.h"
#include "runtime/base64.h"
#include "support/engine_test.h"
#include "support/log_recorder.h"

#include <gmock/gmock.h>

namespace Tumbletile
{

namespace
{

using testing::ElementsAre;

class DebugTest : public EngineTest
{
protected:
    // Reads the journal afresh at each call, so a test can call it again after more logging and
    // see the reports gathered so far.
    static std::vector<std::string> Reported()
    {
        std::vector<std::string> texts;
        for (const Json& entry : Device::Journal::Read("crash_reports"))
            texts.push_back(entry["text"].AsString());
        return texts;
    }

    // The name matters: the breadcrumb is made from the calling function, and a test expects it to
    // end in "DebugTest Sync". Renaming this method or its class breaks that.
    static void Sync() { Debug::LogBreadcrumbFromStack(); }

    LogRecorder log;
};

TEST_F(DebugTest, OffATestDeviceOnlyErrorsPassAndTheFilterIsSetOnce)
{
    // The lambda captures this by reference, so a second call to it would return true. Lines below
    // error level still being dropped shows that Initialize keeps the first answer.
    bool isTestDevice = false;
    Debug::Initialize([&] { return isTestDevice; });
    isTestDevice = true;
    Debug::Log("info");
    Debug::LogWarning("warning");
    Debug::Assert(false, "assert");
    Debug::LogError("error");

    EXPECT_THAT(log.Lines(), ElementsAre("error"));
    EXPECT_TRUE(Debug::IsDebugBuild());
}

TEST_F(DebugTest, APlainLineLeavesABreadcrumbOnlyWithBothSwitches)
{
    Debug::SetBreadcrumbsOnTopOfLogs(true);
    Debug::Log("one switch");
    // From here both switches are on, so "info" and "error" are reported while "one switch" is
    // not. The warning and the formatted error leave no breadcrumb even now.
    Debug::SetBreadcrumbsEnabled(true);
    Debug::Log("info");
    Debug::LogWarning("warning");
    Debug::LogErrorFormat("{0}", "formatted");
    Debug::LogError("error");
    Debug::LogBreadcrumb(&log, "Sync");

    EXPECT_THAT(Reported(), ElementsAre("info", "error", "LogRecorder Sync"));

    Debug::LogBreadcrumbFromStack_Full();
    EXPECT_GT(Reported().size(), 5u);
    // Goes through the helper so that the caller's name is known. Only the last report is
    // compared, because the full stack before it adds a number of entries that is not fixed.
    Sync();
    EXPECT_THAT(Reported().back(), testing::EndsWith("DebugTest Sync"));
}

TEST_F(DebugTest, AHandledExceptionLogsItselfAndIsReportedWithoutBreadcrumbs)
{
    const std::string text = "Handled Exception: LogRecorder\nMessage: oops\nInnerException: FormatException: bad";
    Debug::LogHandledException(HandledException(FormatException("bad"), typeid(log), "oops"));

    // One call writes two lines: the bare text, then the same text tagged and coloured. The
    // journal gets the bare text once, although no breadcrumb switch was set.
    EXPECT_THAT(log.Lines(), ElementsAre(text, "[<b></b>]: <color=#FF00FFFF>Handled exception: " + text + "</color>"));
    EXPECT_THAT(Reported(), ElementsAre(text));
    EXPECT_EQ(HandledException(nullptr).Message(), "Handled Exception: ");

    Debug::Log("plain", std::nullopt);
    EXPECT_EQ(log.Lines().back(), "[<b></b>]: <color=#808080FF>plain</color>");
    EXPECT_THAT(Reported(), ElementsAre(text));
}

using DataCacheTest = DebugTest;

TEST_F(DataCacheTest, StoresInItsExactEncodings)
{
    DataCache::SaveString("text", "año");
    // Saved twice on purpose: the key list checked below must hold "text" once, not twice.
    DataCache::SaveString("text", "año");
    DataCache::SaveString("empty", "");
    // The false keeps this key out of the key list, yet it can still be loaded by name. The int
    // and the long are not listed either.
    DataCache::SaveData("unlisted", std::vector{1, 2}, false);
    DataCache::SaveInt("int", 7);
    DataCache::SaveLong("long", 1LL << 40);

    // Strings are stored as Base64 of their UTF-8 bytes: "año" is four bytes, since ñ takes two,
    // which gives eight characters with two of padding.
    EXPECT_EQ(Prefs::GetString("text"), "YcOxbw==");
    EXPECT_EQ(Prefs::GetInt("int"), 7);
    EXPECT_EQ(Prefs::GetString("long"), "1099511627776");
    EXPECT_EQ(Base64::Decode(Prefs::GetString("data_cache_keylist")), R"({"Ids":["text","empty"]})");
    EXPECT_EQ(DataCache::LoadData<std::vector<int>>("unlisted"), (std::vector{1, 2}));
    EXPECT_TRUE(DataCache::HasData("empty"));
    EXPECT_EQ(DataCache::LoadString("empty"), std::nullopt);
    // The stored text is not a number, so reading it as a long gives 0 instead of throwing.
    EXPECT_EQ(DataCache::GetLong("text"), 0);

    DataCache::RemoveData("text");
    EXPECT_THAT(DataCache::GetIdsList()->ids, ElementsAre("empty"));
}

TEST_F(DataCacheTest, APrettySnapshotShowsWhatIsNotJsonAsItIs)
{
    DataCache::SaveString("version", "1.0.0");
    DataCache::SaveString("list", "[1]");
    const auto entries = DataCache::GetSnapshot().entries;

    // Entries come in the order of saving. "1.0.0" does not parse as JSON and is passed through,
    // while "[1]" is laid out over three lines.
    EXPECT_EQ(entries.at(0).data, "1.0.0");
    EXPECT_EQ(entries.at(1).data, "[\n  1\n]");
}

TEST_F(DataCacheTest, DamageThrowsToAReaderButDoesNotStopSaving)
{
    // The key list is broken before the first save, so SaveString meets it while adding "record".
    // The save must still go through, or the load below would have nothing to fail on.
    Prefs::SetString("data_cache_keylist", "*");
    DataCache::SaveString("record", "{");

    EXPECT_THROW(DataCache::LoadData<DataCache::IdsList>("record"), JsonException);
    std::exception_ptr error;
    EXPECT_FALSE(DataCache::TryDeserialize<DataCache::IdsList>("", &error));
    EXPECT_TRUE(error);
    // The count covers the whole test, so the error is logged once over all the damaged reads
    // above.
    EXPECT_EQ(log.Count("Error deserializing json"), 1);
}

TEST(DataCacheStorageDictTest, KeepsNumbersAsText)
{
    DataCacheStorageDict storage;
    // Written as a long and read as an int, which works because the value is held as text. A
    // deleted key reads as 0, so HasKey is what tells it from a stored zero.
    storage.SetLong("n", -5);
    EXPECT_EQ(storage.GetInt("n"), -5);
    storage.DeleteKey("n");
    EXPECT_FALSE(storage.HasKey("n"));
    EXPECT_EQ(storage.GetLong("n"), 0);
}

}

}
