/*
 * Checks the data folder, file reading and the preferences store against real files. Values set
 * through Prefs wait in memory for the end of a frame, so the tests run frames and read the rows
 * back through a second PrefsDatabase. Failures are real too: FullDisk lowers the process's file
 * size limit, and damaged bytes are written over the store. Closing and opening again plays the
 * part of a new launch.
 */
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/file.h"
#include "engine/storage/prefs_files.h"

#include <gmock/gmock.h>

#include <dlfcn.h>
#include <sys/resource.h>

#include <csignal>

namespace Tumbletile
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

/// Makes every write to a file fail while it exists.
class FullDisk
{
public:
    FullDisk()
    {
        // Passing the limit raises SIGXFSZ, which would end the process; ignored, the write fails
        // with an error instead. The soft limit of 0 lets no byte through, and the unchanged hard
        // limit allows the destructor to raise it again.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_before);
        const rlimit none = {0, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }

    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_before); }

private:
    rlimit _before = {};
};

void RunFrames(int count)
{
    for (int frame = 0; frame < count; ++frame)
        World::RunFrame(0.02f);
}

/// What the next launch would find if the game died now.
PrefsDatabase::Rows OnDisk()
{
    return PrefsDatabase(DataFolder::PathOf("prefs.db")).Load().prefs;
}

/// Whether the process has loaded the library of that name.
bool Loaded(const char* library)
{
    // RTLD_NOLOAD gives a handle only if the library is already there, so asking does not load it.
    // The handle counts as a use and has to be closed.
    void* handle = dlopen(library, RTLD_NOW | RTLD_NOLOAD);
    if (handle != nullptr)
        dlclose(handle);
    return handle != nullptr;
}

void PlayAndQuit(int level)
{
    Prefs::Open();
    Prefs::SetInt("level", level);
    // A failed ASSERT leaves only this helper; the test that called it goes on.
    ASSERT_TRUE(Prefs::Close());
}

TEST(DataFolder, RefusesNamesThatLeaveIt)
{
    for (const char* name : {"../x", "a/../../x", "/tmp/x", ".."})
        EXPECT_THROW(DataFolder::Write(name, ""), ArgumentException) << name;
}

TEST(File, ReadsAFileWholeWhateverItsSizeSays)
{
    for (const std::size_t size : {0, 1, 4095, 4096, 4097, 300000})
    {
        std::string contents(size, 'x');
        // The letters repeat after 182 bytes, which does not divide 4096, so a block that is lost
        // or read twice shows as a difference.
        for (std::size_t at = 0; at < size; at += 7)
            contents[at] = static_cast<char>('a' + at % 26);
        DataFolder::Write("sized", contents);
        EXPECT_EQ(File(DataFolder::PathOf("sized"), File::Mode::Read).ReadAll(), contents) << size;
    }
    // A file of the system that gives no size and holds more than one block.
    const std::string maps = File("/proc/self/maps", File::Mode::Read).ReadAll();
    EXPECT_GT(maps.size(), 4096u);
    EXPECT_EQ(maps.back(), '\n');
}

TEST(DataFolder, AFailedWriteLeavesTheOldFileWhole)
{
    DataFolder::Write("cache/a..b", "old");
    {
        FullDisk full;
        EXPECT_THROW(DataFolder::Write("cache/a..b", "new"), StorageException);
    }
    EXPECT_EQ(DataFolder::Read("cache/a..b"), "old");
    EXPECT_THAT(DataFolder::List("cache"), ElementsAre("cache/a..b"));
}

