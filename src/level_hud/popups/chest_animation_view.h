#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/node.h"

#include <array>

namespace Tumbletile
{

class Animator;
struct RewardOfferInfo;

/// A chest that opens and throws its power-ups down to their buttons. It grants nothing.
class ChestAnimationView final : public Component
{
public:
    struct Holder
    {
        Ref<SceneObject> offerHolder;
        Ref<Ui::Label> offerNumberText;
        std::string itemKey;
    };

    struct Wiring
    {
        Ref<Animator> chestArmature;

        /// Their local positions and scales are the two poses of the row.
        Ref<SceneObject> startParentPosition;
        Ref<SceneObject> finalParentPosition;
        Ref<Ui::RowLayout> parentLayoutGroup;
        Ref<Ui::CanvasGroup> parentCanvasGroup;

        /// Undo, magnet and shuffle.
        std::array<Holder, 3> holders;
    };

    static constexpr std::array ChestAnimationNames = {"tier1", "tier2", "tier3"};

    explicit ChestAnimationView(Wiring wiring) : _parts(std::move(wiring)) {}

    void OpenChest(const RewardOfferInfo& rewardOfferInfo, std::function<void()> onFinishAction);
    void OnCreate() override { Reset(); }

private:
    void Reset();
    Task<> Open(std::vector<Holder> offered, std::string animation, std::function<void()> onFinishAction);
    void ThrowDown(const Holder& holder, float time) const;

    Wiring _parts;
    Routine _opening;
    Sequence _sequence;
};

Ref<ChestAnimationView> BuildChestAnimationView(Ui::Node parent);

}
