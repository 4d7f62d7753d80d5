/*
 * Builds the core debug page and connects it to the game. BuildDebugFloatingCore lays out the
 * controls and passes them on as one wiring; Setup attaches the handlers and hides what the
 * current monetization strategy doesn't use. UpdateView refreshes the level and profile texts and
 * replaces the collectable rows. The amounts chosen in those rows stay in them until CompleteLevel
 * reports them to the level and then wins it.
 */
#include "debug/floating/debug_floating_core.h"

#include "analytics/api/analytics_sample_rate.h"
#include "challenges/chests/chest_challenge_data_manager.h"
#include "debug/floating/app_time_debug_menu.h"
#include "debug/floating/debug_floating_page_template.h"
#include "debug/floating/debug_krl_floating_page.h"
#include "debug/menu/debug_menu_system.h"
#include "engine/scene/template.h"
#include "engine/ui/layout.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "foundation/events/base_events_manager.h"
#include "foundation/logging/debug.h"
#include "kit/kit.h"
#include "metagame/collectables/collectable.h"
#include "metagame/config/game_configuration.h"
#include "metagame/events/duri_radi_durozav_events_manager.h"
#include "metagame/goods/game_inventory_item.h"
#include "metagame/goods/inventory_items_database.h"
#include "metagame/hub/data_manager.h"
#include "metagame/hub/game_flow_state.h"
#include "metagame/level/level_runtime_data.h"
#include "metagame/progression/dez_version.h"
#include "metagame/segmentation/player_categorization.h"
#include "metagame/streak/winning_streak_controller.h"
#include "metagame/streak/winning_streak_tier_and_time_behaviour.h"
#include "metagame/timers/time_manager.h"
#include "metagame/view/duri_radi_durozav_view.h"
#include "platform/leaderboards/dez_leader_board_controller.h"
#include "runtime/format.h"
#include "runtime/parse.h"
#include "scenes/rewards/reward_animation_properties.h"
#include "scenes/rewards/reward_animation_test.h"
#include "store/spender/user_profile.h"

#include <algorithm>

