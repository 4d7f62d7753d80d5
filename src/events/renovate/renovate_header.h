#pragma once

#include "engine/scene/component.h"

#include <functional>

namespace Tumbletile
{

class RewardView;

namespace Ui
{
class Button;
class CanvasGroup;
class Image;
class Label;
}

/// The top of the renovate event's main panel: a bar over the steps of the whole renovation, a gift for each tier that
/// shows its rewards in a box, and that box, which closes on any touch outside it.
class RenovateHeader final : public Component
{
public:
    struct Wiring
    {
        /// In tier order: button i shows the rewards of tier i + 1.
        std::vector<Ref<Ui::Button>> giftButtons;
        Ref<SceneObject> rewardsObj;
        Ref<SceneObject> rewardsRow;
        Ref<Ui::Image> sliderImg;
        Ref<Ui::Label> sliderText;
        Ref<Ui::CanvasGroup> canvasGroup;
        float rewardsButtonsXOffset = 0;
    };

    static constexpr float NotchedDevicesRewardsAnchoredPositionY = -38;

    explicit RenovateHeader(Wiring wiring) : _ui(std::move(wiring)) {}

    /// The fill is the claimed steps after the first out of the fifteen after it.
    void UpdateStill(bool animate, std::function<void()> callback = {});
    void ToggleGiftButtons(bool animate);
    void ShowTierRewards(int buttonIndex, int tierIndex);
    void OpenRewardsBox();
    void CloseRewardBox();
    void ReleaseResources();
    bool IsBoxOpen() const { return _isBoxOpen; }

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void HandleTouches();

    Wiring _ui;
    std::vector<Ref<RewardView>> _activeRewardsViews;
    bool _isBoxOpen = false;
};

}
