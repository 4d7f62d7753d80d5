/*
 * Checks the in-game log console, its popup and the masking of secrets. Lines logged on any thread
 * reach the console's entries once the main thread has run frames, so the tests run frames before
 * they look. An error shows the popup unless its text form, message and trace together, is on the
 * suppressed list. The fixture holds the console and the popup of the current launch, which exist
 * only on a test device.
 */
#include "analytics/skarvet/skarvet_logger.h"
#include "app_core/backend/firebase_installations.h"
#include "debug/console/debug_console_manager.h"
#include "debug/console/in_game_debug_log_item_custom.h"
#include "debug/console/in_game_debug_log_manager_custom.h"
#include "debug/console/in_game_debug_popup_custom.h"
#include "debug/test_device_launch.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "foundation/logging/debug.h"
#include "support/game_test.h"

#include <thread>

namespace Tumbletile
{
namespace
{

constexpr std::string_view ApiKey = "1f0e2d3c-4b5a-6978-8796-a5b4c3d2e1f0";
constexpr std::string_view HmacKey = "0a1b2c3d-4e5f-6a7b-8c9d-0e1f2a3b4c5d";

/// One place in the code, so that every line it logs has the same trace.
void LogFromOnePlace(const std::string& message)
{
    Debug::LogError(message);
}

// The body is the same as above on purpose. Only the function's name differs, which gives the same
// message another trace and so makes it another line to the console.
void LogFromAnotherPlace(const std::string& message)
{
    Debug::LogError(message);
}

class LogConsoleTest : public GameTest
{
protected:
    // Extra settings are passed as JSON members with a leading comma, as the masking test does,
    // because they are joined to the members already there.
    void LaunchOnTestDevice(const std::string& settings = "")
    {
        Tumbletile::LaunchOnTestDevice(*this, settings);
        console = InGameDebugLogManagerCustom::Instance();
        popup = DebugConsoleManager::LogPopup();
        // A failed assertion leaves only this helper, not the test that called it. The tests use
        // both references without checking them again.
        ASSERT_TRUE(console && popup);
    }

    /// Logs on a thread of its own, as workers and plug-ins do, and lets the main thread take it in.
    void LogOnWorker(const std::function<void()>& log)
    {
        // Joined before the frames run, so the logging is over when the main thread takes the
        // lines in, and whatever the callback captured by reference is still alive.
        std::thread(log).join();
        RunFrames(3);
    }

    // The pointers lead into the console's own entries, so use them before more lines come in or
    // the log is cleared. Matches keep the order of the entries.
    std::vector<const DebugLogEntry*> EntriesWith(std::string_view text) const
    {
        std::vector<const DebugLogEntry*> found;
        for (const DebugLogEntry& entry : console->Entries())
            if (entry.logString.find(text) != std::string::npos)
                found.push_back(&entry);
        return found;
    }

