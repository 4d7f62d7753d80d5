/*
 * Shows the player's coins and lives, runs the countdown under the lives and answers the bar's
 * three buttons. Whatever changes about the lives, SwitchBetweenUnlimitedAndLives reads the whole
 * state from the DataManager again and joins the one timer that matters, or none when the lives
 * are full. Disabling the panel leaves the timers, and enabling it does not join them again: that
 * takes a call of UpdateLives or the next change of the lives.
 */
#include "scenes/home/top_hud_panel.h"

#include "analytics/api/dez_analytics_controller.h"
#include "analytics/api/gameplay_events.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/ui/layout.h"
#include "kit/kit.h"
#include "metagame/config/game_features.h"
#include "metagame/events/duri_radi_durozav_events_manager.h"
#include "metagame/hub/data_manager.h"
#include "metagame/timers/base_timer_controller.h"
#include "metagame/view/duri_radi_durozav_view.h"
#include "platform/localization/localized_rich_text.h"
#include "scenes/home/countdown_texts.h"

namespace Tumbletile
{
namespace
{

constexpr float DescriptionFadeSeconds = 0.5f;
// Counted from the start of the sequence, not from the end of the fade-in. The text is fully
// visible from 0.5 to 1.5 seconds and gone at 2.
constexpr float DescriptionFadeOutTime = 1.5f;

}

void TopHudPanel::OnCreate()
{
    _ui.settingsButton->OnClick.Add(this, &TopHudPanel::OpenSettingsPanel);
    _ui.moreLivesButton->OnClick.Add(this, &TopHudPanel::OnClickMoreLivesPopup);
    _ui.moreCoinsButton->OnClick.Add(this, &TopHudPanel::OnClickMoreCoins);
}

void TopHudPanel::Initialize()
{
    SetupView();
    UpdateLives();
}

void TopHudPanel::UpdateLives()
{
    SwitchBetweenUnlimitedAndLives();
    // The change event brings an amount only when it changes, so the current one is fetched here.
    OnCoinsChanged(DataManager::Get()->GetInventoryAmountOf(ConstantsDEZ::COINS_KEY));
}

void TopHudPanel::SetupView()
{
    _ui.livesParentObject->SetActive(GameFeatures::LivesEnabled());
    // Switching the lives group on or off changes what the row holds, so the row is laid out again
    // at once.
    Ui::Layout::RebuildNow(*_ui.horizontalLayoutGroup);
}

void TopHudPanel::OnCoinsChanged(int value)
{
    _ui.coinsAmountText->SetText(ToText(value));
}

void TopHudPanel::OnLivesTimerChange(TimeSpan remaining)
{
    _ui.livesTimerText->SetText(CountdownTexts::NextLife(remaining));
}

void TopHudPanel::OnUnlimitedLivesTimerChange(TimeSpan remaining)
{
    _ui.livesTimerText->SetText(CountdownTexts::UnlimitedLives(remaining));
}

// Unlimited lives are tested first and so win over a full count, as they do in
// OnClickMoreLivesPopup. The two must agree, or the counter and the explanation would differ.
void TopHudPanel::SwitchBetweenUnlimitedAndLives()
{
    const auto hub = DataManager::Get();
    const bool isUnlimited = hub->HasUnlimitedLives();
    _ui.unlimitedLivesIcon->SetActive(isUnlimited);
    _ui.livesIcon->SetActive(!isUnlimited);
    _ui.livesAmountText->SetText(ToText(hub->LivesCount()));

    // Has to come before joining a timer. Otherwise each change of the lives would add the handler
    // once more, and a timer left running would write over the text for full lives.
    LeaveCountdowns();
    if (isUnlimited)
    {
        // Written once by hand, since the label would otherwise keep its old text until the
        // timer's next update.
        OnUnlimitedLivesTimerChange(hub->UnlimitedLivesTimer()->TimeRemaining());
        hub->UnlimitedLivesTimer()->onTimeRemainingUpdate.Add(this, &TopHudPanel::OnUnlimitedLivesTimerChange);
    }
    else if (hub->LivesCount() >= ConstantsDEZ::MAX_LIVES)
    {
        Kit::SetText(_ui.livesTimerText, Localized("dez_home_screen_lives_full", "Full"));
    }
    else
    {
        OnLivesTimerChange(hub->LivesTimer()->TimeRemaining());
        hub->LivesTimer()->onTimeRemainingUpdate.Add(this, &TopHudPanel::OnLivesTimerChange);
    }
}

void TopHudPanel::LeaveCountdowns()
{
    const auto hub = DataManager::Get();
    // OnDisable also leads here, and may run when there is no hub. Then there are no timers to
    // leave.
    if (!hub)
        return;
    // Leaving both saves remembering which one was joined.
    for (const auto& countdown : {hub->LivesTimer(), hub->UnlimitedLivesTimer()})
    {
        if (countdown)
            countdown->onTimeRemainingUpdate.RemoveAll(this);
    }
}

void TopHudPanel::OnClickMoreCoins()
{
    DuriRadiDurozavView::Get()->OpenStore(StoreOpenOrigin::Menu);
}

void TopHudPanel::OnClickMoreLivesPopup()
{
    const auto hub = DataManager::Get();
    if (hub->HasUnlimitedLives())
        ShowDescription("dez_unlimited_lives_description");
    else if (hub->LivesCount() >= ConstantsDEZ::MAX_LIVES)
        ShowDescription("dez_full_lives_description");
    else
        DuriRadiDurozavView::Get()->OpenGetMoreLivesPopup();
}

void TopHudPanel::OpenSettingsPanel()
{
    DEZAnalyticsController::SendEvent([] { Analytics::ShowScreen(AppScreen::Settings); });
    DuriRadiDurozavEventsManager::Get()->OnShowSettings();
}

void TopHudPanel::ShowDescription(std::string key)
{
    _ui.moreLivesDescriptionText->SetLocalizationKey(std::move(key));
    // Deaf, and not switched off, which would turn the counter grey.
    _ui.moreLivesButton->SetEnabled(false);
    // The button comes back only when the whole sequence is complete, so a second tap cannot start
    // another fade on the same canvas.
    Sequence::Create(this)
        .Insert(0, Tweens::Fade(_ui.moreLivesDescriptionCanvas, 1, DescriptionFadeSeconds))
        .Insert(DescriptionFadeOutTime, Tweens::Fade(_ui.moreLivesDescriptionCanvas, 0, DescriptionFadeSeconds))
        .OnComplete([this] { _ui.moreLivesButton->SetEnabled(true); });
}

}
