#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/node.h"

namespace Tumbletile
{

/// One flying coin, which destroys itself at the end of its path.
class MovingCoinView final : public Component
{
public:
    struct Wiring
    {
        Ref<Ui::CanvasGroup> canvasGroup;
        Ease moveEase = Ease::OutCubic;
        float duration = 1.5f;
        float fadeOutOnPercentage = 0.8f;
        float fadeOutDuration = 0.3f;
    };

    static constexpr int NoSound = -1;

    explicit MovingCoinView(Wiring wiring) : _settings(std::move(wiring)) {}

    /// The sequence is paused. `onArrival` runs when the coin starts to fade.
    Sequence SetupSequence(Vector3 startPosition, std::vector<Vector3> path, std::function<void()> onArrival,
                           int playSoundOnArrivalIndex);

private:
    Wiring _settings;
};

Ref<MovingCoinView> BuildMovingCoin(Ui::Node parent);

}