namespace Tumbletile
{

namespace
{

namespace Plain = Kit::Plain;

// The step and the minutes below are also spelled out in the captions "-30 s", "+30 s" and "+15
// min" of the builder, so a change here needs one there.
constexpr int LevelTimeStep = 30;
constexpr double UnlimitedLivesMinutes = 15;

bool Contains(const std::vector<std::string>& keys, const std::string& key)
{
    return std::ranges::find(keys, key) != keys.end();
}

// Fetched on each call rather than stored, so handlers made in Setup reach the manager that exists
// when they are tapped. There has to be one by then.
DataManager& Hub()
{
    return *DataManager::Get();
}

}

// One collectable.

void CoreDebugViewCollectable::Setup(const CollectableData& collectable, int iconVariationIndex)
{
    _collectableData = collectable;
    _startingAmount = collectable.startingAmount;
    SetAmountSelected(0);
    _ui.img->SetSprite(collectable.GetCollectableDefinition()->Icon(iconVariationIndex));
    _ui.txtStartingAmount->SetText(ToText(_startingAmount));
    _ui.btnRemove->OnClick.Add(this, [this] { SetAmountSelected(_amountSelected - 1); });
    _ui.btnAdd->OnClick.Add(this, [this] { SetAmountSelected(_amountSelected + 1); });
    _ui.btnAll->OnClick.Add(this, &CoreDebugViewCollectable::CollectAll);
}

// Refuses negative amounts, which is what makes the -1 button stop at zero: at 0 it asks for -1,
// and the amount and its label stay as they were.
void CoreDebugViewCollectable::SetAmountSelected(int amount)
{
    if (amount < 0)
        return;
    _amountSelected = amount;
    _ui.txtAmountSelected->SetText(ToText(amount));
}

// Serves as the template that BuildCollectables instantiates for each record. It makes the row
// empty; icon, starting amount and handlers come with Setup, which has to follow.
Ref<CoreDebugViewCollectable> BuildCoreDebugViewCollectable(Ui::Node parent)
{
    const Ui::Node row = Plain::Row(parent).Named("CollectableRow");
    const Ui::Node icon = row.Icon({}, 64);
    const auto starting = Plain::Label(row, "");
    const auto remove = Plain::Button(row, "CollectableRemove", "-1");
    const auto selected = Plain::Label(row, "0");
    const auto add = Plain::Button(row, "CollectableAdd", "+1");
    const auto all = Plain::Button(row, "CollectableAll", "All");
    return row.Add<CoreDebugViewCollectable>({
        .img = icon,
        .btnRemove = remove,
        .btnAdd = add,
        .btnAll = all,
        .txtStartingAmount = starting,
        .txtAmountSelected = selected,
    });
}

// The page.

void DebugFloatingCore::Setup()
{
    AddGoodsButtons();
    _ui.buttonsParent->SetActive(false);
    _ui.debugButtonsToggle->OnValueChanged.Add(this, [this](bool on) {
        _ui.buttonsParent->SetActive(on);
        RebuildLayout();
    });

    _ui.txtGameFlowState->SetText("Home");
    _ui.txtDEZVersion->SetText(Format(DezStr, DezVersion::SemanticVersion()));

    _ui.increaseLevelTime->OnClick.Add(this, [] { Hub().LevelTimeManager().AddSecondsToRemainingTime(LevelTimeStep); });
    _ui.decreaseLevelTime->OnClick.Add(this,
                                       [] { Hub().LevelTimeManager().RemoveSecondsFromRemainingTime(LevelTimeStep); });
    _ui.btnGoToLevel->OnClick.Add(this, &DebugFloatingCore::GoToLevel);
    // Lives and streak exclude each other: the AD strategy hides the three lives buttons, any
    // other hides the streak button. Both sets share one row in the builder, and a hidden button
    // gets no handler.
    if (Strategy() == MonetizationStrategy::AD)
    {
        for (const auto& button : {_ui.addUnlimitedLives, _ui.addLives, _ui.removeLives})
            button->Owner()->SetActive(false);
        if (Hub().GetWinningStreakController().TierBehaviour())
            _ui.increaseStreakProgress->OnClick.Add(this, [] {
                WinningStreakController& streak = Hub().GetWinningStreakController();
                if (!streak.TierBehaviour()->DebugWillShowActivationPopupOnNextWin())
                    streak.IncreaseStreak();
            });
        else
            _ui.increaseStreakProgress->Owner()->SetActive(false);
    }
    else
    {
        _ui.increaseStreakProgress->Owner()->SetActive(false);
        _ui.addUnlimitedLives->OnClick.Add(
            this, [] { Hub().DebugChangeUnlimitedItemState("lives", TimeSpan::FromMinutes(UnlimitedLivesMinutes)); });
        _ui.addLives->OnClick.Add(this, [] { IncreaseInventoryItemBy("lives", 1); });
        _ui.removeLives->OnClick.Add(this, [] { IncreaseInventoryItemBy("lives", -1); });
    }

    WireGroup(_ui.userCat);
    _ui.completeLevel->OnClick.Add(this, &DebugFloatingCore::CompleteLevel);
    WireGroup(_ui.collectables);
    WireGroup(_ui.animations);
    // Passes a callback so that the star total is read again whenever this group is folded or
    // unfolded.
    WireGroup(_ui.leaderboard, [this] { ShowTotalStars(); });
    _ui.collectCollectables->OnClick.Add(this, &DebugFloatingCore::CollectCollectables);
    _ui.debugMenu->OnClick.Add(this, [] { DebugMenuSystem::Instance()->OpenMenuWithProductionSecurity(); });
    // Looked up at the tap, so the overlay may be built after this page, but Instance() has to
    // have one by then.
    _ui.appTimeMenu->OnClick.Add(this, [] { AppTimeDebugMenu::Instance()->ShowPopup(); });
    _ui.plus1Stars->OnClick.Add(this, [this] { UpdateStarsValue(1); });
    _ui.plus50Stars->OnClick.Add(this, [this] { UpdateStarsValue(50); });
    _ui.plus200Stars->OnClick.Add(this, [this] { UpdateStarsValue(200); });

    // Turns an origin into a handler. The inner lambda copies the origin, because the parameter is
    // gone by the time the button is tapped.
    const auto chest = [](AnimationOrigin origin) {
        return [origin] { RewardAnimationTest::Instance()->TestChest(origin); };
    };
    WireAnimation(_ui.weeklyRewardButton, [] { RewardAnimationTest::Instance()->TestWeeklyReward().Forget(); });
    WireAnimation(_ui.starChestButton, chest(AnimationOrigin::STAR_CHEST));
    WireAnimation(_ui.levelChestButton, chest(AnimationOrigin::LEVEL_CHEST));
    WireAnimation(_ui.genericChestButton, chest(AnimationOrigin::GENERIC_CHEST));
    WireAnimation(_ui.gemBronzeButton, chest(AnimationOrigin::GEM_BRONZE));
    WireAnimation(_ui.gemSilverButton, chest(AnimationOrigin::GEM_SILVER));
    WireAnimation(_ui.gemGoldButton, chest(AnimationOrigin::GEM_GOLD));
    // The position gives the tier: button 0 plays TOURNAMENT_T1 and button 4 TOURNAMENT_T5. The
    // loop stops at the shorter list, so three buttons would get T1 to T3 and a sixth would stay
    // without a handler.
    const AnimationOrigin tournament[] = {AnimationOrigin::TOURNAMENT_T1, AnimationOrigin::TOURNAMENT_T2,
                                          AnimationOrigin::TOURNAMENT_T3, AnimationOrigin::TOURNAMENT_T4,
                                          AnimationOrigin::TOURNAMENT_T5};
    for (std::size_t tier = 0; tier < _ui.tournamentButtons.size() && tier < std::size(tournament); ++tier)
        WireAnimation(_ui.tournamentButtons[tier], chest(tournament[tier]));

    DuriRadiDurozavEventsManager::Get()->OnGameFlowStateChangedEvent.Add(
        this, [this](GameFlowState state) { _ui.txtGameFlowState->SetText(std::string(EnumName(state))); });
}

// Makes a button for each item of the inventory database that is marked for the debug menu and
// isn't reserved for the other edition.
void DebugFloatingCore::AddGoodsButtons()
{
    const bool isAd = Strategy() == MonetizationStrategy::AD;
    for (const auto& item : GameConfiguration::Get().inventoryDatabase->allInventoryItemsOfCurrentGame)
    {
        if (!item->showInDebugMenu)
            continue;
        const std::string& key = item->itemKey;
        // An item is left out only if the other edition's list has it and this one's doesn't; a
        // key in both lists or in neither is offered everywhere. With the lists from the builder,
        // "booster1" is skipped under AD, since only iapInventoryItems names it, while the other
        // strategy skips nothing, since adInventoryItems is empty.
        const bool otherEditionOnly =
            isAd ? Contains(_ui.iapInventoryItems, key) && !Contains(_ui.adInventoryItems, key)
                 : Contains(_ui.adInventoryItems, key) && !Contains(_ui.iapInventoryItems, key);
        if (otherEditionOnly)
            continue;
        const int amount = item->increaseAmount;
        const Ref<Ui::Button> button = Plain::Button(_ui.buttonsParent, "Add_" + key, Format("+{0} {1}", amount, key));
        // `key` refers into the database item, so the capture takes a copy and the handler doesn't
        // depend on that item later.
        button->OnClick.Add(this, [key, amount] { IncreaseInventoryItemBy(key, amount); });
    }
}

// Folds a group and ties it to its toggle. onOpen may be empty; if given, it runs on each change
// of the toggle, before the group is shown or hidden, so its texts are current when the layout is
// measured.
void DebugFloatingCore::WireGroup(const Group& group, std::function<void()> onOpen)
{
    group.parent->SetActive(false);
    group.toggle->OnValueChanged.Add(this, [this, parent = group.parent, onOpen = std::move(onOpen)](bool on) {
        if (onOpen)
            onOpen();
        parent->SetActive(on);
        RebuildLayout();
    });
}

// Reads the hide toggle at the tap, not at wiring. OpenClose switches between both states, so
// IsOpen is checked first: without it, a closed page would be opened.
void DebugFloatingCore::WireAnimation(const Ref<Ui::Button>& button, std::function<void()> test)
{
    button->OnClick.Add(this, [this, test = std::move(test)] {
        if (_ui.hideDebugToggle->IsOn() && IsOpen())
            OpenClose();
        test();
    });
}

void DebugFloatingCore::IncreaseInventoryItemBy(const std::string& itemKey, int amount)
{
    Hub().DebugChangeInventoryItemAmount(itemKey, amount);
}

// The typed number goes on unshifted as the global level index, so "12" asks for index 12. If
// DebugSetGlobalLevelIndex returns false nothing more happens; if true, the home view is
// refreshed, provided there is one.
void DebugFloatingCore::GoToLevel() const
{
    // Anything but a whole number leaves the level as it is.
    const std::optional<int> level = TryParse<int>(_ui.inpLevelIndex->Text());
    if (!level)
        Debug::LogWarning("not a level number: " + _ui.inpLevelIndex->Text());
    else if (Hub().DebugSetGlobalLevelIndex(*level))
    {
        // The home screen shows the new level at once, and not only after the next one played.
        if (const auto view = DuriRadiDurozavView::Get())
            view->UpdateHomeLevelInformation();
    }
}

// The rebuild is done at once and not left to a later layout pass, so that FitToScreen, which has
// to come second, works with the new size.
void DebugFloatingCore::RebuildLayout() const
{
    Ui::Layout::RebuildNow(*_ui.maskRectTransform);
    FitToScreen();
}

// Leaderboard and chest challenge are told separately, so both get the same amount. The label is
// then read back from TrackedStars and not added up here.
void DebugFloatingCore::UpdateStarsValue(int stars) const
{
    DEZLeaderBoardController::Get()->IncreaseStarsAndAddThemToLeaderBoard(stars);
    ChestChallengeDataManager::Get()->DebugAddExtraStars(stars);
    ShowTotalStars();
}

void DebugFloatingCore::ShowTotalStars() const
{
    _ui.totalStars->SetText("Total Stars: " + ToText(DEZLeaderBoardController::TrackedStars()));
}

// Brings the page in line with the game as it is now. The old rows are cleared whether or not a
// level is active, so each refresh also drops the amounts chosen so far.
void DebugFloatingCore::UpdateView()
{
    ShowTotalStars();
    DataManager& hub = Hub();
    const int levelIndex = hub.UserProgressionSave().CurrentLevelIndex();
    const bool active = hub.LevelIsActive();
    _ui.completeLevel->SetInteractable(active);
    ClearCollectables();
    if (active)
        BuildCollectables();
    else
    {
        _ui.collectCollectables->SetInteractable(false);
        _ui.collectablesListParent->SetActive(false);
    }
    _ui.txtLevelName->SetText(active ? hub.DebugGetLevelName() : "N/A");
    _ui.txtLevelIndex->SetText(Format(LevelIndexStr, levelIndex));
    // Without a UserProfile instance the label keeps its earlier text.
    if (const auto profile = UserProfile::Instance())
        _ui.txtUserProfile->SetText(Format(StoreProfileStr, EnumName(profile->GetUserCategory())));
    _ui.engagementProfileText->SetText(
        Format(EngagementProfileStr, hub.GetPlayerCategorization().DebugGetEngagementCategorizationName()));
    _ui.analyticsSampleRate->SetText("Sample Rate " + ToText(hub.GetAnalyticsSampleRate().DebugGetSampleRate()));
    OnUpdateViewAction.Invoke();
}

// Destroying the objects isn't enough: CompleteLevel and the next clear walk this list, so it must
// not keep rows that are gone.
void DebugFloatingCore::ClearCollectables()
{
    for (const auto& row : _collectablesList)
        row->Owner()->Destroy();
    _collectablesList.clear();
}

// Expects an empty list, which UpdateView ensures by clearing first; otherwise rows from an
// earlier level would be reported along with the new ones. A missing runtime level or one without
// collectables adds no rows.
void DebugFloatingCore::BuildCollectables()
{
    const auto level = Hub().CurrentLevelRuntimeData();
    if (!level)
        return;
    for (const CollectableData& record : level->GetStartingCollectables())
    {
        const auto row = Instantiate(_ui.debugCollectableTemplate, _ui.collectablesListParent);
        row->Setup(record, record.IconVariationIndex);
        _collectablesList.push_back(row);
    }
    if (!_collectablesList.empty())
    {
        _ui.collectCollectables->SetInteractable(true);
        _ui.collectablesListParent->SetActive(true);
    }
}

// Only reveals the rows; nothing is collected until CompleteLevel reads their amounts.
void DebugFloatingCore::CollectCollectables() const
{
    _ui.collectablesListParent->SetActive(true);
}

void DebugFloatingCore::CompleteLevel()
{
    DataManager& hub = Hub();
    // Only a level in play can be won: once it is won, lost or given up, or before it has opened, the level flow would
    // refuse the steps, and a second tap would report them as faults.
    using enum GameFlowState;
    // Asked again at the tap, because the button's interactable state dates from the last
    // UpdateView.
    const GameFlowState state = hub.GetGameFlowState();
    if (state != LevelTimerRunning && state != LevelTimerPaused && state != Revive)
        return;
    // Collectables are reported before OnLevelWon, while the level is still in play. Rows left at
    // 0 are reported too: amounts 3 and 0 make two calls.
    if (const auto level = hub.CurrentLevelRuntimeData())
    {
        for (const auto& row : _collectablesList)
            level->OnCollectCollectable(row->GetCollectableData(), row->AmountSelected());
    }
    hub.OnLevelWon();
    hub.OnLevelVisualyCompleted();
    DuriRadiDurozavEventsManager::Get()->OnEnableInput();
}

}

