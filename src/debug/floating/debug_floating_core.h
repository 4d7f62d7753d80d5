#pragma once

#include "debug/floating/debug_floating_page.h"
#include "engine/ui/node.h"
#include "metagame/collectables/collectable_data.h"
#include "runtime/event.h"

namespace Tumbletile
{

class LevelRuntimeData;

namespace Ui
{
class TextInput;
class Toggle;
}

/// A row of the core floating page for one collectable of the running level: how many a completion collects.
class CoreDebugViewCollectable final : public Component
{
public:
    struct Wiring
    {
        Ref<Ui::Image> img;
        Ref<Ui::Button> btnRemove;
        Ref<Ui::Button> btnAdd;
        Ref<Ui::Button> btnAll;
        Ref<Ui::Label> txtStartingAmount;
        Ref<Ui::Label> txtAmountSelected;
    };

    explicit CoreDebugViewCollectable(Wiring wiring) : _ui(std::move(wiring)) {}

    void Setup(const CollectableData& collectable, int iconVariationIndex);
    void CollectAll() { SetAmountSelected(_startingAmount); }
    int AmountSelected() const { return _amountSelected; }
    /// A value below zero is ignored; there is no upper bound.
    void SetAmountSelected(int amount);
    const CollectableData& GetCollectableData() const { return *_collectableData; }

private:
    Wiring _ui;
    std::optional<CollectableData> _collectableData;
    int _startingAmount = 0;
    int _amountSelected = 0;
};

/// The tester's panel over the meta-game: goods, lives, the level's timer, a jump to any level, a completion with
/// collectables, stars, the reward scenes, the player's profiles, and the ways to the debug menu and the game clock.
class DebugFloatingCore final : public DebugFloatingPage
{
public:
    static constexpr const char* DezStr = "DEZ {0}";
    static constexpr const char* LevelIndexStr = "Level {0}";
    static constexpr const char* StoreProfileStr = "Store Prof: {0}";
    static constexpr const char* EngagementProfileStr = "Eng Prof: {0}";

    struct Group
    {
        Ref<Ui::Toggle> toggle;
        Ref<SceneObject> parent;
    };

    struct Wiring
    {
        DebugFloatingPage::Wiring page;
        /// Item keys meant for one edition only.
        std::vector<std::string> adInventoryItems;
        std::vector<std::string> iapInventoryItems;
        Ref<SceneObject> buttonsParent;
        Ref<Ui::Toggle> debugButtonsToggle;
        Ref<Ui::Label> txtDEZVersion, txtGameFlowState, txtLevelIndex, txtLevelName, txtUserProfile,
            engagementProfileText, analyticsSampleRate, totalStars;
        Ref<Ui::Button> increaseLevelTime, decreaseLevelTime, completeLevel, btnGoToLevel;
        Ref<Ui::TextInput> inpLevelIndex;
        Ref<Ui::Button> addLives, removeLives, addUnlimitedLives, increaseStreakProgress;
        Group userCat, collectables, animations, leaderboard;
        Ref<Ui::RectTransform> maskRectTransform;
        Ref<Ui::Button> collectCollectables;
        Ref<SceneObject> collectablesListParent;
        Template<CoreDebugViewCollectable> debugCollectableTemplate;
        Ref<Ui::Toggle> hideDebugToggle;
        Ref<Ui::Button> weeklyRewardButton, starChestButton, levelChestButton, genericChestButton;
        Ref<Ui::Button> gemBronzeButton, gemSilverButton, gemGoldButton;
        std::vector<Ref<Ui::Button>> tournamentButtons;
        Ref<Ui::Button> plus1Stars, plus50Stars, plus200Stars;
        Ref<Ui::Button> debugMenu, appTimeMenu;
    };

    explicit DebugFloatingCore(Wiring wiring) : DebugFloatingPage(wiring.page), _ui(std::move(wiring)) {}

    /// Raised at the end of every refresh.
    Event<> OnUpdateViewAction;

    void UpdateView() override;
    void OnLevelOpened(std::shared_ptr<LevelRuntimeData>) { UpdateView(); }
    void OnLevelClosed() { UpdateView(); }
    void RebuildLayout() const;
    void CompleteLevel();
    void CollectCollectables() const;
    static void IncreaseInventoryItemBy(const std::string& itemKey, int amount);
    void UpdateStarsValue(int stars) const;

    const Ref<Ui::Button>& CompleteLevelButton() const { return _ui.completeLevel; }

protected:
    void Setup() override;
    void OnShow() override { UpdateView(); }

private:
    void AddGoodsButtons();
    void WireGroup(const Group& group, std::function<void()> onOpen = {});
    void WireAnimation(const Ref<Ui::Button>& button, std::function<void()> test);
    void GoToLevel() const;
    void ClearCollectables();
    void BuildCollectables();
    void ShowTotalStars() const;

    Wiring _ui;
    std::vector<Ref<CoreDebugViewCollectable>> _collectablesList;
};

/// The core page with the tile game's extension in it. Its button starts at the left edge of the screen.
Ref<DebugFloatingCore> BuildDebugFloatingCore();

}
