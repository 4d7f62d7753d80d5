#pragma once

#include "metagame/hub_fixture.h"

namespace Tumbletile
{

class LookingForRewardedPanel;
class PausePanel;

/// Opens the level's own two panels, and only records the other screens.
class LevelScreens : public RecordingView
{
public:
    Ref<PausePanel> pause;
    Ref<LookingForRewardedPanel> videoSearch;

    void ShowPausePanel(std::shared_ptr<LevelRuntimeData> level, Action resume, Action quit) override;
    void ShowWaitForRewardedPopup(Action show, Action resume) override;
};

/// The real gameplay scene and data hub, without the home scene.
class LevelHudTest : public BackendTest
{
protected:
    LevelHudTest();

    /// Opens that level for a player who has reached it, and runs until it can be played.
    void OpenLevel(int levelNumber);
    void TapATile();
    void TapHand();

    int Amount(std::string_view key) const { return hub->GetInventoryAmountOf(key); }
    void SetAmount(std::string_view key, int amount) { hub->BuyItemFromStore(key, amount - Amount(key), true); }
    static int TilesInBar();

    Ref<DataManager> hub;
    LevelScreens screens;
};

}
