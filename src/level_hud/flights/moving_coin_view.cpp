/*
 * Prepares one hidden coin and a paused sequence that shows it, flies it, lands it and destroys
 * it, for a caller to insert in a longer sequence.
 */
#include "level_hud/flights/moving_coin_view.h"

#include "engine/tween/graphic_tweens.h"
#include "kit/pictures.h"
#include "ui_toolkit/audio/dez_audio_manager.h"

namespace Tumbletile
{

Sequence MovingCoinView::SetupSequence(Vector3 startPosition, std::vector<Vector3> path,
                                       std::function<void()> onArrival, int playSoundOnArrivalIndex)
{
    const auto coin = Owner();
    // Runs only when the sequence starts, so a coin waiting for its turn stays hidden.
    const auto appear = [coin] {
        coin->SetActive(true);
        Tweens::Scale(coin, 1, 0.2f).From(0).SetEase(Ease::OutBack);
    };
    const auto arrive = [=, this] {
        if (playSoundOnArrivalIndex != NoSound)
            DezAudioManager::Get()->CoinLandsOnTopBarAudioClip(playSoundOnArrivalIndex);
        if (onArrival)
            onArrival();
        // The fade is not part of the sequence, so it has to finish before the coin is destroyed:
        // with the settings of BuildMovingCoin it runs from 0.88 s to 1 s, just when the path
        // ends.
        Tweens::Fade(_settings.canvasGroup, 0, _settings.fadeOutDuration);
    };
    coin->SetPosition(startPosition);
    return Sequence::Create(this)
        .AppendCallback(appear)
        .Append(Tweens::Path(coin, std::move(path), _settings.duration).SetEase(_settings.moveEase))
        .InsertCallback(_settings.duration * _settings.fadeOutOnPercentage, arrive)
        .OnComplete([coin] { coin->Destroy(); })
        .Pause();
}

Ref<MovingCoinView> BuildMovingCoin(Ui::Node parent)
{
    const auto coin = Kit::Icon(parent, "icons/coin", 100).Named("FlyingCoin").At(Ui::Anchor::Center).Hidden();
    return coin.Add<MovingCoinView>({
        .canvasGroup = coin,
        .moveEase = Ease::InOutCubic,
        .duration = 1,
        .fadeOutOnPercentage = 0.88f,
        .fadeOutDuration = 0.12f,
    });
}

}