TEST(Prefs, ValuesKeepTheirTypesAcrossLaunches)
{
    // The length is given because the text holds a zero byte, where a plain literal would end: 4
    // single bytes and 2 for the é.
    const std::string text("12\0'é", 6);
    Prefs::Open();
    Prefs::SetInt("int", INT_MIN);
    Prefs::SetFloat("whole", 2);
    Prefs::SetFloat("float", 0.1f);
    Prefs::SetString("digits", "12");
    Prefs::SetString("text", text);
    Prefs::SetString("empty", "");
    Prefs::Save();
    ASSERT_TRUE(Prefs::Close());
    Prefs::Open();

    EXPECT_EQ(Prefs::GetInt("int"), INT_MIN);
    EXPECT_EQ(Prefs::GetFloat("whole"), 2);
    EXPECT_EQ(Prefs::Describe("float"), "0.1");
    EXPECT_EQ(Prefs::GetString("text"), text);
    EXPECT_EQ(Prefs::GetString("empty", "absent"), "");
    // Types are not converted: digits in a string, or a whole float, give the default when read as
    // an int.
    EXPECT_EQ(Prefs::GetInt("digits", -1), -1);
    EXPECT_EQ(Prefs::GetInt("whole", -1), -1);
    EXPECT_EQ(Prefs::GetString("int", "other"), "other");
}

TEST(Prefs, AFrameLandsAtItsEndAndDeleteAllSparesTheRecords)
{
    PlayAndQuit(3);
    Prefs::Open();
    Prefs::SetRecord("store", "{}");
    Prefs::DeleteAll();
    Prefs::SetInt("coins", 5);
    // Still the last launch's state: the deletion and the new value wait for the end of the frame
    // and land together.
    EXPECT_EQ(OnDisk(), (PrefsDatabase::Rows{{"level", 3}}));

    RunFrames(1);

    EXPECT_EQ(OnDisk(), (PrefsDatabase::Rows{{"coins", 5}}));
    Prefs::Close();
    Prefs::Open();
    EXPECT_EQ(Prefs::GetRecord("store"), "{}");
}

TEST(Prefs, ACommitThatWritesTakesWhatItsListenersAddAndAStillFrameWritesNothing)
{
    int raised = 0;
    // Writes while a commit is under way. The value joins that commit; if it counted as a new
    // change, the next frames would commit again and "commits" would pass 1.
    Prefs::OnCommitting().Add([&] { Prefs::SetInt("commits", ++raised); });
    Prefs::SetInt("coins", 1);
    RunFrames(3);
    EXPECT_EQ(raised, 0) << "a store that is not open commits nothing";

    Prefs::Open();
    RunFrames(3);
    EXPECT_EQ(OnDisk(), (PrefsDatabase::Rows{{"coins", 1}, {"commits", 1}}));

    Prefs::SetRecord("store", "{}");
    RunFrames(3);
    // The record caused the second commit. Setting "coins" to the value it already has causes
    // none, so "commits" stays at 2.
    Prefs::SetInt("coins", 1);
    RunFrames(3);
    EXPECT_EQ(OnDisk(), (PrefsDatabase::Rows{{"coins", 1}, {"commits", 2}}));
}

TEST(Prefs, AFailedWriteIsReportedOnceAndTriedAgain)
{
    std::vector<std::string> notices;
    Prefs::OnWriteFailed().Add([&] { notices.push_back("failed"); });
    Prefs::OnWriteRecovered().Add([&] { notices.push_back("recovered"); });
    Prefs::Open();
    {
        FullDisk full;
        Prefs::SetInt("coins", 5);
        // 100 frames of 0.02 are two seconds of failure, yet they give one notice. No frame
        // follows "level" here, so it is saved together with "coins" once the limit is lifted.
        RunFrames(100);
        Prefs::SetInt("level", 2);
    }
    EXPECT_TRUE(OnDisk().empty());

    RunFrames(100);

    EXPECT_THAT(notices, ElementsAre("failed", "recovered"));
    EXPECT_EQ(OnDisk(), (PrefsDatabase::Rows{{"coins", 5}, {"level", 2}}));
}

TEST(Prefs, EachDamagedFileIsSetAsideAndTheGoodCopyRestored)
{
    PlayAndQuit(7);
    const std::string sound = *DataFolder::Read("prefs.db");
    // Foreign bytes, an empty file, two files cut short, and one whose first 4096 bytes, with
    // SQLite's header, are sound while the rest is not.
    const std::vector<std::string> damages = {std::string(5000, 'x'), "", sound.substr(0, 5000),
                                              sound.substr(0, sound.size() - 1),
                                              sound.substr(0, 4096) + std::string(sound.size() - 4096, '\xff')};
    for (const std::string& damage : damages)
    {
        DataFolder::Write("prefs.db", damage);
        // Each round needs the good copy to have survived the round before.
        EXPECT_EQ(Prefs::Open(), Prefs::Condition::Restored);
        EXPECT_EQ(Prefs::GetInt("level"), 7);
        Prefs::Close();
    }
    for (std::size_t index = 0; index < damages.size(); ++index)
        EXPECT_EQ(DataFolder::Read("prefs.db.damaged-" + std::to_string(index + 1)), damages[index]);
}

