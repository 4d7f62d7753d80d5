/*
 * Builds the scene around a hub: the services, the audio and the recording puzzle in the
 * constructor, the hub itself later. That gap lets a test store records before CreateHub loads
 * them. The remaining helpers press the buttons and send the puzzle's signals in the order a
 * played level would.
 */
#include "hub_fixture.h"

#include "engine/storage/prefs.h"
#include "metagame/clock/app_time.h"
#include "metagame/collectables/collectables_manager.h"
#include "metagame/events/duri_radi_durozav_events_manager.h"
#include "metagame/sample/foo_data_manager.h"
#include "ui_toolkit/audio/dez_audio_manager.h"

namespace Tumbletile
{

namespace
{

class FixedTimeHub : public Foo::Core::FooDataManager
{
    LevelRuntimeInformation GetLevelInformation(int levelNumber) override
    {
        return {.indexInProgression = levelNumber - 1, .defaultLevelTimeDuration = 100};
    }
};

DriverOptions OptionsFor(GameConfig edition)
{
    DriverOptions options;
    options.launch.config = edition;
    return options;
}

}

HubTest::HubTest(GameConfig edition) : BackendTest(OptionsFor(edition))
{
    const auto root = SceneObject::Create("Services");
    root->Add<DuriRadiDurozavEventsManager>();
    root->Add<CollectablesManager>();
    BuildAudioManager();
    game = SceneObject::Create("Game")->Add<RecordingGame>();
}

void HubTest::CreateHub()
{
    AppTime::Get()->Initialize();
    hub = SceneObject::Create("Hub")->Add<FixedTimeHub>();
}

void HubTest::StartAt(int levelNumber)
{
    // The level is stored before the hub exists, since creating the hub reads it.
    Prefs::SetInt(UserData::Data::GameDataCacheKey, levelNumber);
    CreateHub();
    hub->Initialize(view).Forget();
}

void HubTest::BeginLevel()
{
    hub->OpenLevel(false);
    if (GameFeatures::BoosterPanelEnabled())
        view.Accept();
    // Stands for the tiles having landed, and starts the countdown.
    game->finishAnimation();
}

void HubTest::WinLevel()
{
    hub->OnLevelWon();
    hub->OnLevelVisualyCompleted();
    view.Accept();
}

}
