/*
 * Adds the streak crown and the results entrance to the play button. SetupBeforeShow decides
 * whether the crown is absent, already seated or due to fly in, and AnimateCrown later acts on
 * that decision. On the results screen the button first says "Next Level" and swaps to the level
 * caption in mid-animation.
 */
#include "scenes/play_button/play_button_with_streak_crown.h"

#include "engine/particles/particle_emitter.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "metagame/hub/data_manager.h"
#include "metagame/streak/winning_streak_controller.h"
#include "scenes/play_button/crown_animation.h"
#include "scenes/play_button/play_button_text.h"
#include "ui_toolkit/audio/dez_audio_manager.h"

namespace Tumbletile
{

void PlayButtonWithStreakCrown::SetupBeforeShow()
{
    APlayButton::SetupBeforeShow();
    SetupStreakCrown();
}

void PlayButtonWithStreakCrown::SetupStreakCrown()
{
    const auto hub = DataManager::Get();
    const WinningStreakController& controller = hub->GetWinningStreakController();
    const int streak = controller.CurrentWinningStreak();
    const bool hasCrown = hub->IsWinningStreakActive() && streak > 0;
    // The streak is remembered even when no crown is due. Going from 0 to 3 flies the crown in, a
    // second setup at 3 shows it seated, and a drop to 0 hides it.
    const bool hasChanged = std::exchange(_previousStreak, streak) != streak;

    _willAnimateCrown = hasCrown && hasChanged;
    SetCrownShown(hasCrown && !hasChanged);
    if (hasCrown)
    {
        _ui.streakCrownImage->SetSprite(controller.CurrentCrownSpriteFront());
        _ui.streakCrownImageBack->SetSprite(controller.CurrentCrownSpriteBack());
    }
}

void PlayButtonWithStreakCrown::SetCrownShown(bool shown)
{
    _ui.streakCrownImage->Owner()->SetActive(shown);
    _ui.streakCrownImageBack->Owner()->SetActive(shown);
}

Task<> PlayButtonWithStreakCrown::AnimateCrown()
{
    if (!_willAnimateCrown)
        co_return;
    const Sequence flight = Sequence::Create(this);
    // Both pieces are inserted at time 0, so they fly together instead of one after the other.
    for (const auto& piece : _ui.crownAnimators)
        flight.Insert(0, piece->AnimateCrownSequence());
    co_await flight;
    _willAnimateCrown = false;
}

void PlayButtonWithStreakCrown::SetupBeforeResultsAppear()
{
    _parts.playButtonText->UpdateLocalizedText("dez_play_button_next_level", "Next Level");
    Owner()->SetLocalScale(0);
}

Task<> PlayButtonWithStreakCrown::ResultsAppearAnimation()
{
    // The caption changes at 0.3 + 0.25 + 0.25 = 0.8 seconds, when the button is at its largest,
    // and the whole entrance lasts 1.05 seconds.
    co_await Sequence::Create(this)
        .Append(Tweens::Scale(Owner(), 1, 0.3f).SetEase(Ease::OutBack))
        .InsertCallback(0, [] { DezAudioManager::Get()->ResultsPlayButtonAppears(); })
        .AppendInterval(0.25f)
        .Append(Tweens::Scale(Owner(), 1.2f, 0.25f).SetEase(Ease::InBack))
        .AppendCallback([this] { ShowLevelText(); })
        .Append(Tweens::Scale(Owner(), 1, 0.25f).SetEase(Ease::OutBack));
}

void PlayButtonWithStreakCrown::ShowLevelText()
{
    _ui.mediumParticles->Play();
    _parts.playButtonText->SetDefaultLocalizedText();
    _parts.playButtonText->UpdateText();
    DezAudioManager::Get()->ResultsPlayButtonTextChanges();
}

}
