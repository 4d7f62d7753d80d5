/*
 * Launches small games through the driver and checks the order of hooks, the choice of the first
 * scene and which addresses may be opened. A component and a few lambdas append a word to one list
 * as they are called. The test compares that list and empties it between steps, so each comparison
 * sees only what the last step caused.
 */
#include "drive/driver.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/prefs.h"

#include <gmock/gmock.h>

namespace Tumbletile
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

// Notes the engine's calls to it in a list it does not own. The list must outlive the component,
// whose last entry comes as it is destroyed; the test therefore declares it before the driver.
class Witness : public Component
{
public:
    explicit Witness(std::vector<std::string>* seen) : _seen(*seen) {}

    void OnCreate() override { _seen.push_back("create"); }
    void OnStart() override { _seen.push_back("start"); }
    void OnApplicationFocus(bool focused) override { _seen.push_back(focused ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { _seen.push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { _seen.push_back("quit"); }
    void OnDestroy() override { _seen.push_back("destroy"); }

private:
    std::vector<std::string>& _seen;
};

TEST(Launch, RunsThePhasesInOrderPastAFailingHookAndQuitsInOrder)
{
    std::vector<std::string> seen;
    const auto note = [&](std::string text) { return [&seen, text] { seen.push_back(text); }; };
    Scenes::Register("First", [&] { SceneObject::Create("Witness")->Add<Witness>(&seen); });

    Driver driver;
    driver.Open({});
    // The failing hook stands first in its phase, so "loaded" in the list proves that the rest of
    // the phase still ran.
    driver.Start({
        .afterProgramLoad = {[] { throw FormatException("bad hook"); }, note("loaded")},
        .beforeFirstScene = {note("before")},
        .firstScene = "First",
        .afterFirstScene = {note("after")},
    });
    driver.RunFrames();
    // The component is created while the scene opens, but starts only after the hooks that follow
    // the scene.
    EXPECT_THAT(std::exchange(seen, {}), ElementsAre("loaded", "before", "create", "after", "start"));
    EXPECT_THAT(driver.TakeUncaught(), ElementsAre("FormatException: bad hook"));
    EXPECT_THAT(DataFolder::Read("game.log").value_or(""), HasSubstr("exception: FormatException: bad hook"));

    driver.SetFocus(false);
    driver.SetFocus(true);
    // Coming back mirrors going away: blur then pause, resume then focus.
    EXPECT_THAT(std::exchange(seen, {}), ElementsAre("blur", "pause", "resume", "focus"));

    driver.Quit();
    // A second Quit adds nothing, or the list below would hold some entries twice.
    driver.Quit();
    EXPECT_THAT(seen, ElementsAre("blur", "pause", "quit", "destroy"));
}

TEST(Launch, OpensTheSceneOfTheCommandLineInPlaceOfTheFirst)
{
    std::vector<std::string> seen;
    Scenes::Register("First", [&] { seen.push_back("first"); });
    Scenes::Register("Tool", [&] { seen.push_back("tool"); });
    Driver driver;
    // The scene from the options replaces the one given to Start, whose builder is not called at
    // all.
    driver.Open({.launch = {.scene = "Tool"}});
    driver.Start({.firstScene = "First"});
    driver.RunFrames();
    EXPECT_THAT(seen, ElementsAre("tool"));
    driver.Quit();
}

TEST(Application, OpensOnlyWebAndMailAddresses)
{
    std::vector<std::string> opened;
    Application::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    // Besides a foreign scheme, this refuses a word that looks like a command line option and a
    // web address with a line break in it.
    for (const char* url :
         {"https://example.com/terms", "file:///etc/passwd", "--help", "https://a\nb", "mailto:a@b.c"})
        Application::OpenUrl(url);
    EXPECT_THAT(opened, ElementsAre("https://example.com/terms", "mailto:a@b.c"));
}

}
}
