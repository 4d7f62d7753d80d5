/*
 * Spoils the save, then blocks file writes, and checks that the player sees a notice each time.
 */
#include "engine/storage/data_folder.h"
#include "engine/storage/prefs.h"
#include "support/game_test.h"

#include <sys/resource.h>

#include <csignal>

namespace Tumbletile
{
namespace
{

using StorageNoticesTest = GameTest;

TEST_F(StorageNoticesTest, ThePlayerIsToldOfADamagedSave)
{
    EarlierLaunch([&] {
        LaunchGame();
        EXPECT_FALSE(Shows("StorageNotice"));
        Prefs::SetInt("probe", 5);
    });
    DataFolder::Write("prefs.db", std::string(4096, 'x'));
    LaunchGame();

    EXPECT_EQ(Prefs::GetInt("probe"), 5);
    Tap("StorageNoticeOk");
    Gone("StorageNotice");
}

TEST_F(StorageNoticesTest, AFullDiskIsShownUntilThereIsRoomAgain)
{
    LaunchGame();
    // Exceeding the file size limit raises SIGXFSZ, which would end the process; ignored, it lets
    // the write fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Only the soft limit drops to 0, since an unprivileged process could not raise a lowered hard
    // limit again.
    const rlimit full{.rlim_cur = 0, .rlim_max = roomy.rlim_max};

    setrlimit(RLIMIT_FSIZE, &full);
    Prefs::SetInt("probe", 5);
    const bool told = TryRunUntil([&] { return Shows("StorageNotice"); }, 5);
    setrlimit(RLIMIT_FSIZE, &roomy);

    EXPECT_TRUE(told);
    Gone("StorageNotice");
}

}
}
