/*
 * Slides a card in over a dimmed background to explain an unlimited booster, and counts down its
 * time while it is open. `Initialize` works out the resting and hidden positions, `Show` fills the
 * card and follows the given timer, and `CloseInfoPanel` leaves the timer and slides the card out.
 * Both directions share `Slide`, which replaces a slide still under way.
 */
#include "scenes/unlimited/unlimited_pre_game_booster_info_panel.h"

#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "metagame/timers/base_timer_controller.h"
#include "platform/localization/localized_rich_text.h"
#include "scenes/home/countdown_texts.h"
#include "ui_toolkit/safe_area/device_notch_utility.h"

namespace Tumbletile
{
namespace
{

constexpr float SlideSeconds = 0.2f;

}

void UnlimitedPreGameBoosterInfoPanel::Initialize(Ref<Ui::Canvas> parentCanvas)
{
    // Read before it is cleared, as `Show` fades back to this value.
    _backgroundAlpha = _ui.background->Alpha();
    _ui.background->SetAlpha(0);

    // Dividing by the canvas scale turns the notch's height into canvas units: 120 at a scale of 2
    // becomes 60.
    const float notch = static_cast<float>(DeviceNotchUtility::TopNotchHeight()) / parentCanvas->ScaleFactor();
    _anchoredPosition = _ui.panel->AnchoredPosition() - Vector2(0, notch);
    // Lies above the resting place by the card's own height and the notch: a height of 520 and a
    // notch of 60 give a y of 580.
    _anchoredOffscreenPosition = _anchoredPosition.WithY(_ui.panel->Height() + notch);

    SetShown(false);
    _ui.closeButton->OnClick.Add(this, &UnlimitedPreGameBoosterInfoPanel::CloseInfoPanel);
}

void UnlimitedPreGameBoosterInfoPanel::Show(std::string titleKey, std::string titleFallback, std::string descriptionKey,
                                            std::string descriptionFallback, Sprite icon,
                                            Ref<BaseTimerController> timer)
{
    _ui.title->SetLocalizationKey(std::move(titleKey), std::move(titleFallback));
    _ui.description->SetLocalizationKey(std::move(descriptionKey), std::move(descriptionFallback));
    _ui.preGameBoosterIcon->SetSprite(std::move(icon));

    // The card may still be following another timer, which would go on writing to the same text.
    LeaveTimer();
    _timer = std::move(timer);
    _timer->onTimeRemainingUpdate.Add(this, &UnlimitedPreGameBoosterInfoPanel::UpdateRemainingTIme);
    UpdateRemainingTIme(_timer->TimeRemaining());

    // Each opening starts from the top, even if the card was already showing.
    _ui.panel->SetAnchoredPosition(_anchoredOffscreenPosition);
    SetShown(true);
    Slide(_backgroundAlpha, _anchoredPosition);
}

void UnlimitedPreGameBoosterInfoPanel::CloseInfoPanel()
{
    LeaveTimer();
    // The objects stay active until the slide has ended, or the card would vanish before it moved.
    Slide(0, _anchoredOffscreenPosition).OnComplete([this] { SetShown(false); });
}

void UnlimitedPreGameBoosterInfoPanel::UpdateRemainingTIme(TimeSpan timeRemaining)
{
    _ui.timerText->SetText(CountdownTexts::UnlimitedReward(timeRemaining));
}

void UnlimitedPreGameBoosterInfoPanel::LeaveTimer()
{
    if (_timer)
        _timer->onTimeRemainingUpdate.RemoveAll(this);
}

void UnlimitedPreGameBoosterInfoPanel::SetShown(bool shown)
{
    _ui.background->Owner()->SetActive(shown);
    _ui.panel->Owner()->SetActive(shown);
}

Sequence UnlimitedPreGameBoosterInfoPanel::Slide(float backgroundAlpha, Vector2 position)
{
    // Stops the slide in progress, so that opening and closing don't pull the card both ways.
    Tweens::Kill(this);
    return Sequence::Create(this)
        .Append(Tweens::Fade(Ref<Ui::Graphic>(_ui.background), backgroundAlpha, SlideSeconds))
        .Join(Tweens::AnchoredMove(_ui.panel, position, SlideSeconds));
}

}