TEST(Prefs, StartsEmptyWhenTheGoodCopyIsDamagedToo)
{
    PlayAndQuit(7);
    DataFolder::Write("prefs.db", std::string(5000, 'x'));
    DataFolder::Write("prefs.db.good", std::string(5000, 'y'));

    EXPECT_EQ(Prefs::Open(), Prefs::Condition::Lost);

    EXPECT_FALSE(Prefs::HasKey("level"));
    Prefs::SetInt("level", 1);
    EXPECT_TRUE(Prefs::Commit());
}

TEST(Prefs, RefusesASecondCopyOfTheGame)
{
    // Its mere existence makes both ways of opening throw, so it has to live to the end of the
    // test.
    const PrefsFiles otherCopy;
    EXPECT_THAT([] { Prefs::Open(); }, testing::ThrowsMessage<StorageException>(HasSubstr("already running")));
    EXPECT_THAT([] { Prefs::StartOpening(); }, testing::ThrowsMessage<StorageException>(HasSubstr("already running")));
}

TEST(Prefs, LoadsBesideOtherWorkUntilOpenAndKeepsWhatWasWrittenMeanwhile)
{
    PlayAndQuit(7);
    Prefs::StartOpening();
    // Set before the stored rows are taken in: they bring "level" and must not wipe "coins".
    Prefs::SetInt("coins", 40);
    EXPECT_EQ(Prefs::Open(), Prefs::Condition::Sound);
    EXPECT_EQ(Prefs::GetInt("level"), 7);
    EXPECT_EQ(Prefs::GetInt("coins"), 40);
    RunFrames(1);
    EXPECT_EQ(OnDisk(), (PrefsDatabase::Rows{{"coins", 40}, {"level", 7}}));

    // Closed before it was opened, it still writes what it was given.
    ASSERT_TRUE(Prefs::Close());
    Prefs::StartOpening();
    Prefs::SetInt("level", 8);
    ASSERT_TRUE(Prefs::Close());
    EXPECT_EQ(OnDisk(), (PrefsDatabase::Rows{{"coins", 40}, {"level", 8}}));
}

TEST(Prefs, TheDatabaseLibraryIsLoadedByTheFirstOpeningNotWithTheProgram)
{
    // Needs a process in which nothing has loaded SQLite yet.
    EXPECT_FALSE(Loaded("libsqlite3.so.0"));
    Prefs::StartOpening();
    EXPECT_EQ(Prefs::Open(), Prefs::Condition::Sound);
    EXPECT_TRUE(Loaded("libsqlite3.so.0"));
}

TEST(Prefs, OpeningStartsTheLogSoThatTheFirstCommitNeedNotWaitForIt)
{
    PlayAndQuit(7);
    // After a close the log is absent or empty, so what is found below comes from Open and not
    // from the session before.
    ASSERT_FALSE(DataFolder::Read("prefs.db-wal").value_or("").size() > 0);

    Prefs::Open();

    EXPECT_GT(DataFolder::Read("prefs.db-wal").value_or("").size(), 0u);
    EXPECT_EQ(OnDisk(), (PrefsDatabase::Rows{{"level", 7}}));
    Prefs::SetInt("level", 8);
    RunFrames(1);
    EXPECT_EQ(OnDisk(), (PrefsDatabase::Rows{{"level", 8}}));
}

TEST(Prefs, AStoreThatCannotBeMadeFailsWhereItIsOpened)
{
    const FullDisk full;
    // StartOpening itself does not throw. Open brings the failure out as an exception, Close
    // without an Open as false.
    Prefs::StartOpening();
    EXPECT_THROW(Prefs::Open(), StorageException);
    Prefs::StartOpening();
    EXPECT_FALSE(Prefs::Close());
}

}
}
