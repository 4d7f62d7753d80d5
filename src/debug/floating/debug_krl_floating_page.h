#pragma once

#include "debug/floating/debug_floating_core.h"
#include "ui_toolkit/helpers/component_reference_behaviour.h"

namespace Tumbletile
{

namespace Ui
{
class Dropdown;
class Toggle;
}

/// The tile game's part of the core floating page: the running level's difficulty, the skill group, the way taps pick
/// tiles, and the removal of ads undone.
class DebugKrlFloatingPage final : public ComponentReferenceBehaviour<DebugFloatingCore>
{
public:
    static constexpr const char* Progression = "progression: {0}";
    static constexpr const char* TargetNonTargetItemsString = "targets: {0}\nnon targets: {1}/{2}";
    static constexpr const char* TierString = "tier: {0}";
    static constexpr const char* DistributionAndAssistString = "distribution: {0}, assist: {1}";

    struct Wiring
    {
        Ref<Ui::Label> progressionHash, totalTiles, targetNonTargetItemsText, tierText, distributionText,
            toggleTitleText;
        Ref<Ui::Button> toggleLayerOffsets;
        Ref<Ui::Toggle> toggleKrlDebug;
        Ref<SceneObject> krlDebugGroupParent;
        Ref<Ui::Toggle> toggleGoldenTiles;
        Ref<SceneObject> raycastGroup;
        Ref<Ui::Toggle> defaultMethod, newMethod;
        Ref<Ui::Button> resetNoAds;
        Ref<Ui::Dropdown> skillDropdown;
    };

    explicit DebugKrlFloatingPage(Wiring wiring) : _ui(std::move(wiring)) {}

    void UpdateView() const;
    void CompleteLevel() const;
    static void ChangeSkillCategorization(int index);
    static int GetSkillDropdownValue();
    void SetupSkillDropDown() const;
    void SetupBasedOnTypeOfGame() const;
    /// Lay the board's layers without their offsets, and back; only while the offsets button is interactable.
    void RemoveOffsets() const;
    void EnableOffsets() const;

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Wiring _ui;
};

/// Adds the tile game's rows to the core page's panel.
Ref<DebugKrlFloatingPage> BuildDebugKrlFloatingPage(Ui::Node pageRoot, Ui::Node panel);

}
