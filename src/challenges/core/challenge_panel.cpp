/*
 * Opens and closes a challenge's popup through three states, Closed, Open and Closing, and holds
 * the ban on banners from the opening until the hiding has ended. Initialise has to run first,
 * since it sets the controller and builds the ban that opening and closing use. The popup queue
 * learns of a close only after the animation, together with the cached rewards.
 */
#include "challenges/core/challenge_panel.h"

#include "challenges/core/base_challenge_controller.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "metagame/popups/popup_manager.h"

namespace Tumbletile
{

// Bases are built before members, so `parts.panel` is read before `parts` is moved away.
ChallengePanel::ChallengePanel(Parts parts, std::string banSuffix)
    : PanelWithBackground(parts.panel), _parts(std::move(parts)), _banSuffix(std::move(banSuffix))
{
}

void ChallengePanel::Initialise(Ref<BaseChallengeController> baseChallenge)
{
    _challengeController = std::move(baseChallenge);
    _popupOnScreenBan = AdVisibilityBan(_challengeController->AdBansName() + _banSuffix);
    for (const auto& button : {_parts.closeButton, _parts.continueButton})
    {
        if (button)
            button->OnClick.Add(this, &ChallengePanel::OnCloseButton);
    }
}

void ChallengePanel::OpenAsPopup(Callback onOpened, float duration)
{
    // A closing that is still under way has to reach the queue before this opening does.
    FinishTransition();
    PopupManager::Instance().SetActivePopup(this);
    Open(duration, std::move(onOpened));
}

void ChallengePanel::Open(float duration, Callback onOpened)
{
    // Also needed here, for a panel opened without the queue: a late `onHidden` would set Closed
    // over this opening and lift its ban.
    FinishTransition();
    _state = State::Open;
    ShowTimeRemaining();
    AdVisibilityBanManager::AddBanOnBanners(_popupOnScreenBan);
    ShowPanel(duration, true, std::move(onOpened));
}

void ChallengePanel::Close(bool instant, Callback onClosed, bool force)
{
    if (_state != State::Open && !force)
        return;
    _state = State::Closing;
    const auto onHidden = [this, onClosed = std::move(onClosed)] {
        // Set first, so that `IsShowing()` is already false when the queue or `onClosed` asks.
        _state = State::Closed;
        AdVisibilityBanManager::RemoveBanOnBanners(_popupOnScreenBan);
        // Copied by value, because the next line empties the cache.
        const RewardList rewards = _challengeController->GetRewardsReceivedCache();
        _challengeController->ClearRewardsReceivedCache();
        PopupManager::Instance().OnPopupClosed(rewards);
        if (onClosed)
            onClosed();
    };
    HidePanel(onHidden, instant ? 0 : AnimationDuration);
}

void ChallengePanel::OnFixedUpdate()
{
    if (IsShowing())
        ShowTimeRemaining();
}

void ChallengePanel::ShowTimeRemaining() const
{
    if (_parts.timeRemainingText)
        _parts.timeRemainingText->SetText(_challengeController->TimeRemainingString());
}

}
