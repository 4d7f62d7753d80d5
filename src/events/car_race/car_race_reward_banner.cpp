/*
 * Shows who won and, for the player, offers the claim. Reset parks the banner out of view;
 * SetSpecs dresses it for the winner, slides it in at the height of the winner's token and finally
 * enables the button, whose press goes through ClaimAndClose to the controller.
 */
#include "events/car_race/car_race_reward_banner.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/waits.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "events/car_race/car_race_car_bot.h"
#include "events/car_race/car_race_controller.h"
#include "kit/kit.h"
#include "ui_toolkit/audio/dez_audio_manager.h"

namespace Tumbletile
{

namespace
{

constexpr float SlideSeconds = 0.1f;
constexpr float PauseSeconds = 0.62f;

}

void CarRaceRewardBanner::OnCreate()
{
    _ui.claimButton->OnClick.Add(this, &CarRaceRewardBanner::ClaimAndClose);
}

void CarRaceRewardBanner::Reset()
{
    Owner()->SetActive(false);
    _ui.confetti->SetActive(false);
    _ui.claimState->SetActive(false);
    _ui.claimButton->Owner()->SetActive(false);
    _ui.myImage->SetSprite(_ui.enemySprite);
    Ui::RectTransform& rect = Ui::RectTransform::Of(*Owner());
    // The offset is the banner's own width, so its size can change without leaving an edge in
    // view.
    rect.SetAnchoredPosition({rect.Width(), rect.AnchoredPosition().y});
}

Task<> CarRaceRewardBanner::SetSpecs(Ref<CarRaceCarBot> winner)
{
    const bool isPlayer = winner->GetIfPlayer();
    Owner()->SetActive(true);
    _ui.claimState->SetActive(isPlayer);
    _ui.claimButton->Owner()->SetActive(isPlayer);
    // Stays off until the slide and the pause are over, about 0.72 seconds, so the prize cannot be
    // claimed while the banner is still moving.
    _ui.claimButton->SetInteractable(false);
    _ui.myImage->SetSprite(isPlayer ? _ui.playerSprite : _ui.enemySprite);
    Kit::SetText(_ui.myText, isPlayer ? Localized("dez_race_you_won", "You won!")
                                      : Localized("dez_race_rival_won", "{0} won!")
                                            .With(CarRaceCarBot::TruncateName(winner->GetData().botName, 9)));
    Ui::RectTransform& rect = Ui::RectTransform::Of(*Owner());
    rect.SetAnchoredPosition({rect.Width(), rect.AnchoredPosition().y});
    co_await DelayFrames(1);

    Vector3 position = Owner()->Position();
    // Only the height comes from the winner's token; x stays parked to the right for the slide.
    position.y = winner->GetTokenTransform()->Position().y;
    Owner()->SetPosition(position);
    DezAudioManager::Get()->CarRaceWin();
    _ui.firstPlace->SetLocalScale(0);
    const auto badgeGroup = _ui.firstPlace->Get<Ui::CanvasGroup>();
    // The group is optional: without it the badge grows but does not fade.
    if (badgeGroup)
        badgeGroup->SetAlpha(0);
    co_await Tweens::AnchoredMoveX(&rect, 0, SlideSeconds).SetEase(Ease::Linear).AsTask();
    // Neither badge tween is awaited. They take 0.2 and 0.1 seconds and so end within the pause
    // below.
    Tweens::Scale(_ui.firstPlace, 1, 0.2f).SetEase(Ease::OutBounce);
    if (badgeGroup)
        Tweens::Fade(badgeGroup, 1, 0.1f);
    co_await Delay(PauseSeconds);
    if (isPlayer)
    {
        _ui.confetti->SetActive(true);
        _ui.claimButton->SetInteractable(true);
    }
}

void CarRaceRewardBanner::ClaimAndClose()
{
    // Goes first, so that a second press cannot claim again.
    _ui.claimButton->SetInteractable(false);
    CarRaceController::Get()->ClaimAndClose();
}

}
