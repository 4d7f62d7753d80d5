/*
 * Adds a group of rows to the core floating page: figures about the running level's tiles, its
 * tier and assist, a choice of raycast method, a reset of the ad removal and an override of the
 * skill group. While enabled it listens to the core page's refresh event, so its texts change
 * together with that page. OnStart connects the controls, and also hooks into the core page's
 * completion button to end a tutorial. The gameplay objects it reads come and go, so most calls
 * look them up afresh and do nothing without them.
 */
#include "debug/floating/debug_krl_floating_page.h"

#include "app_core/data/inventory.h"
#include "engine/scene/world.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/toggle.h"
#include "kit/kit.h"
#include "level_hud/tutorial/krl_tutorial_sequences.h"
#include "metagame/level/a_gameplay_manager.h"
#include "runtime/format.h"
#include "store/no_ads/no_ads_controller.h"
#include "tile_match/gameplay/gameplay_manager.h"
#include "tile_match/gameplay/level_manager.h"
#include "tile_match/gameplay/skill/skill_categorization.h"
#include "tile_match/level_data/distribution_2d.h"
#include "tile_match/level_data/krl_data_manager.h"
#include "tile_match/level_data/level_data.h"
#include "tile_match/pile_2d/input/triple_match_raycast_logic.h"
#include "tile_match/pile_2d/triple_match_game_manager.h"