    Ref<InGameDebugLogManagerCustom> console;
    Ref<InGameDebugPopupCustom> popup;
};

TEST_F(LogConsoleTest, OnlyAnErrorFromAnyThreadShowsThePopupWhichStartsHidden)
{
    LaunchOnTestDevice();
    EXPECT_FALSE(popup->IsShown());

    LogOnWorker([] {
        Debug::Log("a line of information");
        Debug::LogWarning("a warning");
    });
    EXPECT_FALSE(popup->IsShown());
    ASSERT_EQ(EntriesWith("a warning").size(), 1u);
    // A warning is recorded without a trace; the error below has one.
    EXPECT_TRUE(EntriesWith("a warning").front()->stackTrace.empty());

    LogOnWorker([] { LogFromOnePlace("worker failed"); });
    EXPECT_TRUE(popup->IsShown());
    ASSERT_EQ(EntriesWith("worker failed").size(), 1u);
    // The trace starts at the code that logged, by name, without the log's own frames.
    const std::string& trace = EntriesWith("worker failed").front()->stackTrace;
    // The name has to come before the first line break, which means in the top frame. If it is
    // missing, find returns npos, the largest value, and the check fails as well.
    EXPECT_LT(trace.find("LogFromOnePlace"), trace.find('\n')) << trace;
    EXPECT_EQ(trace.find("Log::"), std::string::npos) << trace;
}

TEST_F(LogConsoleTest, ASuppressedLineShowsNoPopupUntilItIsDisclosed)
{
    LaunchOnTestDevice();
    // One lambda is used for every repeat, so the whole call path is the same and the trace does
    // not differ between them.
    const auto logDiskFull = [] { LogFromOnePlace("disk full"); };
    LogOnWorker(logDiskFull);
    Tap("LogPopupButton");
    Until("LogWindow");
    // The window lists the newest line at the bottom, so the last row's button is the line's.
    const DebugLogEntry entry = *EntriesWith("disk full").back();
    // Suppression goes by this text. The entry was copied, not pointed to, because the text is
    // needed again after more lines have arrived.
    console->AddToSuppressedLogs(entry.TextForm());
    Tap("LogClose");
    // Hidden by hand, so that a popup seen later can only come from a line logged after this.
    popup->Hide();

    LogOnWorker(logDiskFull);
    EXPECT_FALSE(popup->IsShown());
    // Suppressing holds back the popup only; the line is still recorded.
    EXPECT_EQ(EntriesWith("disk full").size(), 2u);

    // Another trace is another line.
    LogOnWorker([] { LogFromAnotherPlace("disk full"); });
    EXPECT_TRUE(popup->IsShown());

    popup->Hide();
    console->RemoveFromSuppressedLogs(entry.TextForm());
    LogOnWorker(logDiskFull);
    EXPECT_TRUE(popup->IsShown());
}

TEST_F(LogConsoleTest, TheRowsLabelFollowsItsSuppression)
{
    LaunchOnTestDevice();
    LogFromOnePlace("a line");
    RunFrames(3);
    Tap("LogPopupButton");
    // Counts over all entries, so the check does not depend on which row the tap below reaches.
    const auto suppressed = [this] {
        return std::ranges::count_if(console->Entries(), [this](const DebugLogEntry& entry) {
            return console->CheckIfSuppressed(entry.TextForm());
        });
    };
    Tap("Suppress Popup");
    Until("Disclose Popup");
    EXPECT_GE(suppressed(), 1);
    Tap("Disclose Popup");
    Gone("Disclose Popup");
    EXPECT_EQ(suppressed(), 0);
}

TEST_F(LogConsoleTest, ManyThreadsLogWhileTheMainThreadChangesTheSuppressions)
{
    LaunchOnTestDevice();
    console->ClearLogs();
    // Errors may already have been counted during the launch, so only the growth from here on is
    // compared.
    const int errorsBefore = popup->Errors();
    constexpr int Threads = 4;
    constexpr int Lines = 250;
    // Tells the main thread when the last worker is done. Joining instead would block it, and it
    // has to keep running frames while the workers log.
    std::atomic<int> running = Threads;
    std::vector<std::thread> workers;
    for (int thread = 0; thread < Threads; ++thread)
        workers.emplace_back([&, thread] {
            for (int line = 0; line < Lines; ++line)
                LogFromOnePlace(Format("thread {0} line {1}", thread, line));
            --running;
        });
    for (int frame = 0; running > 0; ++frame)
    {
        console->AddToSuppressedLogs(Format("thread 0 line {0}\n", frame % 3));
        console->RemoveFromSuppressedLogs(Format("thread 0 line {0}\n", (frame + 1) % 3));
        RunFrames(1);
    }
    for (std::thread& worker : workers)
        worker.join();
    // Lines logged just before the workers ended are still to be taken in.
    RunFrames(3);
    // Four threads of 250 lines make 1000 errors. The count includes those whose entries have
    // already been dropped, while the entries stop at MaxEntries.
    EXPECT_EQ(popup->Errors() - errorsBefore, Threads * Lines);
    EXPECT_EQ(console->Entries().size(), InGameDebugLogManagerCustom::MaxEntries);
    // The lines that the window keeps are whole and in each thread's order, up to its last one.
    for (int thread = 0; thread < Threads; ++thread)
    {
        const auto lines = EntriesWith(Format("thread {0} line ", thread));
        // A thread that finished early may have had its last line pushed out by the others.
        if (lines.empty())
            continue;
        int previous = -1;
        for (const DebugLogEntry* entry : lines)
        {
            const int line = std::stoi(entry->logString.substr(entry->logString.rfind(' ') + 1));
            EXPECT_GT(line, previous);
            previous = line;
        }
        // The oldest entries go first, so a thread with a line left must still have its last one,
        // 249.
        EXPECT_EQ(previous, Lines - 1);
    }
}

TEST_F(LogConsoleTest, ClearingEmptiesTheWindowAndTheCounts)
{
    LaunchOnTestDevice();
    LogFromOnePlace("before clearing");
    RunFrames(3);
    Tap("LogPopupButton");
    Tap("LogClear");
    Until("Log (0)");
    Tap("LogClose");
    // The window and the popup show their counts separately, so both have to come back to zero.
    Until("Log 0  Warn 0  Err 0");
}

TEST_F(LogConsoleTest, NoRowNorItsMailCarriesAKeyATokenOrAReceipt)
{
    LaunchOnTestDevice(Format(R"(, "skarvet_api_key": "{0}", "skarvet_hmac_key": "{1}")", ApiKey, HmacKey));
    // The token is logged and searched for below, so there has to be one first.
    RunUntil([] { return !FirebaseInstallations::Instance().Token().empty(); }, "the installation's token");
    const std::string token = FirebaseInstallations::Instance().Token();
    RunSeconds(1.5);
    // Lines from the launch get time to arrive and are then removed, so that exactly the four
    // logged below remain.
    console->ClearLogs();

    LogOnWorker([&] {
        Debug::LogError(Format("sent with {0} and {1}", ApiKey, HmacKey));
        Debug::LogError("token " + token + " refreshed");
        SkarvetLogger().Error(R"(purchase {"receipt":"MIIT-receipt-body","price":1})");
        // A writer that masks nothing itself.
        Debug::LogError(R"(restored {"signed_receipt":"MIIT-signed","id":"a"})");
    });
    ASSERT_EQ(console->Entries().size(), 4u);
    for (const DebugLogEntry& entry : console->Entries())
    {
        const std::string text = entry.TextForm();
        // Both receipts begin with "MIIT", so one search covers the two of them.
        for (const std::string_view secret : {ApiKey, HmacKey, std::string_view(token), std::string_view("MIIT")})
            EXPECT_EQ(text.find(secret), std::string::npos) << text;
        // The mark shows that the value was replaced; the absence of the secret alone would also
        // hold for a line that had lost its text.
        EXPECT_NE(text.find("***"), std::string::npos) << text;
    }

    Tap("LogPopupButton");
    Tap("MailLog");
    const auto rows = World::FindAll<InGameDebugLogItemCustom>();
    ASSERT_GE(rows.size(), 4u);
    for (const auto& row : rows)
        row->EmailTo();
    // The mails are read from the journal of opened addresses. If it is missing the text is empty,
    // which the mailto check below turns into a failure instead of a silent pass.
    const std::string mails = DataFolder::Read("journal/opened_urls.jsonl").value_or("");
    EXPECT_NE(mails.find("mailto:qa"), std::string::npos);
    for (const std::string_view secret : {ApiKey, HmacKey, std::string_view(token), std::string_view("MIIT")})
        EXPECT_EQ(mails.find(secret), std::string::npos) << secret;
}

TEST_F(LogConsoleTest, AKeyIsMaskedFromTheConsolesFirstFrame)
{
    // Written by hand and followed by a plain launch, because the test has to log as soon as the
    // console exists and not after a longer start.
    DataFolder::Write("device.json", R"({"test_device": true)" + Format(R"(, "skarvet_api_key": "{0}")", ApiKey) + "}");
    LaunchGame();
    RunUntil([] { return static_cast<bool>(InGameDebugLogManagerCustom::Instance()); }, "the console");
    console = InGameDebugLogManagerCustom::Instance();
    LogOnWorker([] { Debug::LogError(Format("early with {0}", ApiKey)); });
    const auto lines = EntriesWith("early with");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines.front()->logString.find(ApiKey), std::string::npos) << lines.front()->logString;
}

TEST_F(LogConsoleTest, OffATestDeviceThereIsNoConsole)
{
    LaunchGame();
    Tap("AcceptTerms");
    // Gives a console time to appear, since a check straight after the launch could pass too
    // early.
    RunSeconds(3);
    EXPECT_FALSE(InGameDebugLogManagerCustom::Instance());
    EXPECT_FALSE(DebugConsoleManager::LogPopup());
}

}
}
