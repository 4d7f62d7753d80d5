#pragma once

#include "engine/scene/template.h"
#include "foundation/singletons/singleton_behaviour.h"
#include "metagame/rewards/rewards_screen_origin.h"

#include <map>

namespace Tumbletile
{

class AmountTextAnimated;
class CoinsTargetAnimation;
class MovingCoinView;

namespace Ui
{
class Node;
}

/// Flies earned coins into the counter of the home or the results screen.
class CoinsAnimationController final : public Singletons::SingletonBehaviour<CoinsAnimationController>
{
public:
    using Action = std::function<void()>;

    struct Wiring
    {
        Ref<AmountTextAnimated> amountTextAnimated;
        Template<MovingCoinView> coinTemplate;
        Ref<SceneObject> coinsParent;

        /// How many coins fly for any amount above one.
        float multipleCoinsAmount = 10;

        /// In canvas units.
        float coinsSpawnRadius = 1;
        float intervalBetweenCoins = 0.2f;

        Ref<SceneObject> debugStartingPosition;
        RewardsScreenOrigin debugTopHudCoinsTargetForTestAnimation = RewardsScreenOrigin::Home;
    };

    static constexpr const char* OnAddCoinAnimTrigger = "Add";

    explicit CoinsAnimationController(Wiring wiring) : _parts(std::move(wiring)) {}

    /// Throws for a screen that is registered already.
    void AddAnimationOrigin(RewardsScreenOrigin screenOrigin, Ref<CoinsTargetAnimation> targetAnimation);

    /// Ends with the last coin's flight. The start is the position of something on an overlay canvas.
    Task<> AnimateCoinsEarned(RewardsScreenOrigin screenOrigin, Vector3 startPosition, int coinsAmount,
                              Action onFirstCoinReachTarget, Action onComplete, bool shortSound);

    /// For the debug pages.
    void Test();

private:
    std::vector<Ref<MovingCoinView>> CreateCoins(int coinsAmount) const;
    Vector3 GetRandomPositionInRadius(Vector3 startPosition) const;

    Wiring _parts;
    std::map<RewardsScreenOrigin, Ref<CoinsTargetAnimation>> _animationReferences;
};

/// Goes on an overlay canvas in front of the screens, and before they are built.
Ref<CoinsAnimationController> BuildCoinsAnimationController(Ui::Node canvas);

}