namespace Tumbletile
{

namespace
{

namespace Plain = Kit::Plain;

}

// Paired with OnDisable, so a disabled page does not refresh and enabling it again does not leave
// two subscriptions.
void DebugKrlFloatingPage::OnEnable()
{
    ReferenceComponent()->OnUpdateViewAction.Add(this, &DebugKrlFloatingPage::UpdateView);
}

void DebugKrlFloatingPage::OnDisable()
{
    // The core page can be gone by the time this one is disabled.
    if (ReferenceComponent())
        ReferenceComponent()->OnUpdateViewAction.RemoveAll(this);
}

void DebugKrlFloatingPage::OnStart()
{
    _ui.toggleGoldenTiles->OnValueChanged.Clear();
    SetupBasedOnTypeOfGame();
    _ui.krlDebugGroupParent->SetActive(false);
    _ui.toggleKrlDebug->OnValueChanged.Add(this, [this](bool on) {
        _ui.krlDebugGroupParent->SetActive(on);
        // Showing or hiding the group changes the height of the rows, so the core page has to lay
        // itself out again.
        ReferenceComponent()->RebuildLayout();
    });
    // After the core page's own completion.
    ReferenceComponent()->CompleteLevelButton()->OnClick.Add(this, &DebugKrlFloatingPage::CompleteLevel);
    _ui.resetNoAds->OnClick.Add(this, [] {
        if (const auto inventory = MainLib::Inventory::Instance())
        {
            // Takes one of each item from the inventory. The offer keeps state of its own and is
            // reset separately, even when there is no inventory.
            inventory->RemoveItem("item_no_interstitials", 1);
            inventory->RemoveItem("item_no_ads", 1);
        }
        if (const auto offer = NoAdsController::Get())
            offer->DevReset();
    });
    SetupSkillDropDown();
    _ui.skillDropdown->OnValueChanged.Add(this, [](int index) { ChangeSkillCategorization(index); });
}

// Picks the rows that are of use in the 2D game and hides the others, then connects the two
// raycast toggles.
void DebugKrlFloatingPage::SetupBasedOnTypeOfGame() const
{
    _ui.toggleTitleText->SetText("KRL 2D");
    for (const Ref<SceneObject>& hidden :
         {_ui.totalTiles->Owner(), _ui.toggleGoldenTiles->Owner(), _ui.toggleLayerOffsets->Owner()})
        hidden->SetActive(false);
    for (const Ref<SceneObject>& shown :
         {_ui.targetNonTargetItemsText->Owner(), _ui.tierText->Owner(), _ui.distributionText->Owner(), _ui.raycastGroup,
          _ui.progressionHash->Owner()})
        shown->SetActive(true);
    _ui.defaultMethod->OnValueChanged.Add(this, [](bool on) {
        // Only switching on has an effect. A toggle going off leaves the method as it is, so the
        // order in which the two toggles report a change does not matter.
        if (on)
            TripleMatchRaycastLogic::Instance()->SetRaycastCollisionMethod(RaycastCollisionMethod::Default);
    });
    _ui.newMethod->OnValueChanged.Add(this, [](bool on) {
        if (on)
            TripleMatchRaycastLogic::Instance()->SetRaycastCollisionMethod(RaycastCollisionMethod::NewMethod);
    });
}

// Without a GameplayManager the list is set empty, which UpdateView takes as the sign to try
// again.
void DebugKrlFloatingPage::SetupSkillDropDown() const
{
    std::vector<std::string> options;
    if (const auto gameplay = AGameplayManager::Get().As<GameplayManager>())
    {
        for (const SkillCategory& group : gameplay->DebugGetSkillCategorization()->groups)
            options.push_back("Group " + group.group);
    }
    _ui.skillDropdown->SetOptions(std::move(options));
}

void DebugKrlFloatingPage::ChangeSkillCategorization(int index)
{
    static constexpr float Times[] = {400, 600, 800, 1000, 1400};
    // Rows 1 to 4 take their own time, so 2 gives 800 and 4 gives 1400. Row 0 and an index outside
    // the table both give 400, which keeps the lookup in range.
    const float time = index >= 1 && index <= 4 ? Times[index] : Times[0];
    if (const auto gameplay = AGameplayManager::Get().As<GameplayManager>())
        gameplay->DebugGetSkillCategorization()->DebugOverrideTotalCompletionTime(time);
}

// Turns the player's skill group into a dropdown row: "5" gives 0, "2" gives 3, and a group not
// named here gives 4. ChangeSkillCategorization reads the same row numbers, so the two must be
// changed together.
int DebugKrlFloatingPage::GetSkillDropdownValue()
{
    const std::string skill = AGameplayManager::Get()->GetPlayerSkill();
    for (const auto& [group, value] : {std::pair{"5", 0}, {"4", 1}, {"3", 2}, {"2", 3}})
    {
        if (skill == group)
            return value;
    }
    return 4;
}

void DebugKrlFloatingPage::UpdateView() const
{
    const auto hub = KrlDataManager::Get();
    const auto game = TripleMatchGameManager::Instance();
    // Null unless a level is active and the game manager exists. The figures also need a
    // distribution in use, otherwise the placeholders below are shown.
    const auto level = hub->LevelIsActive() && game ? game->DebugGetCurrentLevel() : nullptr;
    if (level && game->DebugGetDistribution2D())
    {
        const Distribution2D& inUse = *game->DebugGetDistribution2D();
        const Distribution2D own = TripleMatchGameManager::GetDistributionToUse(*level);
        // The first two numbers come from the distribution in play, the third from the one
        // determined here for the level, so the normal targets of both can be compared.
        _ui.targetNonTargetItemsText->SetText(Format(TargetNonTargetItemsString, TotalAmount(inUse.goalTargets),
                                                     TotalAmount(inUse.normalTargets), TotalAmount(own.normalTargets)));
        const int tier = level->Tier(hub->MaximumTier());
        _ui.tierText->SetText(Format(TierString, tier));
        // Tier 0 never counts as easy. For tier 3, attempt 3 is still "normal" and attempt 4 is
        // "easy".
        const bool easy = tier != 0 && hub->GetLevelAttemptData().AttemptNumber() > tier;
        _ui.distributionText->SetText(Format(DistributionAndAssistString, easy ? "easy" : "normal", inUse.assist));
    }
    else
    {
        _ui.targetNonTargetItemsText->SetText(Format(TargetNonTargetItemsString, "-1", "-1", "-1"));
        _ui.tierText->SetText(Format(TierString, "N/A"));
        _ui.distributionText->SetText(Format(DistributionAndAssistString, "N/A", "-1"));
    }
    _ui.progressionHash->SetText(Format(Progression, hub->GetProgressionHash()));
    // The page is made at start-up, before the gameplay manager that knows the groups.
    if (_ui.skillDropdown->Options().empty())
        SetupSkillDropDown();
    // Without notifying, since otherwise each refresh would run ChangeSkillCategorization and
    // override the completion time.
    _ui.skillDropdown->SetValueWithoutNotify(GetSkillDropdownValue());
}

// Acts only if the current level manager is a LevelManager and the offsets button is interactable.
// EnableOffsets has the same conditions.
void DebugKrlFloatingPage::RemoveOffsets() const
{
    if (const auto levels = BaseLevelManager::Get().As<LevelManager>();
        levels && _ui.toggleLayerOffsets->IsInteractable())
        levels->DebugRemoveOffsetsFromLayers();
}

void DebugKrlFloatingPage::EnableOffsets() const
{
    if (const auto levels = BaseLevelManager::Get().As<LevelManager>();
        levels && _ui.toggleLayerOffsets->IsInteractable())
        levels->DebugEnableOffsetsToLayers();
}

// Skips the tutorial if one is in the world, and does nothing otherwise.
void DebugKrlFloatingPage::CompleteLevel() const
{
    if (const auto tutorial = World::Find<KrlTutorialSequences>())
        tutorial->OnSkipTutorial();
}

Ref<DebugKrlFloatingPage> BuildDebugKrlFloatingPage(Ui::Node pageRoot, Ui::Node panel)
{
    // The caption is left empty because SetupBasedOnTypeOfGame sets the title. The toggle sits
    // outside the group, so it stays in reach while the group is hidden.
    const auto toggle = Plain::Toggle(panel, "KrlDebug", "");
    const Ui::Node group = panel.Column({.spacing = 8}).Named("KrlGroup");
    // Each call adds a new empty label to the group, so the order of the calls is the order of the
    // rows. UpdateView fills in the texts.
    const auto text = [&] { return Ui::Node(Plain::Label(group, "")); };
    const auto progression = text();
    const auto totalTiles = text();
    const auto targets = text();
    const auto tier = text();
    const auto distribution = text();
    const auto offsets = Plain::Button(group, "KrlLayerOffsets", "Layer offsets");
    const auto golden = Plain::Toggle(group, "KrlGoldenTiles", "Golden targets");
    // Both raycast toggles share a row, which lets them be shown as one object.
    const Ui::Node raycast = Plain::Row(group).Named("KrlRaycast");
    const auto defaultMethod = Plain::Toggle(raycast, "KrlRaysDefault", "Rays: default");
    const auto newMethod = Plain::Toggle(raycast, "KrlRaysNew", "Rays: new");
    const auto resetNoAds = Plain::Button(group, "KrlResetNoAds", "Ads back on", Tone::Danger);
    const auto skill = Plain::Dropdown(group, "KrlSkill");
    return pageRoot.Add<DebugKrlFloatingPage>({
        .progressionHash = progression,
        .totalTiles = totalTiles,
        .targetNonTargetItemsText = targets,
        .tierText = tier,
        .distributionText = distribution,
        .toggleTitleText = toggle.label,
        .toggleLayerOffsets = offsets,
        .toggleKrlDebug = toggle,
        .krlDebugGroupParent = group,
        .toggleGoldenTiles = golden,
        .raycastGroup = raycast,
        .defaultMethod = defaultMethod,
        .newMethod = newMethod,
        .resetNoAds = resetNoAds,
        .skillDropdown = skill,
    });
}

}
