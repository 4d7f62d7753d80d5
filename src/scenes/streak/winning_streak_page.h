#pragma once

#include "scenes/give_up/what_you_will_lose_page.h"
#include "scenes/streak/streak_item_views.h"

namespace Tumbletile
{

/// The page of the what-you-will-lose box that shows the streak at stake.
class WinningStreakPage final : public Component, public IWhatYouWillLosePage
{
public:
    struct Wiring
    {
        Ref<Ui::Image> streakCrown;

        /// The crowns, and the height at which each stands.
        std::vector<Sprite> streakCrownImages;
        std::vector<float> streakCrownsYOffsets;
        StreakItems streakItems;
    };

    explicit WinningStreakPage(Wiring wiring) : _ui(std::move(wiring)) {}

    Ref<SceneObject> GetSceneObject() const override { return Owner(); }
    bool CanBeShown() const override;
    void Setup(const std::vector<CollectableData>& collectables) override;
    void SetActive(bool active) override;

private:
    Wiring _ui;
};

}
