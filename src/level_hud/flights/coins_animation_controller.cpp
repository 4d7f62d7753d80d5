/*
 * Flies coin objects from a start point to the counter registered for a screen, which has to be
 * added first. AnimateCoinsEarned creates the coins, staggers their paused sequences inside one
 * master sequence and waits for that, while the amount label floats on its own. The label is
 * shared, so a second call during a first restarts it, while the coins of both calls fly on.
 */
#include "level_hud/flights/coins_animation_controller.h"

#include "engine/animation/animator.h"
#include "engine/particles/particle_emitter.h"
#include "foundation/logging/debug.h"
#include "level_hud/flights/amount_text_animated.h"
#include "level_hud/flights/coins_target_animation.h"
#include "level_hud/flights/moving_coin_view.h"
#include "runtime/format.h"
#include "runtime/random.h"
#include "ui_toolkit/audio/dez_audio_manager.h"

#include <cmath>

namespace Tumbletile
{

namespace
{

/// The first, the middle and the last coin are heard.
int ArrivalSound(int coin, int coinCount)
{
    // The order of the tests matters for small counts: a lone coin gets sound 0, though it is also
    // the middle and the last. Ten coins play 0, 1 and 2 at coins 0, 5 and 9.
    if (coin == 0)
        return 0;
    if (coin == coinCount / 2)
        return 1;
    return coin == coinCount - 1 ? 2 : MovingCoinView::NoSound;
}

void PlayStartSound(bool shortSound)
{
    if (shortSound)
        DezAudioManager::Get()->CoinStartAnimationToTopBarShort();
    else
        DezAudioManager::Get()->CoinStartAnimationToTopBar();
}

}

void CoinsAnimationController::AddAnimationOrigin(RewardsScreenOrigin screenOrigin,
                                                  Ref<CoinsTargetAnimation> targetAnimation)
{
    if (!_animationReferences.emplace(screenOrigin, std::move(targetAnimation)).second)
        throw ArgumentException("The screen has a coin target already.");
}

Task<> CoinsAnimationController::AnimateCoinsEarned(RewardsScreenOrigin screenOrigin, Vector3 startPosition,
                                                    int coinsAmount, Action onFirstCoinReachTarget, Action onComplete,
                                                    bool shortSound)
{
    // Neither callback runs in this case.
    if (!_animationReferences.contains(screenOrigin))
    {
        Debug::LogError(Format("Target animation not found for {0}", screenOrigin));
        co_return;
    }
    const auto target = _animationReferences.at(screenOrigin);
    // Positions are read once, so coins already flying don't follow a counter that moves.
    std::vector<Vector3> path;
    for (const auto& point : target->CoinsPath())
        path.push_back(point->Position());
    const Action firstArrival = [target, onFirstCoinReachTarget] {
        target->CoinsBankParticles()->Play();
        target->CoinsBankAnimator()->SetTrigger(OnAddCoinAnimTrigger);
        if (onFirstCoinReachTarget)
            onFirstCoinReachTarget();
    };

    const auto coins = CreateCoins(coinsAmount);
    const int count = static_cast<int>(coins.size());
    // With ten coins 0.06 s apart and 1 s each, the last starts at 0.54 s and the whole ends at
    // 1.54 s. Only the first coin carries the arrival callback, at 0.88 s.
    const auto master = Sequence::Create(this);
    for (int i = 0; i < count; ++i)
    {
        const Vector3 start = coinsAmount > 1 ? GetRandomPositionInRadius(startPosition) : startPosition;
        master.Insert(static_cast<float>(i) * _parts.intervalBetweenCoins,
                      coins[i]->SetupSequence(start, path, i == 0 ? firstArrival : nullptr, ArrivalSound(i, count)));
    }
    if (onComplete)
        master.OnComplete(onComplete);
    PlayStartSound(shortSound);
    // Not awaited: for a single coin the task ends after 1 s, while the label rises until 1.4 s.
    _parts.amountTextAnimated->Animate(coinsAmount, startPosition);
    co_await master;
}

std::vector<Ref<MovingCoinView>> CoinsAnimationController::CreateCoins(int coinsAmount) const
{
    // Zero and negative amounts still fly one coin. The setting is a float, so 9.5 gives ten.
    const int count = coinsAmount < 2 ? 1 : static_cast<int>(std::ceil(_parts.multipleCoinsAmount));
    std::vector<Ref<MovingCoinView>> coins;
    for (int i = 0; i < count; ++i)
        coins.push_back(Instantiate(_parts.coinTemplate, _parts.coinsParent));
    return coins;
}

Vector3 CoinsAnimationController::GetRandomPositionInRadius(Vector3 startPosition) const
{
    // The radius is scaled from canvas to world units: 110 at a scale of 0.5 gives 55. Both axes
    // are drawn separately, so the area is a square, not a circle.
    const float radius = _parts.coinsSpawnRadius * _parts.coinsParent->WorldScale().x;
    return startPosition + Vector3{Random::Range(-radius, radius), Random::Range(-radius, radius), 0};
}

void CoinsAnimationController::Test()
{
    const auto screen = _parts.debugTopHudCoinsTargetForTestAnimation;
    if (_animationReferences.contains(screen))
        StartRoutine(AnimateCoinsEarned(screen, _parts.debugStartingPosition->Position(), 10, {}, {}, false));
    else
        Debug::LogError("Screen origin is not added in this configuration");
}

Ref<CoinsAnimationController> BuildCoinsAnimationController(Ui::Node canvas)
{
    const auto root = canvas.Child("CoinsAnimationController").NoTaps();
    const auto coins = root.Child("Coins");
    return root.Add<CoinsAnimationController>({
        .amountTextAnimated = BuildAmountText(root),
        .coinTemplate = BuildMovingCoin,
        .coinsParent = coins,
        .coinsSpawnRadius = 110,
        .intervalBetweenCoins = 0.06f,
        .debugStartingPosition = root,
    });
}

}
