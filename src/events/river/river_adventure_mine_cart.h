#pragma once

#include "engine/scene/component.h"
#include "metagame/rewards/base_reward.h"
#include "runtime/task.h"
#include "ui_toolkit/pool/pooled_template.h"

namespace Tumbletile
{

namespace Ui
{
class Button;
class CanvasGroup;
}

/// A mine cart that rolls in and out beside the river and, when tapped, pays a small reward at most once an hour. The
/// hour is kept in the river's record, so that it outlasts the game.
class RiverAdventureMineCart final : public Component
{
public:
    struct Wiring
    {
        PooledTemplate<Ui::CanvasGroup> coinTemplate;
        Ref<SceneObject> shownPosition;
        Ref<SceneObject> hidePosition;
        Ref<Ui::Button> myButton;
        Ref<SceneObject> mineCart;
        RewardList newListRewards;
    };

    static constexpr float RollSeconds = 2;
    static constexpr float StaySeconds = 12;

    explicit RiverAdventureMineCart(Wiring wiring) : _ui(std::move(wiring)) {}

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Whether it may pay now.
    bool IsReady() const;

private:
    Task<> ShowAndHide();
    Task<> RollTo(Ref<SceneObject> place);
    void Collect();
    Task<> PopCoin();

    Wiring _ui;
};

}