namespace Tumbletile
{

namespace
{

// Toggle and column are siblings in the panel, so the toggle stays visible when WireGroup hides
// the column. The caption also names the column.
DebugFloatingCore::Group BuildGroup(Ui::Node panel, std::string name, const std::string& caption)
{
    const auto toggle = Plain::Toggle(panel, std::move(name), caption);
    const Ui::Node parent = panel.Column({.spacing = 8}).Named(caption);
    return {toggle, parent};
}

}

Ref<DebugFloatingCore> BuildDebugFloatingCore()
{
    FloatingPageParts parts = BuildFloatingPageParts("Core", FloatingPageButtonPlace(0));
    const Ui::Node panel = parts.panel;
    const auto text = [&](Ui::Node parent) { return Ui::Node(Plain::Label(parent, "")); };

    const auto header = Plain::Row(panel);
    const auto version = text(header);
    const auto flowState = text(header);
    const auto levelRow = Plain::Row(panel);
    const auto levelIndex = text(levelRow);
    const auto levelName = text(levelRow);

    const auto goodsToggle = Plain::Toggle(panel, "CoreGoods", "Goods");
    // Two cells of 270 and a gap of 10 make the grid 550 wide. It stays empty here;
    // AddGoodsButtons fills it in Setup.
    const Ui::Node goods = panel.Grid({.cell = {270, 70}, .spacing = {10, 8}, .columns = 2}).Named("Goods");

    const auto timeRow = Plain::Row(panel);
    const auto timeDown = Plain::Button(timeRow, "CoreLevelTimeDown", "-30 s");
    const auto timeUp = Plain::Button(timeRow, "CoreLevelTimeUp", "+30 s");
    const auto complete = Plain::Button(timeRow, "CoreCompleteLevel", "Complete", Tone::Go);
    const auto goRow = Plain::Row(panel);
    const auto levelInput = Plain::TextInput(goRow, "CoreLevelInput", "level");
    const auto goToLevel = Plain::Button(goRow, "CoreGoToLevel", "Go to level");

    const auto livesRow = Plain::Row(panel);
    const auto removeLives = Plain::Button(livesRow, "CoreRemoveLife", "-1 life");
    const auto addLives = Plain::Button(livesRow, "CoreAddLife", "+1 life");
    const auto unlimited = Plain::Button(livesRow, "CoreUnlimitedLives", "+15 min");
    const auto streak = Plain::Button(livesRow, "CoreStreak", "+1 streak");

    const auto userCat = BuildGroup(panel, "CoreProfiles", "Player profiles");
    const auto userProfile = text(userCat.parent);
    const auto engagement = text(userCat.parent);
    const auto sampleRate = text(userCat.parent);

    const auto collectables = BuildGroup(panel, "CoreCollectables", "Collectables");
    const auto collect = Plain::Button(collectables.parent, "CoreCollect", "Choose what to collect");
    // A column of its own inside the group, so that the rows can be hidden while the button that
    // reveals them stays in sight.
    const Ui::Node collectablesList = Ui::Node(collectables.parent).Column({.spacing = 6}).Named("CollectablesList");

    const auto animations = BuildGroup(panel, "CoreAnimations", "Reward scenes");
    const auto hideDebug = Plain::Toggle(animations.parent, "CoreHideDebug", "Close this page first");
    const auto animationRow = [&] { return Plain::Row(animations.parent); };
    const auto chests = animationRow();
    const auto weekly = Plain::Button(chests, "CoreTestWeekly", "Weekly");
    const auto starChest = Plain::Button(chests, "CoreTestStarChest", "Stars");
    const auto levelChest = Plain::Button(chests, "CoreTestLevelChest", "Levels");
    const auto genericChest = Plain::Button(chests, "CoreTestGenericChest", "Chest");
    const auto gems = animationRow();
    const auto bronze = Plain::Button(gems, "CoreTestGem1", "Bronze");
    const auto silver = Plain::Button(gems, "CoreTestGem2", "Silver");
    const auto gold = Plain::Button(gems, "CoreTestGem3", "Gold");
    const auto tiers = animationRow();
    std::vector<Ref<Ui::Button>> tournament;
    // Pushed from T1 to T5, the order in which Setup pairs them with the tournament origins; tier
    // 1 gives "CoreTestT1" and "T1".
    for (int tier = 1; tier <= 5; ++tier)
        tournament.push_back(Plain::Button(tiers, Format("CoreTestT{0}", tier), Format("T{0}", tier)));

    const auto leaderboard = BuildGroup(panel, "CoreLeaderboard", "Stars");
    const auto totalStars = text(leaderboard.parent);
    const auto starsRow = Plain::Row(leaderboard.parent);
    const auto plus1 = Plain::Button(starsRow, "CorePlus1Stars", "+1");
    const auto plus50 = Plain::Button(starsRow, "CorePlus50Stars", "+50");
    const auto plus200 = Plain::Button(starsRow, "CorePlus200Stars", "+200");

    const auto menus = Plain::Row(panel);
    const auto debugMenu = Plain::Button(menus, "CoreDebugMenu", "Debug menu");
    const auto clock = Plain::Button(menus, "CoreGameClock", "Game clock");
    BuildDebugKrlFloatingPage(parts.root, panel);

    // The fields have to follow their declared order, as in any designated initializer.
    // maskRectTransform is the panel itself, which makes RebuildLayout lay out the whole page;
    // debugCollectableTemplate gets the build function, not a finished row.
    return parts.root.Add<DebugFloatingCore>({
        .page = parts.wiring,
        .adInventoryItems = {},
        .iapInventoryItems = {"lives", "lives_bank", "booster1", "extra_time_booster"},
        .buttonsParent = goods,
        .debugButtonsToggle = goodsToggle,
        .txtDEZVersion = version,
        .txtGameFlowState = flowState,
        .txtLevelIndex = levelIndex,
        .txtLevelName = levelName,
        .txtUserProfile = userProfile,
        .engagementProfileText = engagement,
        .analyticsSampleRate = sampleRate,
        .totalStars = totalStars,
        .increaseLevelTime = timeUp,
        .decreaseLevelTime = timeDown,
        .completeLevel = complete,
        .btnGoToLevel = goToLevel,
        .inpLevelIndex = levelInput,
        .addLives = addLives,
        .removeLives = removeLives,
        .addUnlimitedLives = unlimited,
        .increaseStreakProgress = streak,
        .userCat = userCat,
        .collectables = collectables,
        .animations = animations,
        .leaderboard = leaderboard,
        .maskRectTransform = panel,
        .collectCollectables = collect,
        .collectablesListParent = collectablesList,
        .debugCollectableTemplate = BuildCoreDebugViewCollectable,
        .hideDebugToggle = hideDebug,
        .weeklyRewardButton = weekly,
        .starChestButton = starChest,
        .levelChestButton = levelChest,
        .genericChestButton = genericChest,
        .gemBronzeButton = bronze,
        .gemSilverButton = silver,
        .gemGoldButton = gold,
        .tournamentButtons = std::move(tournament),
        .plus1Stars = plus1,
        .plus50Stars = plus50,
        .plus200Stars = plus200,
        .debugMenu = debugMenu,
        .appTimeMenu = clock,
    });
}

}
