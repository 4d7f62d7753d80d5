#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "runtime/task.h"

namespace Tumbletile
{

class CarRaceCarBot;

namespace Ui
{
class Button;
class Image;
class Label;
}

/// The banner that slides in beside the winner of a race. For the player it carries the CLAIM button.
class CarRaceRewardBanner final : public Component
{
public:
    struct Wiring
    {
        /// The look of a prize to claim.
        Ref<SceneObject> claimState;
        Sprite playerSprite;
        Sprite enemySprite;
        Ref<Ui::Image> myImage;
        Ref<Ui::Label> myText;
        Ref<Ui::Button> claimButton;
        Ref<SceneObject> firstPlace;
        Ref<SceneObject> confetti;
    };

    explicit CarRaceRewardBanner(Wiring wiring) : _ui(std::move(wiring)) {}

    void OnCreate() override;

    /// Out of view, to the right.
    void Reset();
    Task<> SetSpecs(Ref<CarRaceCarBot> winner);
    void ClaimAndClose();

private:
    Wiring _ui;
};

}
